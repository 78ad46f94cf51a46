// The built-in looks as a user sees them, with the engine's own "SKIN" resources linked into this
// program: the slide button's knob, and the line of a single-line edit box centred down the box.
#include <windows.h>

#include <gtest/gtest.h>

#include "engine/controls/control_tree.h"
#include "engine/shell/win/engine_shell.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class BuiltinLooksTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    OpenTopWindow(static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    InstallCoreHooks();  // the DLL does this when it is loaded
  }

  // The rows of the window as the screen shows them (child windows included) holding a pixel darker
  // than mid grey between x = 4 and width - 4: the first and the last such row, or {-1, -1}.
  static std::pair<int, int> InkRows(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(window, &client);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC window_dc = GetDC(window);
    HDC memory = CreateCompatibleDC(window_dc);
    HBITMAP bitmap = CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ former = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, window_dc, 0, 0, SRCCOPY);
    GdiFlush();
    std::pair<int, int> rows{-1, -1};
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (int y = 0; pixels && y < client.bottom; ++y) {
      for (int x = 4; x < client.right - 4; ++x) {
        const uint32_t p = pixels[static_cast<size_t>(y) * client.right + x];
        if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128) {
          if (rows.first < 0) rows.first = y;
          rows.second = y;
          break;
        }
      }
    }
    SelectObject(memory, former);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, window_dc);
    return rows;
  }
};

TEST_F(BuiltinLooksTest, SlideButtonShowsItsKnobAtTheEndOfItsState) {
  const int32_t slide = MakeHosted("SlideButtonEx", {.width = 60, .height = 30});
  // The built-in skin draws at its own 40 x 20, centred: (10, 5) to (50, 25); the knob fills the
  // height at the left end when off and at the right end when on.
  const Picture off = Paint(slide);
  ASSERT_FALSE(off.pixels.empty());
  EXPECT_EQ(off.at(20, 15) & 0xFFFFFF, kWhite) << "knob at the left";
  EXPECT_NE(off.at(40, 15) & 0xFFFFFF, kWhite) << "track at the right";
  ASSERT_TRUE(SetPropertyInt(slide, CheckedPropertyIndex(*FindEngineKindByName("SlideButtonEx")), 1));
  const Picture on = Paint(slide);
  EXPECT_EQ(on.at(40, 15) & 0xFFFFFF, kWhite) << "knob at the right";
  const uint32_t track = on.at(20, 15);
  EXPECT_GT(track & 0xFF, (track >> 16) & 0xFF) << "the blue track at the left";
}

TEST_F(BuiltinLooksTest, SingleLineEditBoxShowsItsLineCentredDown) {
  int place = 10;
  for (int height : {24, 40, 64}) {
    const int32_t edit = MakeHosted("EditboxEx", {.top = place, .width = 200, .height = height});
    place += height + 10;
    ASSERT_TRUE(SetControlContent(edit, u"Hgyj编辑框"));
    const auto [top, bottom] = InkRows(hosts_[edit]);
    ASSERT_GE(top, 0) << height;
    const int ink_centre = (top + bottom) / 2;
    EXPECT_NEAR(ink_centre, height / 2, 3) << "box of " << height << ": ink rows " << top << " to " << bottom;
  }
}

}  // namespace
}  // namespace lumo::engine
