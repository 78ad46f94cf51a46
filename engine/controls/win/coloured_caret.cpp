#include "engine/controls/win/coloured_caret.h"

#include <windows.h>

#include <map>
#include <utility>

#include "common/gdi/gdi_owners.h"
#include "common/win/window_subclass.h"
#include "engine/controls/win/controls_win_state.h"

namespace lumo::engine {
namespace {

constexpr UINT_PTR kCaretSubclass = 0x4C435254;  // one such subclass per field

// What the field paints under its text: the background its parent sets for it, else the
// window colour the system gives edit boxes.
COLORREF FieldBackground(HWND field) {
  gdi::WindowDc dc(field);
  if (!dc.get()) return GetSysColor(COLOR_WINDOW);
  SetBkColor(dc.get(), GetSysColor(COLOR_WINDOW));
  SendMessageW(GetParent(field), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.get()),
               reinterpret_cast<LPARAM>(field));
  return GetBkColor(dc.get());
}

// Replaces the caret the field has just made with one of the state's colour, in its place.
void ReplaceCaret(HWND field, CaretState& state) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetCurrentThreadId(), &info) || info.hwndCaret != field) return;
  const RECT place = info.rcCaret;
  const int width = place.right - place.left, height = place.bottom - place.top;
  if (width <= 0 || height <= 0) return;
  gdi::WindowDc screen(field);
  gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  gdi::MemoryDc memory(CreateCompatibleDC(screen.get()));
  if (!bitmap || !memory) return;
  {
    gdi::SelectGuard select(memory.get(), bitmap.get());
    SetDCBrushColor(memory.get(), CaretBitmapColour(state.colour, FieldBackground(field)));
    const RECT all{0, 0, width, height};
    FillRect(memory.get(), &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
  if (!CreateCaret(field, bitmap.get(), 0, 0)) return;
  state.bitmap = std::move(bitmap);  // the former one belonged to the caret just destroyed
  SetCaretPos(place.left, place.top);
  ShowCaret(field);
}

std::map<HWND, CaretState>& Carets() { return ControlsWinArea().carets; }

LRESULT CALLBACK CaretProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    Carets().erase(field);
    return win::CallNextSubclass(field, message, wparam, lparam);
  }
  const LRESULT result = win::CallNextSubclass(field, message, wparam, lparam);
  if ((message == WM_SETFOCUS || message == WM_SETFONT) && GetFocus() == field) {
    if (auto it = Carets().find(field); it != Carets().end()) ReplaceCaret(field, it->second);
  }
  return result;
}

}  // namespace

COLORREF CaretBitmapColour(COLORREF colour, COLORREF background) { return (colour ^ background) & 0xFFFFFF; }

void SetCaretColour(HWND field, COLORREF colour) {
  if (!Carets().contains(field) && !win::AddSubclass(field, &CaretProc, kCaretSubclass, 0)) return;
  CaretState& state = Carets()[field];
  state.colour = colour;
  if (GetFocus() == field) ReplaceCaret(field, state);
}

}  // namespace lumo::engine
