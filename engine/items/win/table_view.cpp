// The table: a grid of cells with its lines, scrolled.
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

// A column with no positive width is 70 px wide.
int TableColumnWidth(const TableColumn& c) { return c.width > 0 ? c.width : 70; }

int TableRowHeight(const TableRow& r) { return r.height > 0 ? r.height : kListRow; }

// Starts at 1 for the bottom grid line, which lies one pixel below the last row.
int TableContentHeight(const TableState& table) {
  int content = 1;
  for (const auto& r : table.rows) content += TableRowHeight(r);
  return content;
}

}  // namespace

void PaintTable(const EngineControl& control, HDC dc, int width, int height) {
  TableState& table = *KindState<TableState>(control.handle);
  // Running edges: xs[c] is column c's left edge and xs[c + 1] its right edge, and ys works the
  // same way for rows. For example, widths 50 and a default give xs {0, 50, 120}.
  std::vector<int> xs{0}, ys{0};
  for (const auto& c : table.columns) xs.push_back(xs.back() + TableColumnWidth(c));
  for (const auto& r : table.rows) ys.push_back(ys.back() + TableRowHeight(r));
  // ys.back() + 1 is the same height TableContentHeight gives.
  table.scroll = ClampScroll(table.scroll, ys.back() + 1, height);
  Fill(dc, {0, 0, width, height}, plain::kWhite);
  const int dy = -table.scroll;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    // Rows wholly above or below the view are skipped.
    if (ys[r + 1] + dy <= 0 || ys[r] + dy >= height) continue;
    for (size_t c = 0; c < table.columns.size(); ++c) {
      // When `m` is set, (r, c) lies in the block from (m->row, m->column) to (m->last_row,
      // m->last_column). Any other cell of the block is skipped unless it is in the block's first
      // column on the topmost row partly in view while the first row is scrolled off. With default
      // rows, a block from row 2 and scroll 80: row 2 spans [-32, -8) and is skipped, and row 3
      // spans [-8, 16), so the block is drawn from row 3.
      const CellMerge* m = table.MergeAt(static_cast<int32_t>(r), static_cast<int32_t>(c));
      // A merged block is drawn once, from its first cell, with that cell's text.
      if (m && (m->row != static_cast<int32_t>(r) || m->column != static_cast<int32_t>(c))) {
        // Its first cell may be scrolled off: draw the block from the first visible cell then.
        if (!(m->column == static_cast<int32_t>(c) && ys[static_cast<size_t>(m->row)] + dy < 0 && ys[r] + dy <= 0 &&
              ys[r + 1] + dy > 0))
          continue;
      }
      // The cell's rectangle in view coordinates; for a merged block it is widened to the whole
      // block.
      RECT cell{xs[c], ys[r] + dy, xs[c + 1], ys[r + 1] + dy};
      auto first_row = static_cast<int32_t>(r), first_column = static_cast<int32_t>(c);
      if (m) {
        cell = {xs[static_cast<size_t>(m->column)], ys[static_cast<size_t>(m->row)] + dy,
                xs[static_cast<size_t>(m->last_column) + 1], ys[static_cast<size_t>(m->last_row) + 1] + dy};
        first_row = m->row;
        first_column = m->column;
        // A merged block gets a light fill inside its grid lines.
        Fill(dc, {cell.left + 1, cell.top + 1, cell.right, cell.bottom}, RGB(248, 250, 253));
      }
      // A cell that shows elements (a merged block: those of its first cell) shows them in place
      // of its text, inside its grid lines.
      const std::u16string& text =
          table.rows[static_cast<size_t>(first_row)].cells[static_cast<size_t>(first_column)];
      // Leaves out the left and top pixels, where the neighbouring cells' grid lines lie.
      const RECT inside{cell.left + 1, cell.top + 1, cell.right, cell.bottom};
      // Elements at level 2 are drawn for the block's first cell. A return equal to inside.left
      // means no element was drawn, and then the centred text shows.
      if (DrawElements(dc, control.handle, 2, first_row, first_column, inside, 0, &text) == inside.left)
        Text(dc, text, {cell.left + 4, cell.top, cell.right - 4, cell.bottom}, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
             plain::kInk);
      // Each cell draws only its right and bottom lines. Its left and top lines come from its
      // neighbours, or from the frame at the outer edges. The extra pixel reaches the corner.
      Line(dc, cell.right, cell.top, cell.right, cell.bottom + 1, plain::kGrid);
      Line(dc, cell.left, cell.bottom, cell.right + 1, cell.bottom, plain::kGrid);
    }
  }
  // The frame is drawn last, over the outer edge of the cells.
  Frame(dc, {0, 0, width, height}, plain::kBorder);
}

// The column and row edges (the grid lines), rows as scrolled.
void TablePointerPlaces(const EngineControl& control, PointerPlaces* places) {
  const TableState* table = KindState<TableState>(control.handle);
  if (!table) return;
  // Edges sit on the grid lines (a column's right edge x, not x - 1), and row edges are shifted by
  // the scroll. With scroll 10 and default rows, they are 14, 38, and so on.
  int x = 0, y = -table->scroll;
  for (const auto& c : table->columns) places->column_edges.push_back(x += TableColumnWidth(c));
  for (const auto& r : table->rows) places->row_edges.push_back(y += TableRowHeight(r));
}

bool TableMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  TableState* table = KindState<TableState>(handle);
  if (!table) return false;
  auto hit_of = [&](POINT p) {
    // There is no header, so the first row starts at -scroll.
    return BandAt(p.y, -table->scroll, table->rows.size(), [&](size_t r) { return TableRowHeight(table->rows[r]); });
  };
  // The wheel clamps against TableContentHeight, the same height that painting clamps with.
  return RowListMouse(*table, handle, window, message, wparam, lparam, hit_of, &TableContentHeight, result);
}

}  // namespace lumo::engine::item_views
