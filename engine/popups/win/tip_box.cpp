// The tip box: at most one transient tip window, near the mouse or at a given point; it closes
// itself after its display time, and a new tip replaces the one shown. Its fill and border are a
// drawn rectangle element painted by the controls' skin painter; its text takes the font record
// it is given, with the font's render mode.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/gdi/gdi_owners.h"
#include "engine/core/item_texts.h"
#include "engine/abi/popups_exports.h"
#include "engine/popups/win/popup_looks.h"
#include "engine/popups/win/popup_text.h"
#include "engine/popups/win/popups_win.h"
#include "engine/popups/win/popups_win_state.h"

namespace lumo::engine {
namespace {

constexpr wchar_t kTipClass[] = L"LumoCoreTipBox";
constexpr UINT_PTR kCloseTimer = 1;
constexpr int32_t kDefaultDisplayMs = 3000;
constexpr int kPadding = 6;

Tip& Shown() { return PopupsWinArea().tip; }

void PaintTip(HDC dc, HWND window) {
  RECT all;
  GetClientRect(window, &all);
  const Tip& tip = Shown();
  if (!tip.look) return;
  {
    SkinCanvas canvas(dc);
    canvas.Paint(*tip.look, 0, all);
  }
  RECT text = all;
  InflateRect(&text, -kPadding, -kPadding);
  DrawPopupText(dc, text, tip.text, tip.font, tip.ink, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

LRESULT CALLBACK TipProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      PaintTip(dc, window);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintTip(reinterpret_cast<HDC>(wparam), window);
      return 0;
    case WM_TIMER:
      if (wparam == kCloseTimer) CloseTipBox();
      return 0;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_NCDESTROY:
      if (Shown().window == window) Shown().window = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

void CloseTipBox() {
  if (HWND window = Shown().window) {
    Shown().window = nullptr;
    DestroyWindow(window);
  }
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL PopUpTipBoxEx(int32_t first, EngineAddress text, int32_t look0,
                                                       int32_t look1, int32_t look2, int32_t look3, int32_t look4,
                                                       int32_t look5, int32_t look6, int32_t look7, int32_t look8,
                                                       int32_t look9, int32_t look10, int32_t look11,
                                                       int32_t look12, int32_t look13, int32_t look14,
                                                       int32_t look15) {
  CloseTipBox();
  const std::u16string title = TitleFromEngineText(text);
  if (title.empty() || !RegisterPopupClass(kTipClass, TipProc, CS_DROPSHADOW)) return 0;
  Tip& tip = Shown();
  tip.text.assign(title.begin(), title.end());
  // Without colours: a pale yellow tip framed in grey.
  const auto fill = static_cast<uint32_t>(look7), border = static_cast<uint32_t>(look8);
  tip.look = RectangleLook((fill >> 24) ? (fill | 0xFF000000u) : 0xFFFFFFE1u, (border >> 24) ? (border | 0xFF000000u) : 0xFF808080u);
  tip.font = PopupFontFromRecord(look10);
  tip.ink = GdiColour(look11, RGB(0, 0, 0));

  // Size: the text wrapped at 360 pixels at most.
  const SIZE measure = MeasurePopupText(tip.font, tip.text, DT_NOPREFIX | DT_WORDBREAK, 360);
  const int width = measure.cx + 2 * kPadding + 1, height = measure.cy + 2 * kPadding + 1;

  // Near the mouse, or at the given point; kept inside the monitor's work area.
  POINT at{look0, look1};
  if (look0 == 0 && look1 == 0) {
    GetCursorPos(&at);
    at.x += 12;
    at.y += 20;
  }
  const RECT area = WorkAreaAt(at);
  at.x = std::max<LONG>(area.left, std::min<LONG>(at.x, area.right - width));
  at.y = std::max<LONG>(area.top, std::min<LONG>(at.y, area.bottom - height));

  const bool translucent = look13 > 0 && look13 < 255;
  DWORD ex_style = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
  if (translucent) ex_style |= WS_EX_LAYERED;
  HWND window = CreateWindowExW(ex_style, kTipClass, L"", WS_POPUP, at.x, at.y, width, height, nullptr, nullptr,
                                PopupsModule(), nullptr);
  if (!window) return 0;
  if (translucent) SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(look13), LWA_ALPHA);
  tip.window = window;
  SetTimer(window, kCloseTimer, look5 > 0 ? static_cast<UINT>(look5) : kDefaultDisplayMs, nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  return 1;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL CloseTipBoxEx() { CloseTipBox(); }
