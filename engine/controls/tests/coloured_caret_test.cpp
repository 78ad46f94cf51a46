// A system edit box given a caret colour, read back from its window as the system draws the
// caret: the colour over a dark background the parent gives the field (not its inverse), on every
// focus gain and after a font change; a field without one keeps the system's caret.
#include <windows.h>

#include <gtest/gtest.h>

#include "engine/controls/win/coloured_caret.h"

namespace lumo::engine {
namespace {

constexpr COLORREF kBackground = RGB(0x20, 0x28, 0x30);
constexpr COLORREF kRed = RGB(0xE0, 0x20, 0x20), kGreen = RGB(0x20, 0xC0, 0x40);

LRESULT CALLBACK DarkParent(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CTLCOLOREDIT) {
    const auto dc = reinterpret_cast<HDC>(wparam);
    SetTextColor(dc, RGB(0xF0, 0xF0, 0xF0));
    SetBkColor(dc, kBackground);
    SetDCBrushColor(dc, kBackground);
    return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

class ColouredCaretTest : public ::testing::Test {
 protected:
  static constexpr const wchar_t* kClass = L"ColouredCaretTestWindow";
  static void SetUpTestSuite() {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DarkParent;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = kClass;
    RegisterClassW(&window_class);
    parent_ = CreateWindowExW(0, kClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  }
  static void TearDownTestSuite() { DestroyWindow(parent_); }

  static HWND NewField(int top) {
    return CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, top, 200, 24, parent_,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  // The colour the caret shows in the middle of its left column, the caret shown at that moment
  // (it blinks while messages are served); CLR_INVALID when the field has no caret.
  static COLORREF CaretColour(HWND field) {
    UpdateWindow(field);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info) || info.hwndCaret != field) return CLR_INVALID;
    HideCaret(field);
    ShowCaret(field);
    HDC dc = GetDC(field);
    const COLORREF shown = GetPixel(dc, info.rcCaret.left, (info.rcCaret.top + info.rcCaret.bottom) / 2);
    ReleaseDC(field, dc);
    return shown;
  }

  static inline HWND parent_ = nullptr;
};

TEST_F(ColouredCaretTest, TheCaretShowsItsColourOverTheFieldsBackgroundOnEveryFocusGain) {
  ASSERT_NE(parent_, nullptr);
  HWND field = NewField(10), plain = NewField(50);
  SetCaretColour(field, kRed);
  SetFocus(field);
  EXPECT_EQ(CaretColour(field), kRed);
  SetFocus(plain);
  EXPECT_EQ(CaretColour(plain), ~kBackground & 0xFFFFFF) << "the system's caret: the background inverted";
  SetFocus(field);
  EXPECT_EQ(CaretColour(field), kRed);
  // A new font makes the edit box make its caret again.
  SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  EXPECT_EQ(CaretColour(field), kRed);
  // A colour given while the field has the focus shows at once.
  SetCaretColour(field, kGreen);
  EXPECT_EQ(CaretColour(field), kGreen);
  DestroyWindow(field);
  DestroyWindow(plain);
}

}  // namespace
}  // namespace lumo::engine
