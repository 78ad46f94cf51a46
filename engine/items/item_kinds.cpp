/*
 * Keeps the per-kind list states in step when items, rows or columns change. List item data rows,
 * super list columns and cells, and table cells, cell data and merged ranges are inserted or
 * removed together, so each row keeps one cell per column. Inserts use the shared InsertPosition
 * and InsertCount rules and answer the first new index. Merges are kept from overlapping and shift
 * with inserted rows and columns.
 */
#include "engine/items/item_kinds.h"

#include <algorithm>

namespace lumo::engine {

void ListViewState::Follow(Renumbering change) {
  // Each tracked index is renumbered the same way, so the selection, scroll target, hover and
  // pressed items keep pointing at their items after a change.
  for (int32_t* index : {&selection, &scroll_to, &hover, &pressed, &right_pressed}) *index = Renumbered(*index, change);
}

void ListKindState::Insert(int32_t position, int32_t count) {
  // The position is not checked here; the caller must pass one from 0 to item_data.size() and a
  // count that is not negative.
  item_data.insert(item_data.begin() + position, static_cast<size_t>(count), ElementRow{});
}

void ListKindState::Delete(int32_t first, int32_t removed) {
  // The range is not checked here; first and removed must lie within item_data.
  item_data.erase(item_data.begin() + first, item_data.begin() + first + removed);
}

int32_t SuperListState::InsertColumns(int32_t index, int32_t count, const SuperListColumn& column) {
  const int32_t position = InsertPosition(index, static_cast<int32_t>(columns.size()));
  count = InsertCount(count);
  columns.insert(columns.begin() + position, static_cast<size_t>(count), column);
  // Each existing row gets empty cells at the same position, keeping one cell per column.
  for (auto& row : rows) row.cells.insert(row.cells.begin() + position, static_cast<size_t>(count), SuperListCell{});
  return position;
}

int32_t SuperListState::InsertRows(int32_t index, int32_t count, int32_t data, int32_t height) {
  const int32_t position = InsertPosition(index, static_cast<int32_t>(rows.size()));
  count = InsertCount(count);
  SuperListRow row;
  row.data = data;
  row.height = height;
  // New rows are sized to the current column count; all count new rows are copies of this one.
  row.cells.resize(columns.size());
  rows.insert(rows.begin() + position, static_cast<size_t>(count), row);
  return position;
}

void SuperListState::DeleteRows(int32_t index, int32_t count) {
  int32_t first = 0, removed = 0;
  // DeleteRange turns index and count into a first row and the number removed; when it answers
  // false no row is removed.
  if (!DeleteRange(index, count, static_cast<int32_t>(rows.size()), &first, &removed)) return;
  rows.erase(rows.begin() + first, rows.begin() + first + removed);
}

SuperListCell* SuperListState::Cell(int32_t row, int32_t column) {
  if (row < 0 || column < 0 || static_cast<size_t>(row) >= rows.size() || static_cast<size_t>(column) >= columns.size())
    return nullptr;
  return &rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

int32_t TableState::InsertColumns(int32_t index, int32_t count, const TableColumn& column) {
  const int32_t position = InsertPosition(index, static_cast<int32_t>(columns.size()));
  count = InsertCount(count);
  columns.insert(columns.begin() + position, static_cast<size_t>(count), column);
  for (auto& row : rows) {
    row.cells.insert(row.cells.begin() + position, static_cast<size_t>(count), std::u16string());
    row.cell_data.insert(row.cell_data.begin() + position, static_cast<size_t>(count), ElementRow{});
  }
  // Merges right of the new columns move with their cells.
  for (auto& m : merges) {
    // Example: inserting 2 columns at 3 moves a merge over columns 4 to 6 to columns 6 to 8, while
    // one over columns 1 to 4 widens to 1 to 6.
    if (m.column >= position) m.column += count;
    if (m.last_column >= position) m.last_column += count;
  }
  return position;
}

int32_t TableState::InsertRows(int32_t index, int32_t count, const TableRow& row) {
  const int32_t position = InsertPosition(index, static_cast<int32_t>(rows.size()));
  count = InsertCount(count);
  TableRow fresh = row;
  // The given row supplies the other fields; its cells are replaced by one empty text and one
  // empty data row per column.
  fresh.cells.assign(columns.size(), std::u16string());
  fresh.cell_data.assign(columns.size(), ElementRow{});
  rows.insert(rows.begin() + position, static_cast<size_t>(count), fresh);
  for (auto& m : merges) {
    if (m.row >= position) m.row += count;
    if (m.last_row >= position) m.last_row += count;
  }
  return position;
}

void TableState::Merge(int32_t row1, int32_t column1, int32_t row2, int32_t column2) {
  const auto rows_n = static_cast<int32_t>(rows.size()), columns_n = static_cast<int32_t>(columns.size());
  // The first corner must be a cell; the second only needs to be non-negative, and a row or column
  // past the table is cut back to the last one.
  if (row1 < 0 || column1 < 0 || row1 >= rows_n || column1 >= columns_n || row2 < 0 || column2 < 0) return;
  CellMerge m{std::min(row1, row2), std::min(column1, column2), std::min(std::max(row1, row2), rows_n - 1),
              std::min(std::max(column1, column2), columns_n - 1)};
  // Every merge that overlaps the new range is dropped first, so merges never overlap; example:
  // merging (0,0)-(1,1) removes an existing (1,1)-(2,3).
  std::erase_if(merges, [&](const CellMerge& o) {
    return o.row <= m.last_row && m.row <= o.last_row && o.column <= m.last_column && m.column <= o.last_column;
  });
  // A one-cell range still clears the merges over it, so merging a single cell only unmerges.
  if (m.row == m.last_row && m.column == m.last_column) return;  // one cell: nothing to merge
  merges.push_back(m);
}

ElementRow* TableState::CellData(int32_t row, int32_t column) {
  if (row < 0 || column < 0 || static_cast<size_t>(row) >= rows.size() || static_cast<size_t>(column) >= columns.size())
    return nullptr;
  return &rows[static_cast<size_t>(row)].cell_data[static_cast<size_t>(column)];
}

const CellMerge* TableState::MergeAt(int32_t row, int32_t column) const {
  // Merges do not overlap, so the first covering merge is the only one.
  for (const auto& m : merges)
    if (m.Covers(row, column)) return &m;
  return nullptr;
}

}  // namespace lumo::engine
