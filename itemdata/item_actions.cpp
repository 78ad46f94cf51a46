// The item toolbar's actions (add, insert before, insert after, delete, move up, move down) on
// element attributes, cell element attributes, items, rows and merge entries, keeping the
// parallel tables in step; the reset of an element column; the editor's keys.
//
// Parallel tables: an item's first child is its element data table (one element data per element
// attribute, in their order), its second child its cell element attribute table; each row holds
// one cell per item, in the items' order; each cell holds one cell element data per cell element
// attribute of its column.
#include "itemdata/item_data_editor.h"

#include "engine/abi/control_kinds.h"

namespace lumo::itemdata {
namespace {

// Packs a record whose only member, at index 0, is `value`; the column resets use it to start an
// attribute's record with the element type alone.
Bytes OneIntRecord(int32_t value) {
  EngineRecord r;
  r.Append();
  r.SetInt(0, value);
  return r.Pack();
}

}  // namespace

// An action that changes the tree first stores what the panel holds for the current item, so a
// value typed there survives whatever index the item ends up at, and no stale index is written
// to afterwards. The action's closing selection rebuilds the panel.
void ItemDataEditor::StoreCurrentBeforeAction() {
  // A currentItem of -1 means nothing on the panel belongs to an item. Setting it to -1 afterwards
  // keeps later code from writing panel rows into an index that the action may shift.
  if (currentItem >= 0) SetItemRecord(currentItem, RecordFromRows(currentItem, currentItemType, ReadParamRows()), 0);
  currentItem = -1;
  currentItemType = 0;
}

// Walks n siblings from the first child. A negative n, or a parent with no more than n children,
// answers -1: with children 5, 8, 9, n = 1 gives 8 and n = 3 gives -1.
int32_t ItemDataEditor::ChildAt(int32_t parent, int32_t n) const {
  int32_t x = Tree.FirstChild(parent);
  for (int32_t i = 0; i < n && x != -1; ++i) x = Tree.NextSibling(x);
  return n >= 0 ? x : -1;
}

// The new child goes at position ChildCount(parent), after the last one; an invalid parent answers
// -1 and inserts nothing.
int32_t ItemDataEditor::AppendChild(int32_t parent, int32_t type_id) {
  if (!Tree.Valid(parent)) return -1;
  return InsertTreeItem(parent, 1, type_id, Tree.ChildCount(parent), 0, HeightOfItemType(type_id), 0, RecordRef(),
                        Bytes(), 0);
}

// mode -1 puts the new node before `reference` and 1 puts it after, as the Before and After
// actions pass.
int32_t ItemDataEditor::InsertBeside(int32_t reference, int32_t mode, int32_t type_id) {
  if (!Tree.Valid(reference)) return -1;
  return InsertTreeItem(reference, 1, type_id, 1, mode, HeightOfItemType(type_id), 0, RecordRef(), Bytes(), 1);
}

// The previous sibling and the parent are read before the removal. Renumbering starts at the node
// before the gap, or at the parent's new first child when the removed node was first.
void ItemDataEditor::RemoveAndRenumber(int32_t item) {
  if (!Tree.Valid(item)) return;
  const int32_t previous = Tree.PreviousSibling(item);
  const int32_t parent = Tree.Parent(item);
  RemoveTreeItem(item, 1);
  RenumberFrom(previous >= 0 ? previous : Tree.FirstChild(parent));
}

// The selection goes to the previous sibling when there is one. An item that had no sibling on
// either side hands it to the parent; otherwise the new first child takes it after renumbering.
void ItemDataEditor::DeleteWithSelection(int32_t item) {
  const int32_t previous = Tree.PreviousSibling(item);
  const int32_t parent = Tree.Parent(item);
  const bool last = Tree.NextSibling(item) == -1;
  RemoveTreeItem(item, 1);
  if (previous >= 0) {
    RenumberFrom(previous);
    SelectTreeItem(previous);
  } else if (last) {
    SelectTreeItem(parent);
  } else {
    const int32_t first = Tree.FirstChild(parent);
    RenumberFrom(first);
    SelectTreeItem(first);
  }
}

// Moves swap records, not nodes, so the tree's shape and the parallel tables' positions stay
// fixed. `first` is copied out before a is overwritten. An invalid node on either side, such as
// the missing neighbour of a first item, leaves both records as they were.
void ItemDataEditor::SwapRecords(int32_t a, int32_t b) {
  if (!Tree.Valid(a) || !Tree.Valid(b)) return;
  const Bytes first = GetItemRecord(a);
  SetItemRecord(a, GetItemRecord(b), 0);
  SetItemRecord(b, first, 0);
}

void ItemDataEditor::SwapWithNeighbour(int32_t item, bool up) {
  SwapRecords(item, up ? Tree.PreviousSibling(item) : Tree.NextSibling(item));
}

// `other` now holds the moved item's record, so the selection follows the record.
void ItemDataEditor::MoveWithSelection(int32_t item, bool up) {
  const int32_t other = up ? Tree.PreviousSibling(item) : Tree.NextSibling(item);
  SwapRecords(item, other);
  SelectTreeItem(other);
}

// A new item's first child is its element data table, filled with one element data per element
// attribute (the children of node 0), and its second child is an empty cell element attribute
// table. ChildAt and the actions below rely on this order. The item's cells in the rows are added
// by the caller.
void ItemDataEditor::GiveItemTables(int32_t item) {
  const int32_t data_table = InsertTreeItem(item, 1, kElementDataTable, 0, 0, HeightOfItemType(kElementDataTable), 0,
                                            RecordRef(), Bytes(), 0);
  const int32_t k = Tree.ChildCount(0);
  if (k > 0) InsertTreeItem(data_table, k, kElementData, 0, 0, HeightOfItemType(kElementData), 0, RecordRef(), Bytes(), 1);
  InsertTreeItem(item, 1, kColumnAttributeTable, 1, 0, HeightOfItemType(kColumnAttributeTable), 0, RecordRef(), Bytes(),
                 1);
}

// Builds one cell per item, in the items' order. Each cell gets as many cell element data as that
// item's second child has attributes: with two items holding 3 and 0 cell element attributes, the
// row gets cells with 3 and 0 children.
void ItemDataEditor::GiveRowCells(int32_t row) {
  int32_t column = 0;
  for (int32_t i = Tree.FirstChild(ItemTable()); i != -1; i = Tree.NextSibling(i), ++column) {
    const int32_t cell = InsertTreeItem(row, 1, kCell, column, 0, HeightOfItemType(kCell), 0, RecordRef(), Bytes(), 0);
    const int32_t m = Tree.ChildCount(Tree.NextSibling(Tree.FirstChild(i)));
    if (m > 0) InsertTreeItem(cell, m, kCellElementData, 0, 0, HeightOfItemType(kCellElementData), 0, RecordRef(), Bytes(), 1);
  }
}

void ItemDataEditor::FillCalendar() {
  // Each AddItem gives the new item its tables and its cells in every row, so the 42 items stay in
  // step with the rows.
  for (int32_t i = 0; i < 42; ++i) AddItem(ItemTable());
}

// Codes 1 to 6 pick add, insert before, insert after, delete, move up and move down. Table nodes
// have only the three adding routines; their null entries make delete and move on a table do
// nothing. Nothing runs when visibleButtons is 0.
void ItemDataEditor::RunItemAction(int32_t item, int32_t code) {
  if (item < 0 || visibleButtons == 0) return;
  using Routine = void (ItemDataEditor::*)(int32_t);
  struct Row {
    int32_t type;
    Routine routines[6];
  };
  static constexpr Row kDispatch[] = {
      {kAttributeTable, {&ItemDataEditor::AddElementAttribute, &ItemDataEditor::AddElementAttribute,
                         &ItemDataEditor::AddElementAttribute, nullptr, nullptr, nullptr}},
      {kElementAttribute, {&ItemDataEditor::AddElementAttribute, &ItemDataEditor::InsertElementAttributeBefore,
                           &ItemDataEditor::InsertElementAttributeAfter, &ItemDataEditor::DeleteElementAttribute,
                           &ItemDataEditor::MoveElementAttributeUp, &ItemDataEditor::MoveElementAttributeDown}},
      {kColumnAttributeTable, {&ItemDataEditor::AddCellElementAttribute, &ItemDataEditor::AddCellElementAttribute,
                               &ItemDataEditor::AddCellElementAttribute, nullptr, nullptr, nullptr}},
      {kColumnElementAttribute,
       {&ItemDataEditor::AddCellElementAttribute, &ItemDataEditor::InsertCellElementAttributeBefore,
        &ItemDataEditor::InsertCellElementAttributeAfter, &ItemDataEditor::DeleteCellElementAttribute,
        &ItemDataEditor::MoveCellElementAttributeUp, &ItemDataEditor::MoveCellElementAttributeDown}},
      {kItemTable, {&ItemDataEditor::AddItem, &ItemDataEditor::AddItem, &ItemDataEditor::AddItem, nullptr, nullptr,
                    nullptr}},
      {kItem, {&ItemDataEditor::AddItem, &ItemDataEditor::InsertItemBefore, &ItemDataEditor::InsertItemAfter,
               &ItemDataEditor::DeleteItem, &ItemDataEditor::MoveItemUp, &ItemDataEditor::MoveItemDown}},
      {kRowTable, {&ItemDataEditor::AddRow, &ItemDataEditor::AddRow, &ItemDataEditor::AddRow, nullptr, nullptr,
                   nullptr}},
      {kRow, {&ItemDataEditor::AddRow, &ItemDataEditor::InsertRowBefore, &ItemDataEditor::InsertRowAfter,
              &ItemDataEditor::DeleteRow, &ItemDataEditor::MoveRowUp, &ItemDataEditor::MoveRowDown}},
      {kMergeTable, {&ItemDataEditor::AddMergeEntry, &ItemDataEditor::AddMergeEntry, &ItemDataEditor::AddMergeEntry,
                     nullptr, nullptr, nullptr}},
      {kMerge, {&ItemDataEditor::AddMergeEntry, &ItemDataEditor::InsertMergeEntryBefore,
                &ItemDataEditor::InsertMergeEntryAfter, &ItemDataEditor::DeleteMergeEntry,
                &ItemDataEditor::MoveMergeEntryUp, &ItemDataEditor::MoveMergeEntryDown}},
  };
  // The range check comes before indexing routines[code - 1].
  if (code < 1 || code > 6) return;
  const int32_t type = ItemTypeOf(item);
  for (const Row& row : kDispatch) {
    // A type with no row, or a null routine for this code, falls through and returns without
    // BeginRun, so no run is left open.
    if (row.type != type || !row.routines[code - 1]) continue;
    // A calendar's first element attribute comes with its 42 days.
    // The control shows the whole action at once.
    if (View) View->BeginRun();
    // The calendar's items are added before the attribute routine runs. That routine then appends
    // one element data to each of the 42 new items' tables, so all of them end up in step. The
    // fill happens only when an attribute is added from the table node of a calendar with EditType
    // 8 and no items yet.
    if (type == kAttributeTable && DataKindCode == engine::kKindCalendar && EditType == 8 &&
        Tree.ChildCount(ItemTable()) == 0) {
      StoreCurrentBeforeAction();
      FillCalendar();
    }
    (this->*row.routines[code - 1])(item);
    if (View) View->EndRun();
    return;
  }
}

// Only event code 0x10000 runs an action; every event answers 0.
int32_t ItemDataEditor::RunToolbarEvent(int32_t event_code, int32_t item, int32_t code) {
  if (event_code == 0x10000) RunItemAction(item, code);
  return 0;
}

int32_t ItemDataEditor::HandleEditorKey(int32_t key, int32_t control_held) {
  if (!control_held) return 0;
  // Every key needs control held. Keys 38 and 40 select the previous or next sibling. Keys 13 and
  // 107 insert before or after, and 46, 109 and 189 delete, each only when there is a current
  // item. Key 83 is the only one that answers 1.
  switch (key) {
    case 38:
    case 40: {
      if (currentItem == -1) return 0;
      const int32_t sibling = key == 38 ? Tree.PreviousSibling(currentItem) : Tree.NextSibling(currentItem);
      // A missing neighbour, or one whose height is 0, leaves the selection where it is.
      if (sibling >= 0 && Tree.Item(sibling)->height > 0) SelectTreeItem(sibling);
      return 0;
    }
    case 13: if (currentItem != -1) RunItemAction(currentItem, kInsertBefore); return 0;
    case 107: if (currentItem != -1) RunItemAction(currentItem, kInsertAfter); return 0;
    case 46: case 109: case 189: if (currentItem != -1) RunItemAction(currentItem, kDelete); return 0;
    case 83: return 1;
    default: return 0;
  }
}

// Element attributes: each item's element data table follows them.
void ItemDataEditor::AddElementAttribute(int32_t) {
  // The attribute is appended under node 0, and each item's first child (its element data table)
  // gets one element data appended, so every table keeps one entry per attribute.
  StoreCurrentBeforeAction();
  const int32_t added = AppendChild(0, kElementAttribute);
  std::vector<int32_t> tables;
  for (int32_t i = Tree.FirstChild(ItemTable()); i != -1; i = Tree.NextSibling(i)) tables.push_back(Tree.FirstChild(i));
  AppendChildToEach(tables, kElementData);
  SelectTreeItem(added);
}

void ItemDataEditor::InsertElementAttributeBefore(int32_t item) {
  StoreCurrentBeforeAction();
  // n is the reference's position among its siblings and is read before the insert. Inserting
  // before entry n of every item's table puts the new element data at the same index as the new
  // attribute: with attributes A, B, C, inserting before B (n = 1) adds an entry at index 1 of
  // each table.
  const int32_t n = ItemNumber(item);
  const int32_t added = InsertBeside(item, -1, kElementAttribute);
  for (int32_t i = Tree.FirstChild(ItemTable()); i != -1; i = Tree.NextSibling(i))
    InsertBeside(ChildAt(Tree.FirstChild(i), n), -1, kElementData);
  SelectTreeItem(added);
}

void ItemDataEditor::InsertElementAttributeAfter(int32_t item) {
  StoreCurrentBeforeAction();
  const int32_t n = ItemNumber(item);
  const int32_t added = InsertBeside(item, 1, kElementAttribute);
  for (int32_t i = Tree.FirstChild(ItemTable()); i != -1; i = Tree.NextSibling(i))
    InsertBeside(ChildAt(Tree.FirstChild(i), n), 1, kElementData);
  SelectTreeItem(added);
}

void ItemDataEditor::DeleteElementAttribute(int32_t item) {
  StoreCurrentBeforeAction();
  // Each item's element data at n is removed before the attribute itself, while n still names the
  // right position.
  const int32_t n = ItemNumber(item);
  for (int32_t i = Tree.FirstChild(ItemTable()); i != -1; i = Tree.NextSibling(i))
    RemoveAndRenumber(ChildAt(Tree.FirstChild(i), n));
  DeleteWithSelection(item);
}

void ItemDataEditor::MoveElementAttributeUp(int32_t item) {
  // The check comes before StoreCurrentBeforeAction, so moving the first attribute up leaves the
  // panel and currentItem untouched.
  if (Tree.PreviousSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  const int32_t n = ItemNumber(item);
  // Each table's entries at n and n - 1 swap records, then the attribute swaps with its neighbour,
  // so every item's data follows its attribute.
  for (int32_t i = Tree.FirstChild(ItemTable()); i != -1; i = Tree.NextSibling(i))
    SwapWithNeighbour(ChildAt(Tree.FirstChild(i), n), true);
  MoveWithSelection(item, true);
}

void ItemDataEditor::MoveElementAttributeDown(int32_t item) {
  if (Tree.NextSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  const int32_t n = ItemNumber(item);
  for (int32_t i = Tree.FirstChild(ItemTable()); i != -1; i = Tree.NextSibling(i))
    SwapWithNeighbour(ChildAt(Tree.FirstChild(i), n), false);
  MoveWithSelection(item, false);
}

// Cell element attributes: in every row, the cell of the table's column follows them.
namespace {
struct CellColumn {
  int32_t table;   // the cell element attribute table
  int32_t column;  // the number of the item that owns it
  int32_t n;       // the reference's number
};
// The item may be the cell element attribute table itself, when adding from the table node, or one
// of its attributes. column is the number of the item that owns the table, and n is the item's own
// number, which the add ignores.
CellColumn CellColumnOf(const ItemDataEditor& e, int32_t item) {
  const int32_t table = e.ItemTypeOf(item) == kColumnAttributeTable ? item : e.Tree.Parent(item);
  return {table, e.ItemNumber(e.Tree.Parent(table)), e.ItemNumber(item)};
}
}  // namespace

void ItemDataEditor::AddCellElementAttribute(int32_t item) {
  StoreCurrentBeforeAction();
  const auto [table, column, n] = CellColumnOf(*this, item);
  static_cast<void>(n);
  const int32_t added = AppendChild(table, kColumnElementAttribute);
  std::vector<int32_t> cells;
  // In each row, the cell at `column` belongs to this item and gets the new cell element data.
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w)) cells.push_back(ChildAt(w, column));
  AppendChildToEach(cells, kCellElementData);
  SelectTreeItem(added);
}

void ItemDataEditor::InsertCellElementAttributeBefore(int32_t item) {
  StoreCurrentBeforeAction();
  const auto [table, column, n] = CellColumnOf(*this, item);
  static_cast<void>(table);
  const int32_t added = InsertBeside(item, -1, kColumnElementAttribute);
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
    InsertBeside(ChildAt(ChildAt(w, column), n), -1, kCellElementData);
  SelectTreeItem(added);
}

void ItemDataEditor::InsertCellElementAttributeAfter(int32_t item) {
  StoreCurrentBeforeAction();
  const auto [table, column, n] = CellColumnOf(*this, item);
  static_cast<void>(table);
  const int32_t added = InsertBeside(item, 1, kColumnElementAttribute);
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
    InsertBeside(ChildAt(ChildAt(w, column), n), 1, kCellElementData);
  SelectTreeItem(added);
}

void ItemDataEditor::DeleteCellElementAttribute(int32_t item) {
  StoreCurrentBeforeAction();
  const auto [table, column, n] = CellColumnOf(*this, item);
  static_cast<void>(table);
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
    RemoveAndRenumber(ChildAt(ChildAt(w, column), n));
  DeleteWithSelection(item);
}

void ItemDataEditor::MoveCellElementAttributeUp(int32_t item) {
  if (Tree.PreviousSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  const auto [table, column, n] = CellColumnOf(*this, item);
  static_cast<void>(table);
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
    SwapWithNeighbour(ChildAt(ChildAt(w, column), n), true);
  MoveWithSelection(item, true);
}

void ItemDataEditor::MoveCellElementAttributeDown(int32_t item) {
  if (Tree.NextSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  const auto [table, column, n] = CellColumnOf(*this, item);
  static_cast<void>(table);
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
    SwapWithNeighbour(ChildAt(ChildAt(w, column), n), false);
  MoveWithSelection(item, false);
}

// Items: every row holds one cell per item.
void ItemDataEditor::AddItem(int32_t) {
  StoreCurrentBeforeAction();
  const int32_t added = AppendChild(ItemTable(), kItem);
  // The new item's cell element attribute table starts empty, so the cells appended to each row
  // below get no cell element data.
  GiveItemTables(added);
  std::vector<int32_t> rows;
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w)) rows.push_back(w);
  AppendChildToEach(rows, kCell);
  SelectTreeItem(added);
}

void ItemDataEditor::InsertItemBefore(int32_t item) {
  StoreCurrentBeforeAction();
  const int32_t n = ItemNumber(item);
  const int32_t added = InsertBeside(item, -1, kItem);
  GiveItemTables(added);
  // The new cell goes before the cell at n in each row, the same place the item took among the
  // items.
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
    InsertBeside(ChildAt(w, n), -1, kCell);
  SelectTreeItem(added);
}

void ItemDataEditor::InsertItemAfter(int32_t item) {
  StoreCurrentBeforeAction();
  const int32_t n = ItemNumber(item);
  const int32_t added = InsertBeside(item, 1, kItem);
  GiveItemTables(added);
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
    InsertBeside(ChildAt(w, n), 1, kCell);
  SelectTreeItem(added);
}

void ItemDataEditor::DeleteItem(int32_t item) {
  StoreCurrentBeforeAction();
  const int32_t n = ItemNumber(item);
  // Every row loses its cell at n before the item goes, so each row keeps one cell per remaining
  // item.
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w)) RemoveAndRenumber(ChildAt(w, n));
  DeleteWithSelection(item);
}

void ItemDataEditor::MoveItemUp(int32_t item) {
  if (Tree.PreviousSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  const int32_t n = ItemNumber(item);
  // In each row, the cells at n and n - 1 swap records, so a row's cells follow the item order.
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w)) SwapWithNeighbour(ChildAt(w, n), true);
  MoveWithSelection(item, true);
}

void ItemDataEditor::MoveItemDown(int32_t item) {
  if (Tree.NextSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  const int32_t n = ItemNumber(item);
  for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
    SwapWithNeighbour(ChildAt(w, n), false);
  MoveWithSelection(item, false);
}

// Rows: a new row gets one cell per item, each with the column's cell element data.
void ItemDataEditor::AddRow(int32_t) {
  StoreCurrentBeforeAction();
  const int32_t added = AppendChild(RowTable(), kRow);
  // GiveRowCells reads the current items, so the row gets one cell per item with that column's
  // count of cell element data.
  GiveRowCells(added);
  SelectTreeItem(added);
}

void ItemDataEditor::InsertRowBefore(int32_t item) {
  StoreCurrentBeforeAction();
  const int32_t added = InsertBeside(item, -1, kRow);
  GiveRowCells(added);
  SelectTreeItem(added);
}

void ItemDataEditor::InsertRowAfter(int32_t item) {
  StoreCurrentBeforeAction();
  const int32_t added = InsertBeside(item, 1, kRow);
  GiveRowCells(added);
  SelectTreeItem(added);
}

void ItemDataEditor::DeleteRow(int32_t item) {
  // A row has no parallel entries elsewhere, so deleting it touches nothing else.
  StoreCurrentBeforeAction();
  DeleteWithSelection(item);
}

void ItemDataEditor::MoveRowUp(int32_t item) {
  if (Tree.PreviousSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  MoveWithSelection(item, true);
}

void ItemDataEditor::MoveRowDown(int32_t item) {
  if (Tree.NextSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  MoveWithSelection(item, false);
}

// Merge entries: no parallel tables.
void ItemDataEditor::AddMergeEntry(int32_t) {
  StoreCurrentBeforeAction();
  // Merge entries are leaves with no parallel tables, so each action works on the entry alone.
  SelectTreeItem(AppendChild(MergeTable(), kMerge));
}

void ItemDataEditor::InsertMergeEntryBefore(int32_t item) {
  StoreCurrentBeforeAction();
  SelectTreeItem(InsertBeside(item, -1, kMerge));
}

void ItemDataEditor::InsertMergeEntryAfter(int32_t item) {
  StoreCurrentBeforeAction();
  SelectTreeItem(InsertBeside(item, 1, kMerge));
}

void ItemDataEditor::DeleteMergeEntry(int32_t item) {
  StoreCurrentBeforeAction();
  DeleteWithSelection(item);
}

void ItemDataEditor::MoveMergeEntryUp(int32_t item) {
  if (Tree.PreviousSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  MoveWithSelection(item, true);
}

void ItemDataEditor::MoveMergeEntryDown(int32_t item) {
  if (Tree.NextSibling(item) < 0) return;
  StoreCurrentBeforeAction();
  MoveWithSelection(item, false);
}

// A new element type: the attribute's record starts over with the type alone, and the element
// data of that column lose their records so they take the new type's defaults.
void ItemDataEditor::ResetElementColumn(int32_t item, int32_t element_type) {
  // An item of -1 stands for the current item.
  if (item == -1) item = currentItem;
  // The attribute keeps only the new type, as member 0 of its record.
  SetItemRecord(item, OneIntRecord(element_type), 0);
  const int32_t n = ItemNumber(item);
  if (Tree.ChildCount(ItemTable()) > 0)
    for (int32_t i = Tree.FirstChild(ItemTable()); i != -1; i = Tree.NextSibling(i))
      SetItemRecord(ChildAt(Tree.FirstChild(i), n), {}, 0);
  // currentItem is not cleared here, so the panel is rebuilt directly to show the new type's
  // fields.
  RebuildPanel();
}

void ItemDataEditor::ResetCellElementColumn(int32_t item, int32_t element_type) {
  if (item == -1) item = currentItem;
  SetItemRecord(item, OneIntRecord(element_type), 0);
  // Two levels up from a cell element attribute, past its table, is the item that owns the column.
  const int32_t column = ItemNumber(Tree.Parent(Tree.Parent(item)));
  const int32_t n = ItemNumber(item);
  if (Tree.ChildCount(RowTable()) > 0)
    for (int32_t w = Tree.FirstChild(RowTable()); w != -1; w = Tree.NextSibling(w))
      SetItemRecord(ChildAt(ChildAt(w, column), n), {}, 0);
  RebuildPanel();
}

}  // namespace lumo::itemdata
