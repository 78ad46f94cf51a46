// The skin editor's test box, in this process on the built engine module: it draws the thumbnails of
// drawn elements (a table skin has them) and lies in the icon list's area, yet the screen there
// shows the icon list's own picture (icon 5 and its caption), never the box.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "binding/commands.h"
#include "common/gdi/gdi_owners.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/framework.h"
#include "skineditor/skin_editor_windows.h"
#include "testing/form_window_test.h"
#include "testing/modal_steps.h"
#include "testing/real_input_queue.h"

namespace lumo::skineditor {
namespace {

constexpr int32_t kCancelButton = 9;
const std::vector<uint8_t> kTableSkinKind{0xD8, 0x0E, 0, 0};  // kind 3800

SkinEditorWindows skin_editors;

// The screen's pixels of `area`, 0x00RRGGBB, rows top down.
std::vector<uint32_t> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  gdi::WindowDc screen(nullptr);
  gdi::MemoryDc copy(CreateCompatibleDC(screen.get()));
  gdi::Bitmap canvas(CreateCompatibleBitmap(screen.get(), width, height));
  {
    gdi::SelectGuard chosen(copy.get(), canvas.get());
    BitBlt(copy.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
  }
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  GetDIBits(copy.get(), canvas.get(), 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
  return pixels;
}

// The points of the test box's place where the icon list is the window on top and the screen does
// not show the list's own picture; -1 when the list has no picture yet.
int MisdrawnPointsOverTheBox() {
  const auto& ids = forms::kSkinEditorIds;
  HWND list = framework::ControlHandle(ids.window, ids.icon_list);
  RECT box{};
  if (!GetWindowRect(framework::ControlHandle(ids.window, ids.test_box), &box)) return -1;
  GdiFlush();
  DIBSECTION picture{};
  const auto bitmap = reinterpret_cast<HBITMAP>(
      lumo::ControlGetHBITMAP(binding::EngineControlOfUnit({ids.window, ids.icon_list})));
  if (!bitmap || GetObjectW(bitmap, sizeof picture, &picture) != sizeof picture || !picture.dsBm.bmBits) return -1;
  const auto* list_pixels = static_cast<const uint32_t*>(picture.dsBm.bmBits);
  const int list_width = picture.dsBm.bmWidth, list_height = std::abs(picture.dsBm.bmHeight);
  const std::vector<uint32_t> shown = ScreenPixels(box);
  int misdrawn = 0, looked_at = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      POINT at{x, y};
      if (WindowFromPoint(at) != list) continue;
      ScreenToClient(list, &at);
      if (at.x < 0 || at.y < 0 || at.x >= list_width || at.y >= list_height) continue;
      ++looked_at;
      const uint32_t own = list_pixels[static_cast<size_t>(at.y) * static_cast<size_t>(list_width) + at.x] & 0xFFFFFFu;
      if (shown[static_cast<size_t>(y - box.top) * static_cast<size_t>(box.right - box.left) + (x - box.left)] != own)
        ++misdrawn;
    }
  }
  return looked_at == 0 ? -1 : misdrawn;
}

TEST(SkinEditorTestBoxTest, IconsOverTheTestBoxShowThroughWithADrawnSkin) {
  lumo::testing::StartFrameworkWithEngine();
  PlugSkinEditorWindows(&skin_editors);
  RegisterEditorWindow(EditorKind::kSkin, MainSkinEditor().Plug());
  const auto& ids = forms::kSkinEditorIds;
  int misdrawn = -1;
  const lumo::testing::ModalStepsOutcome outcome = lumo::testing::RunModalSteps(
      {lumo::testing::WhenLoaded(ids.window,
                                 [] {
                                   const POINT far_corner{GetSystemMetrics(SM_CXSCREEN) - 1,
                                                          GetSystemMetrics(SM_CYSCREEN) - 1};
                                   ASSERT_TRUE(test_input::MovePointerTo(far_corner));
                                 }),
       // Once the thumbnails are made and every paint is done, the list shows there.
       [&] {
         misdrawn = MisdrawnPointsOverTheBox();
         return misdrawn == 0;
       },
       lumo::testing::Do([&] {
         framework::RaiseControlEvent(ids.window, ids.command_bar, 0, {kCancelButton, 0, 0, 0});
       })},
      [&] { (void)OpenSkinEditor(kTableSkinKind, false, kEditTypeSkin, nullptr); },
      [&] { framework::DestroyFormWindow(ids.window); });
  EXPECT_TRUE(outcome.ok()) << outcome << "; points of the box's place not showing the icon list: " << misdrawn;
}

}  // namespace
}  // namespace lumo::skineditor
