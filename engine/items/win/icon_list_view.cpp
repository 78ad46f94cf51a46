// The icon list: a grid of icons with their titles, scrolled by rows.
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

// Cell, icon and spacing sizes in pixels with the column count, all worked out by GridOf for one
// width.
struct IconGrid {
  int cell_width, cell_height, icon_width, icon_height, spacing, columns;
  int x_spacing;  // the spacing between columns, widened so the columns fill the width
};

// Fits as many columns as the width less the scroll bar holds, at least one, then spreads the
// leftover space over the gaps. With 380 pixels of room, cells 84 wide and spacing 4: 376 / 88
// gives 4 columns and (380 - 336) / 5 a gap of 8.
IconGrid GridOf(int32_t handle, int width) {
  IconGrid g{Prop(handle, 9, 84), Prop(handle, 10, 76), Prop(handle, 13, 32), Prop(handle, 14, 32),
             std::max(0, PropertyInt(handle, 11)), 1, 0};
  const int room = width - kScrollBarWidth;
  g.columns = std::max(1, (room - g.spacing) / (g.cell_width + g.spacing));
  g.x_spacing = std::max(g.spacing, (room - g.columns * g.cell_width) / (g.columns + 1));
  return g;
}

// Row-major: index 5 in 4 columns is column 1, row 1, at x = 8 + 92 = 100; y is shifted up by
// scroll, so scroll 0 gives content coordinates.
RECT CellRect(const IconGrid& g, int index, int scroll) {
  const int col = index % g.columns, row = index / g.columns;
  const int x = g.x_spacing + col * (g.cell_width + g.x_spacing), y = g.spacing + row * (g.cell_height + g.spacing) - scroll;
  return {x, y, x + g.cell_width, y + g.cell_height};
}

// Rounds the row count up and adds a spacing above each row and one below the last; no items
// leaves a single spacing.
int GridHeight(const IconGrid& g, int count) {
  const int rows = (count + g.columns - 1) / g.columns;
  return g.spacing + rows * (g.cell_height + g.spacing);
}

// Builds the grid from the client width, as a paint of that width lays it out, and tests each cell
// in turn; a point in a gap gives -1.
int IconHit(int32_t handle, HWND window, const ListKindState& list, POINT p) {
  RECT client{};
  GetClientRect(window, &client);
  const IconGrid g = GridOf(handle, client.right);
  for (int i = 0; i < list.items.Count(); ++i) {
    const RECT cell = CellRect(g, i, list.scroll);
    if (PtInRect(&cell, p)) return i;
  }
  return -1;
}

}  // namespace

void PaintIconList(const EngineControl& control, HDC dc, int width, int height) {
  ListKindState& list = *KindState<ListKindState>(control.handle);
  const IconGrid g = GridOf(control.handle, width);
  const int content = GridHeight(g, list.items.Count());
  // A pending scroll_to is honoured once and reset to -1, scrolling just enough to show that cell
  // with a spacing above and below.
  if (list.scroll_to >= 0) {
    const RECT cell = CellRect(g, list.scroll_to, 0);
    list.scroll = ScrollToShow(list.scroll, cell.top - g.spacing, g.cell_height + 2 * g.spacing, height);
    list.scroll_to = -1;
  }
  list.scroll = ClampScroll(list.scroll, content, height);
  const int32_t selected = PropertyInt(control.handle, kPropIndexSelection);
  const ItemFills fills = ItemFillsOf(control);
  Fill(dc, {0, 0, width, height}, fills.back);
  const auto& entries = list.items.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const RECT cell = CellRect(g, static_cast<int>(i), list.scroll);
    // Cells wholly above or below the view are skipped.
    if (cell.bottom <= 0 || cell.top >= height) continue;
    const ListEntry& e = entries[i];
    // The selection highlight takes precedence over hover when both fall on one cell.
    if (static_cast<int32_t>(i) == selected) {
      Fill(dc, cell, fills.selected);
      Frame(dc, cell, plain::kAccent);
    } else if (static_cast<int32_t>(i) == list.hover) {
      Fill(dc, cell, fills.hover);
      Frame(dc, cell, plain::kHoverLine);
    }
    // The icon sits 6 pixels below the cell top, centred across, with the one-line title 2 pixels
    // under it.
    const int icon_top = cell.top + 6;
    DrawIcon(dc, e.icon.image(), cell.left + (g.cell_width - g.icon_width) / 2, icon_top, g.icon_width, g.icon_height);
    Text(dc, e.title, {cell.left + 2, icon_top + g.icon_height + 2, cell.right - 2, cell.bottom - 2},
         DT_CENTER | DT_TOP | DT_SINGLELINE, Ink(e.font_colour, fills.ink));
    // The item's elements are drawn over the cell at level 1, row i, after the icon and title.
    DrawElements(dc, control.handle, 1, static_cast<int32_t>(i), -1, cell, e.font_colour);
  }
  // The scroll bar and outer frame come last, over any cell reaching the edge.
  ScrollBar(dc, width, height, content, list.scroll);
  Frame(dc, {0, 0, width, height}, fills.line);
}

bool IconListMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (RunsCommonHandling(window)) return false;
  ListKindState* list = KindState<ListKindState>(handle);
  if (!list) return false;
  if (message == WM_MOUSEWHEEL) {
    RECT client{};
    GetClientRect(window, &client);
    const IconGrid g = GridOf(handle, client.right);
    // One notch of WHEEL_DELTA moves one row pitch, cell height plus spacing; a positive delta
    // lowers scroll and shows earlier rows.
    list->scroll = ClampScroll(list->scroll - GET_WHEEL_DELTA_WPARAM(wparam) * (g.cell_height + g.spacing) / WHEEL_DELTA,
                               GridHeight(g, list->items.Count()), client.bottom);
    RequestRedraw(handle);
    return false;
  }
  // Keys need nothing here: the common key code is the list's event 21 (message, window, key
  // code, key data), raised once by the common handling.
  const int hit = PointerItem(message, lparam, [&](POINT p) { return IconHit(handle, window, *list, p); });
  // A left press on an icon sets the selection before HandleItemPointer runs.
  if (message == WM_LBUTTONDOWN && hit >= 0) {
    SetPropertyInt(handle, kPropIndexSelection, hit);
    RequestRedraw(handle);
  }
  return HandleItemPointer(handle, window, message, wparam, lparam, hit, kIconListItemEvents, &ViewOf<ListKindState>,
                           result);
}

bool IconListPartRect(int32_t handle, HWND window, int32_t index, RECT* rect) {
  ListKindState* list = KindState<ListKindState>(handle);
  if (!list || !list->items.Valid(index)) return false;
  const RECT client = ClientOf(window);
  // The cell is laid out unscrolled; BandInView is given the list's scroll and the client height
  // to place it in view.
  const RECT cell = CellRect(GridOf(handle, client.right), index, 0);
  return BandInView(handle, list->scroll, cell.top, cell.bottom - cell.top, cell.left, cell.right, client.bottom, rect);
}

}  // namespace lumo::engine::item_views
