#pragma once
// The per-kind state of the item controls, kept in the control's kind slot (KindState<T>). Each
// holds the kind's store, its element slots and the little view state (scrolling, hover) that
// the Windows side draws from.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/abi/control_kinds.h"
#include "engine/core/item_list.h"
#include "engine/items/item_elements.h"
#include "engine/items/tree_list_items.h"

namespace lumo::engine {

// Property 16 of the window layouts (own index 8): the selected item of tree and icon lists.
inline constexpr int32_t kPropIndexSelection = 8;
// Sent to a control before an element field is read, so it can bring the data up to date
// (a1 row, a2 column, a3 slot, a4 field).
inline constexpr int32_t kMessageRefreshElement = 1017;

// Element slots a kind owns at level 0 (the control) and the shared look list of its items.
struct ElementOwner {
  ElementLooks own_looks;
  ElementRow own_data;
  ElementLooks item_looks;
};

struct ListViewState {
  int32_t selection = -1;  // kinds without a selection property keep it here
  int32_t scroll = 0;      // first pixel row shown
  int32_t scroll_to = -1;  // an item to bring into view at the next drawing
  int32_t hover = -1;
  int32_t pressed = -1;        // the item the left button went down on
  int32_t right_pressed = -1;  // the item the right button went down on
  // Keeps the indexes above on their items after an insertion or deletion.
  void Follow(Renumbering change);
  // Not indexes of the store: whether the buttons went down on the control, and the element under
  // the mouse (slot -1: none).
  bool left_down = false;
  bool right_down = false;
  int32_t hover_level = 0, hover_row = -1, hover_column = -1, hover_slot = -1;
};

// Toolbar, icon list, list box: one ItemList with per-item element rows kept beside it.
struct ListKindState : ElementOwner, ListViewState {
  ItemList items;
  std::vector<ElementRow> item_data;  // parallel to items
  void Insert(int32_t position, int32_t count);
  void Delete(int32_t first, int32_t removed);
};

struct TreeKindState : ElementOwner, ListViewState {
  TreeListItems items;
};

struct SuperListColumn {
  std::u16string title;
  int32_t font_colour = 0;
  int32_t width = 0;
  std::vector<int32_t> values;  // the further layout values as passed
  ElementLooks cell_looks;      // level 2: slots shared by the cells of the column
  ElementRow data;              // level 1: the column's own slots
};
struct SuperListCell {
  std::u16string title;
  int32_t font_colour = 0;
  ElementRow data;
};
struct SuperListRow {
  int32_t data = 0;
  int32_t height = 0;
  std::vector<SuperListCell> cells;  // one per column
};
struct SuperListState : ElementOwner, ListViewState {
  std::vector<SuperListColumn> columns;
  std::vector<SuperListRow> rows;
  int32_t InsertColumns(int32_t index, int32_t count, const SuperListColumn& column);
  int32_t InsertRows(int32_t index, int32_t count, int32_t data, int32_t height);
  void DeleteRows(int32_t index, int32_t count);
  SuperListCell* Cell(int32_t row, int32_t column);
};

// A block of merged table cells, corner to corner (inclusive).
struct CellMerge {
  int32_t row = 0, column = 0, last_row = 0, last_column = 0;
  bool Covers(int32_t r, int32_t c) const { return r >= row && r <= last_row && c >= column && c <= last_column; }
};
struct TableColumn {
  int32_t width = 0;
  std::vector<int32_t> values;
  ElementLooks cell_looks;  // level 2: slots shared by the cells of the column
  ElementRow data;          // level 1: the column's own slots
};
struct TableRow {
  int32_t data = 0;
  int32_t height = 0;
  std::vector<std::u16string> cells;
  std::vector<ElementRow> cell_data;  // parallel to cells: each cell's element data
};
struct TableState : ElementOwner, ListViewState {
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
  std::vector<CellMerge> merges;
  int32_t InsertColumns(int32_t index, int32_t count, const TableColumn& column);
  int32_t InsertRows(int32_t index, int32_t count, const TableRow& row);
  // Merges the block between two corners (either order), clamped to the table; a block that
  // overlaps earlier merges replaces them. Nothing for a corner outside the table.
  void Merge(int32_t row1, int32_t column1, int32_t row2, int32_t column2);
  // The merge that covers the cell, null when none.
  const CellMerge* MergeAt(int32_t row, int32_t column) const;
  // A cell's element data, null outside the table.
  ElementRow* CellData(int32_t row, int32_t column);
};

}  // namespace lumo::engine
