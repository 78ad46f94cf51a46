// A button's title drawn under wine64 into a bitmap the size of a parameter row's picker button
// (75 wide): where the ink lands tells how many lines it took.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/win/button_title.h"

namespace lumo::engine {
namespace {

// The rows and columns that hold ink after the title is drawn in black on white in 宋体 at 12
// pixels, in a `width` x `height` rectangle.
struct Ink {
  int top = -1, bottom = -1, left = -1, right = -1;
  int line_height = 0;
};
Ink InkOf(const std::wstring& title, int width, int height) {
  gdi::WindowDc screen(nullptr);
  gdi::MemoryDc dc(CreateCompatibleDC(screen.get()));
  gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  gdi::SelectGuard bitmap_selected(dc.get(), bitmap.get());
  gdi::Font font(CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"宋体"));
  gdi::SelectGuard font_selected(dc.get(), font.get());
  const RECT all{0, 0, width, height};
  FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc.get(), TRANSPARENT);
  SetTextColor(dc.get(), RGB(0, 0, 0));
  DrawButtonTitle(dc.get(), title, all);
  Ink ink;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  ink.line_height = metrics.tmHeight;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (GetPixel(dc.get(), x, y) != RGB(255, 255, 255)) {
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        if (ink.left < 0 || x < ink.left) ink.left = x;
        if (x > ink.right) ink.right = x;
      }
    }
  }
  return ink;
}

// "编辑布局模式" (72 pixels) in the 75-pixel picker button: one line, clear of the one-pixel edge,
// even where the button is tall enough for two lines.
TEST(ButtonTitle, ASixCharacterTitleFitsOneLineOfAPickerButton) {
  for (const int height : {28, 30, 40}) {
    const Ink ink = InkOf(L"编辑布局模式", 75, height);
    ASSERT_GE(ink.top, 0) << height;
    EXPECT_LE(ink.bottom - ink.top, ink.line_height) << height << ": the title took two lines";
    EXPECT_GE(ink.left, 1) << height;
    EXPECT_LE(ink.right, 73) << height;
  }
}

// A title wider than the button goes on two lines where they fit, each clear of the edges.
TEST(ButtonTitle, AWideTitleTakesTwoLines) {
  const Ink ink = InkOf(L"编辑鼠标指针素材", 75, 40);
  ASSERT_GE(ink.top, 0);
  EXPECT_GT(ink.bottom - ink.top, ink.line_height);
  EXPECT_GE(ink.left, kButtonTitleMargin);
  EXPECT_LE(ink.right, 75 - 1 - kButtonTitleMargin);
}

}  // namespace
}  // namespace lumo::engine
