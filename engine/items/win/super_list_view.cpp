// The super list: a header of columns over rows of cells, scrolled under the header.
#include "engine/items/win/item_kind_views.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/text/text_convert.h"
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

// A fixed header band at the top, under which the rows scroll.
constexpr int kHeaderHeight = 24;

int SuperRowHeight(const SuperListRow& row) { return row.height > 0 ? row.height : kListRow; }

// A column with no positive width is 80 px wide.
int SuperColumnWidth(const SuperListColumn& column) { return column.width > 0 ? column.width : 80; }

// The header and every row.
int SuperListContentHeight(const SuperListState& list) {
  // The header is counted with the rows, so the clamp against the full view height still lets the
  // last row scroll into view. For example, the header and ten default rows give 264.
  int content = kHeaderHeight;
  for (const auto& r : list.rows) content += SuperRowHeight(r);
  return content;
}

// What a cell shows: its title, else the text of its first shown text or edit element.
std::u16string CellText(const SuperListState& list, const SuperListRow& row, size_t column) {
  // A title of the cell's own wins. Otherwise the column's cell looks are searched, with slot `s`
  // of the cell's data matching look `s`.
  const SuperListCell& cell = row.cells[column];
  if (!cell.title.empty()) return cell.title;
  const ElementLooks& looks = list.columns[column].cell_looks;
  for (size_t s = 0; s < looks.size(); ++s) {
    if (looks[s].kind != kElementText && looks[s].kind != kElementEditText) continue;
    const ElementData* d = ReadableSlot(cell.data, static_cast<int32_t>(s));
    // Only a visible slot with non-empty text counts; its bytes are converted to UTF-16.
    if (d && ElementNumber(d, kVisibleField) != 0 && !d->text.empty()) return BytesToUtf16(d->text);
  }
  return {};
}

}  // namespace

void PaintSuperList(const EngineControl& control, HDC dc, int width, int height) {
  SuperListState& list = *KindState<SuperListState>(control.handle);
  const int content = SuperListContentHeight(list);
  list.scroll = ClampScroll(list.scroll, content, height);
  const ItemFills fills = ItemFillsOf(control);
  const bool skinned = fills.own_skin;
  // With the control's own skin, the grid uses the skin's line colour; otherwise it uses the plain
  // grid colour.
  const COLORREF grid = skinned ? fills.line : plain::kGrid;
  Fill(dc, {0, 0, width, height}, fills.back);
  const int right = width - (content > height ? kScrollBarWidth : 0);
  // Rows under the header.
  int y = kHeaderHeight - list.scroll;
  // Rows start at the header's bottom, less the scroll.
  for (size_t r = 0; r < list.rows.size() && y < height; ++r) {
    const SuperListRow& row = list.rows[r];
    const int h = SuperRowHeight(row);
    // Rows wholly under the header are skipped. A row partly under it is drawn whole, and the
    // header painted later covers the part above.
    if (y + h > kHeaderHeight) {
      if (static_cast<int32_t>(r) == list.selection) Fill(dc, {1, y, right - 1, y + h}, fills.selected);
      else if (static_cast<int32_t>(r) == list.hover) Fill(dc, {1, y, right - 1, y + h}, fills.hover);
      int x = 0;
      for (size_t c = 0; c < list.columns.size(); ++c) {
        const int w = SuperColumnWidth(list.columns[c]);
        // A cell that shows elements shows them in place of its title (never under the header).
        const RECT cell{x, std::max(y, kHeaderHeight), std::min(x + w, right) - 1, y + h - 1};
        // The cell's top is kept below the header, so elements never land under it. A return equal
        // to cell.left means no element was drawn, and then the text shows. The text's rectangle
        // is not kept below the header, but the header painted afterwards covers it.
        if (DrawElements(dc, control.handle, 2, static_cast<int32_t>(r), static_cast<int32_t>(c), cell,
                         row.cells[c].font_colour, &row.cells[c].title) == cell.left)
          Text(dc, CellText(list, row, c), {x + 6, y, std::min(x + w, right) - 4, y + h},
               DT_LEFT | DT_VCENTER | DT_SINGLELINE, Ink(row.cells[c].font_colour, fills.ink));
        x += w;
        // Each column's vertical grid line sits on its last pixel, x - 1.
        Line(dc, x - 1, y, x - 1, y + h, grid);
      }
      // Each row's horizontal line sits on its bottom pixel, across the width left of the scroll
      // bar.
      Line(dc, 1, y + h - 1, right - 1, y + h - 1, grid);
    }
    y += h;
  }
  // The header over everything scrolled under it.
  Fill(dc, {0, 0, right, kHeaderHeight}, fills.head);
  // The header is painted after the rows, so it hides whatever scrolled partly under it.
  int x = 0;
  for (size_t c = 0; c < list.columns.size(); ++c) {
    const SuperListColumn& column = list.columns[c];
    const int w = SuperColumnWidth(column);
    // A column's own (level 1) elements show in place of its title, as a cell's do.
    const RECT head{x, 0, std::min(x + w, right) - 1, kHeaderHeight - 1};
    if (DrawElements(dc, control.handle, 1, static_cast<int32_t>(c), -1, head, column.font_colour) == head.left)
      Text(dc, column.title, {x + 6, 0, std::min(x + w, right) - 4, kHeaderHeight},
           DT_LEFT | DT_VCENTER | DT_SINGLELINE, Ink(column.font_colour, fills.ink));
    x += w;
    // Header separators stop 3 px short of the top and bottom of the band.
    Line(dc, x - 1, 3, x - 1, kHeaderHeight - 3, fills.line);
  }
  Line(dc, 0, kHeaderHeight - 1, right, kHeaderHeight - 1, fills.line);
  ScrollBar(dc, width, height, content, list.scroll);
  Frame(dc, {0, 0, width, height}, fills.line);
}

// The header's column edges, where a column's width is dragged.
void SuperListPointerPlaces(const EngineControl& control, PointerPlaces* places) {
  const SuperListState* list = KindState<SuperListState>(control.handle);
  if (!list) return;
  // Column edges are the last pixel of each column. For example, widths 100 and a default give
  // edges 99 and 179.
  places->header = kHeaderHeight;
  int x = 0;
  for (const auto& column : list->columns) places->column_edges.push_back((x += SuperColumnWidth(column)) - 1);
}

bool SuperListMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  SuperListState* list = KindState<SuperListState>(handle);
  if (!list) return false;
  auto hit_of = [&](POINT p) {
    // Points in the header hit no row, so a press there changes no selection.
    if (p.y < kHeaderHeight) return -1;
    // Rows start at kHeaderHeight - scroll, matching the way painting lays them out.
    return BandAt(p.y, kHeaderHeight - list->scroll, list->rows.size(),
                  [&](size_t r) { return SuperRowHeight(list->rows[r]); });
  };
  return RowListMouse(*list, handle, window, message, wparam, lparam, hit_of, &SuperListContentHeight, result);
}

bool SuperListPartRect(int32_t handle, HWND window, int32_t index, RECT* rect) {
  SuperListState* list = KindState<SuperListState>(handle);
  if (!list || index < 0 || static_cast<size_t>(index) >= list->rows.size()) return false;
  int top = 0;
  // The top is counted from the first row, without the header.
  for (int32_t i = 0; i < index; ++i) top += SuperRowHeight(list->rows[static_cast<size_t>(i)]);
  const RECT client = ClientOf(window);
  const bool shown = BandInView(handle, list->scroll, top, SuperRowHeight(list->rows[static_cast<size_t>(index)]), 0,
                                client.right, client.bottom, rect);
  // Moves the rectangle from BandInView down by the header's height, into client coordinates.
  OffsetRect(rect, 0, kHeaderHeight);
  return shown;
}

}  // namespace lumo::engine::item_views
