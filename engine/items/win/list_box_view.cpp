// The list box: rows of titles with their icons, scrolled.
#include "engine/items/win/item_kind_views.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/win/item_element_views.h"
#include "engine/items/win/item_fills.h"
#include "engine/items/win/item_pointer_events.h"
#include "engine/items/win/item_view_look.h"
#include "engine/items/item_kinds.h"

namespace lumo::engine::item_views {
namespace {

// A row's own height when positive, else kListRow (24).
int ListRowHeight(const ListEntry& e) { return e.height > 0 ? e.height : kListRow; }

// The sum of all row heights; for example, three default rows and one of 40 give 112. Painting,
// wheel scrolling and clamping all measure with it.
int ListContentHeight(const ListKindState& list) {
  int content = 0;
  for (const auto& e : list.items.entries()) content += ListRowHeight(e);
  return content;
}

}  // namespace

void PaintListBox(const EngineControl& control, HDC dc, int width, int height) {
  ListKindState& list = *KindState<ListKindState>(control.handle);
  const int content = ListContentHeight(list);
  // The stored scroll is clamped again on each paint, so removed entries or a taller view cannot
  // leave it past the end.
  list.scroll = ClampScroll(list.scroll, content, height);
  Fill(dc, {0, 0, width, height}, plain::kWhite);
  // Rows stop short of the scroll bar only when the bar is drawn, that is, when the content is
  // taller than the view.
  const int right = width - (content > height ? kScrollBarWidth : 0);
  int y = -list.scroll;
  const auto& entries = list.items.entries();
  // The loop ends at the first row that starts below the view. Rows wholly above the view are only
  // counted for their height.
  for (size_t i = 0; i < entries.size() && y < height; ++i) {
    const ListEntry& e = entries[i];
    const int h = ListRowHeight(e);
    if (y + h > 0) {
      const RECT band{1, y, right - 1, y + h};
      // When the same row is both selected and hovered, it shows as selected.
      if (static_cast<int32_t>(i) == list.selection) Fill(dc, band, plain::kSelected);
      else if (static_cast<int32_t>(i) == list.hover) Fill(dc, band, plain::kHover);
      int x = 6;
      if (e.icon.image()) {
        // The icon is 16 by 16, centred vertically, and moves what follows 20 px right.
        DrawIcon(dc, e.icon.image(), x, y + (h - 16) / 2, 16, 16);
        x += 20;
      }
      // The item's elements from here on; the title follows them.
      if (const int after = DrawElements(dc, control.handle, 1, static_cast<int32_t>(i), -1, {x, y, right - 1, y + h},
                                         e.font_colour);
          after > x)
        x = after + 4;
      // DrawElements returns the x where drawing may go on. When that is past `x`, the title
      // starts 4 px after the elements; otherwise it starts after the icon.
      Text(dc, e.title, {x, y, right - 4, y + h}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, Ink(e.font_colour));
    }
    y += h;
  }
  // The scroll bar and the frame are drawn last, so they lie over the rows.
  ScrollBar(dc, width, height, content, list.scroll);
  Frame(dc, {0, 0, width, height}, plain::kBorder);
}

bool ListBoxMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  ListKindState* list = KindState<ListKindState>(handle);
  if (!list) return false;
  const auto& entries = list->items.entries();
  // The first row starts at -scroll. With scroll 30 and default rows, a point at y 20 is in row 2,
  // which spans [18, 42).
  auto hit_of = [&](POINT p) {
    return BandAt(p.y, -list->scroll, entries.size(), [&](size_t i) { return ListRowHeight(entries[i]); });
  };
  return RowListMouse(*list, handle, window, message, wparam, lparam, hit_of, &ListContentHeight, result);
}

bool ListBoxPartRect(int32_t handle, HWND window, int32_t index, RECT* rect) {
  ListKindState* list = KindState<ListKindState>(handle);
  if (!list || !list->items.Valid(index)) return false;
  int top = 0;
  // The row's top in content coordinates is the sum of the heights before it. BandInView scrolls
  // the row into view and turns that top into client coordinates.
  for (int32_t i = 0; i < index; ++i) top += ListRowHeight(*list->items.At(i));
  const RECT client = ClientOf(window);
  return BandInView(handle, list->scroll, top, ListRowHeight(*list->items.At(index)), 0, client.right, client.bottom,
                    rect);
}

}  // namespace lumo::engine::item_views
