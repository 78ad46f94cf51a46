#pragma once
// What the item kinds' views share: the plain look (lines, text, icons, fold marks, the scroll
// bar), scrolling, the kind's own events and the mouse over rows of a list.
#include <windows.h>
#include <windowsx.h>

#include <cstdint>
#include <string>

#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/win/item_pointer_events.h"
#include "engine/items/item_kinds.h"

namespace lumo::engine::item_views {

constexpr int kScrollBarWidth = 10;
// The height of a list box, super list or table row that sets none.
constexpr int kListRow = 24;

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour);
// An ArgbColour as a GDI colour; 0 (the default) draws in the normal ink.
COLORREF Ink(int32_t argb, COLORREF fallback = plain::kInk);
void Text(HDC dc, const std::u16string& text, RECT rect, UINT format, COLORREF colour);
int TextWidth(HDC dc, const std::u16string& text);
// Draws an engine image scaled into the rectangle; nothing for no image.
void DrawIcon(HDC dc, int32_t image, int x, int y, int width, int height);
// A small triangle: pointing right (folded) or down (unfolded).
void FoldMark(HDC dc, int cx, int cy, bool expanded);
// A vertical scroll bar drawn along the right edge when the content is taller than the view.
void ScrollBar(HDC dc, int width, int height, int content, int scroll);

int ClampScroll(int scroll, int content, int height);
// Brings [top, top + h) into a view of `height` pixels scrolled by `scroll`.
int ScrollToShow(int scroll, int top, int h, int height);
RECT ClientOf(HWND window);
int ViewHeight(HWND window);
// The band [top, top + h) of a scrolled list between `left` and `right` as the view shows it,
// scrolled into view first; false when the band takes no room.
bool BandInView(int32_t handle, int& scroll, int top, int h, int left, int right, int height, RECT* rect);

// Raises the control's own event `event_number`.
int32_t OwnEvent(int32_t handle, int32_t event_number, int32_t a1, int32_t a2 = 0, int32_t a3 = 0, int32_t a4 = 0);
// An integer property, or `fallback` when it is not above 0.
int32_t Prop(int32_t handle, int32_t index, int32_t fallback);
POINT MousePoint(LPARAM lparam);

// The item a mouse message concerns: the one `hit_of` finds at its point for a move, press,
// release or double click; -1 for any other message, the mouse leaving among them.
template <class HitOf>
int PointerItem(UINT message, LPARAM lparam, HitOf hit_of) {
  return IsItemPointerMessage(message) ? hit_of(MousePoint(lparam)) : -1;
}

// The band that `y` lies in, of `count` bands laid one under another from `top`, band i being
// `height_of(i)` high: its index, or -1 when none.
template <class HeightOf>
int BandAt(int y, int top, size_t count, HeightOf height_of) {
  for (size_t i = 0; i < count; ++i) {
    const int h = height_of(i);
    if (y >= top && y < top + h) return static_cast<int>(i);
    top += h;
  }
  return -1;
}

template <class State>
ListViewState* ViewOf(int32_t handle) {
  return KindState<State>(handle);
}

// The mouse over the list box, the super list and the table: a press selects the row under it,
// the rows raise the item events and the wheel scrolls by three rows. `hit_of` gives the row at
// a point (-1: none), `content` the height of everything that scrolls.
template <class List, class HitOf>
bool RowListMouse(List& list, int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, HitOf hit_of,
                  int (*content)(const List&), LRESULT* result) {
  if (RunsCommonHandling(window)) return false;
  if (message == WM_MOUSEWHEEL) {
    list.scroll = ClampScroll(list.scroll - GET_WHEEL_DELTA_WPARAM(wparam) * 3 * kListRow / WHEEL_DELTA, content(list),
                              ViewHeight(window));
    RequestRedraw(handle);
    return false;
  }
  const int hit = PointerItem(message, lparam, hit_of);
  if (message == WM_LBUTTONDOWN && hit >= 0) {
    list.selection = hit;
    RequestRedraw(handle);
  }
  return HandleItemPointer(handle, window, message, wparam, lparam, hit, kItemEvents, &ViewOf<List>, result);
}

}  // namespace lumo::engine::item_views
