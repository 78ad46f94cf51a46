// The item controls' exports over the kind states (item_kinds.h).
//
// Contents:
//   the kind states and their checks; "element slots by level"
//   per kind: "ToolbarEx", "TreeListEx", "IcoListboxEx, ListboxEx", "SuperListboxEx", "AdvancedFormEx"
//   "cell elements"
#include "engine/abi/items_exports.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/controls/control_tree.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/item_texts.h"
#include "engine/items/calendar_elements.h"
#include "engine/items/item_element_edit.h"
#include "engine/items/item_kinds.h"

namespace lumo::engine {
namespace {

// Every export starts here: it returns null for an id that names no control, and each caller turns
// that null into doing nothing or returning 0 or -1.
const EngineKind* KindOf(int32_t control) {
  const EngineControl* c = FindControl(control);
  return c ? c->kind : nullptr;
}

// Returns the kind slot as T only when the control's kind code equals `kind_code`. A control of
// another kind, or an unknown id, gets null, so the slot is never read as the wrong state type.
template <class T>
T* StateOf(int32_t control, int32_t kind_code) {
  const EngineKind* kind = KindOf(control);
  return kind && kind->code == kind_code ? KindState<T>(control) : nullptr;
}

// Toolbar, list box and icon list share ListKindState, so the caller names the kind it expects; an
// icon list passed to a toolbar export gets null.
ListKindState* ListOf(int32_t control, int32_t kind_code) { return StateOf<ListKindState>(control, kind_code); }
TreeKindState* TreeOf(int32_t control) { return StateOf<TreeKindState>(control, kKindTreeList); }
SuperListState* SuperListOf(int32_t control) { return StateOf<SuperListState>(control, kKindSuperList); }
TableState* TableOf(int32_t control) { return StateOf<TableState>(control, kKindTable); }

// Keeps a control's item indexes on their items after a change: the view's own and, for the
// tree and the icon list, the selection property.
void FollowItems(int32_t control, ListViewState& view, Renumbering change) {
  // A zero count is no change at all. Returning early skips both the view update and the property
  // read and write below.
  if (change.count == 0) return;
  view.Follow(change);
  // The kind is dereferenced without a check because every caller has already got the control's
  // state through StateOf, which needs a found control.
  const int32_t code = KindOf(control)->code;
  // Only the tree and the icon list keep their selection in property 16. The other kinds keep it
  // in `view.selection`, which Follow above has already moved.
  if (code != kKindTreeList && code != kKindIconList) return;
  const int32_t selected = PropertyInt(control, kPropIndexSelection);
  // The property is written only when renumbering moved it. Callers pass an insertion of 3 at
  // position 2 as {2, 3} and a deletion of 3 items from 2 as {2, -3}.
  if (const int32_t now = Renumbered(selected, change); now != selected) SetPropertyInt(control, kPropIndexSelection, now);
}

// The element rows are inserted at the position the ItemList reports, not at the index asked for,
// so `item_data` stays parallel to `items` whatever the list made of the index. Items go first
// because that position is known only after their insertion; the view indexes follow last.
int32_t InsertListItems(int32_t control, ListKindState& list, int32_t index, int32_t count,
                        const ListEntryValues& values) {
  const int32_t position = list.items.Insert(index, count, values);
  list.Insert(position, InsertCount(count));
  FollowItems(control, list, {position, InsertCount(count)});
  return position;
}

// DeleteRange turns (index, count) into the run actually removed and returns false when there is
// nothing to delete, so nothing changes for a bad range. The ItemList is given the raw arguments,
// while the element rows and the view use the normalised run, keeping `item_data` parallel to
// `items`.
void DeleteListItems(int32_t control, ListKindState& list, int32_t index, int32_t count) {
  int32_t first = 0, removed = 0;
  if (!DeleteRange(index, count, list.items.Count(), &first, &removed)) return;
  list.items.Delete(index, count);
  list.Delete(first, removed);
  FollowItems(control, list, {first, -removed});
}

// The title of the item at `index` of a toolbar or icon list.
void SetListTitle(int32_t control, int32_t kind_code, int32_t index, EngineAddress title) {
  // The title is converted once, before the loop, and that text is given to every entry ForEach
  // visits. A control of another kind, or an unknown one, leaves everything as it was and draws
  // nothing.
  ListKindState* list = ListOf(control, kind_code);
  if (!list) return;
  const std::u16string text = TitleFromEngineText(title);
  list->items.ForEach(index, false, [&](ListEntry& e) { e.title = text; });
  RequestRedraw(control);
}

// ---- element slots by level ----

// The owner's element part, for the kinds that have elements.
ElementOwner* ElementOwnerOf(int32_t control) {
  // This decides which kinds have element slots at all. Every other kind gets null, which makes
  // each element export below do nothing or return -1 or 0.
  const EngineKind* kind = KindOf(control);
  if (!kind) return nullptr;
  switch (kind->code) {
    case kKindToolbar:
    case kKindListBox:
    case kKindIconList: return KindState<ListKindState>(control);
    case kKindTreeList: return KindState<TreeKindState>(control);
    case kKindSuperList: return KindState<SuperListState>(control);
    case kKindTable: return KindState<TableState>(control);
    case kKindCalendar: return CalendarElementsOf(control);
    default: return nullptr;
  }
}

// A calendar's day cell (level 1, 0 to 41).
ElementRow* CalendarCellOf(int32_t control, int32_t cell) {
  // The bounds check covers a negative cell as well as one past the end; the calendar's own
  // element state supplies the cells.
  CalendarElements* calendar = CalendarElementsOf(control);
  if (!calendar || cell < 0 || static_cast<size_t>(cell) >= calendar->cells.size()) return nullptr;
  return &calendar->cells[static_cast<size_t>(cell)];
}

// The look list of (level, item or column); null when the level or column does not exist.
ElementLooks* LooksOf(int32_t control, int32_t level, int32_t item) {
  ElementOwner* owner = ElementOwnerOf(control);
  if (!owner) return nullptr;
  if (level == 0) return &owner->own_looks;
  if (level == 1) return &owner->item_looks;
  if (level == 2) {
    // The table is tried first; for a kind that is neither table nor super list, SuperListOf below
    // returns null and so does this.
    if (TableState* table = TableOf(control)) {
      if (item < 0 || static_cast<size_t>(item) >= table->columns.size()) return nullptr;
      return &table->columns[static_cast<size_t>(item)].cell_looks;
    }
    SuperListState* list = SuperListOf(control);
    if (!list || item < 0 || static_cast<size_t>(item) >= list->columns.size()) return nullptr;
    return &list->columns[static_cast<size_t>(item)].cell_looks;
  }
  return nullptr;
}

// The data row of (level, row or item, column); null when it does not exist.
ElementRow* DataRowOf(int32_t control, int32_t level, int32_t row, int32_t column) {
  // At level 1 the meaning of `row` depends on the kind. For super lists and tables it is a column
  // index and the row returned is the column's own data. For the other kinds it is an item index.
  // Level 2 is a cell, and exists only for super lists and tables.
  ElementOwner* owner = ElementOwnerOf(control);
  if (!owner) return nullptr;
  if (level == 0) return &owner->own_data;
  // Safe to dereference: ElementOwnerOf returned non-null, so the control was found.
  const int32_t code = KindOf(control)->code;
  if (code == kKindSuperList) {
    SuperListState* list = KindState<SuperListState>(control);
    if (level == 1) {
      if (row < 0 || static_cast<size_t>(row) >= list->columns.size()) return nullptr;
      return &list->columns[static_cast<size_t>(row)].data;
    }
    // Levels above 2 fall through to null here, as does a cell outside the list.
    SuperListCell* cell = level == 2 ? list->Cell(row, column) : nullptr;
    return cell ? &cell->data : nullptr;
  }
  if (code == kKindTable) {
    TableState* table = KindState<TableState>(control);
    if (level == 1) {
      if (row < 0 || static_cast<size_t>(row) >= table->columns.size()) return nullptr;
      return &table->columns[static_cast<size_t>(row)].data;
    }
    return level == 2 ? table->CellData(row, column) : nullptr;
  }
  // Calendars, trees and the list kinds have data rows only at levels 0 and 1.
  if (level != 1) return nullptr;
  if (code == kKindCalendar) return CalendarCellOf(control, row);
  if (code == kKindTreeList) {
    TreeListItem* item = KindState<TreeKindState>(control)->items.Item(row);
    return item ? &item->elements : nullptr;
  }
  // By elimination the control is a toolbar, list box or icon list. Valid guards the index into
  // `item_data`, which relies on `item_data` being kept parallel to `items`.
  ListKindState* list = KindState<ListKindState>(control);
  if (!list->items.Valid(row)) return nullptr;
  return &list->item_data[static_cast<size_t>(row)];
}

// Every data row that shares the look list of (level, item or column).
template <class Visit>
void ForEachSharingRow(int32_t control, int32_t level, int32_t item, Visit&& visit) {
  // When slots are inserted into a look list, every data row laid out after that list must get the
  // same slots at the same position, or slot numbers in the rows would stop matching the looks.
  // Level 0 has a single row. Level 1 means every column's data (super list, table) or every item
  // or day cell (other kinds). For super lists and tables, any other level is treated as level 2:
  // the cell in column `item` of each row, skipping rows too short to have it.
  ElementOwner* owner = ElementOwnerOf(control);
  if (!owner) return;
  if (level == 0) return visit(owner->own_data);
  const int32_t code = KindOf(control)->code;
  if (code == kKindSuperList) {
    SuperListState* list = KindState<SuperListState>(control);
    if (level == 1) {
      for (auto& c : list->columns) visit(c.data);
    } else {
      for (auto& r : list->rows)
        if (item >= 0 && static_cast<size_t>(item) < r.cells.size()) visit(r.cells[static_cast<size_t>(item)].data);
    }
  } else if (code == kKindTable) {
    TableState* table = KindState<TableState>(control);
    if (level == 1) {
      for (auto& c : table->columns) visit(c.data);
    } else {
      for (auto& r : table->rows)
        if (item >= 0 && static_cast<size_t>(item) < r.cell_data.size()) visit(r.cell_data[static_cast<size_t>(item)]);
    }
  } else if (code == kKindCalendar) {
    for (auto& cell : CalendarElementsOf(control)->cells) visit(cell);
  } else if (code == kKindTreeList) {
    TreeListItems& items = KindState<TreeKindState>(control)->items;
    for (int32_t i = 0; i < items.GetItemCount(); ++i) visit(items.Item(i)->elements);
  } else {
    for (auto& r : KindState<ListKindState>(control)->item_data) visit(r);
  }
}

// Returns the position where the slots went, or -1 when the control has no elements, the level is
// outside 0 to 2, a named item or column does not exist, or the look list rejects the insertion.
int32_t InsertElements(int32_t control, int32_t level, int32_t item, int32_t index, int32_t count) {
  ElementOwner* owner = ElementOwnerOf(control);
  if (!owner || level < 0 || level > 2) return -1;
  const int32_t code = KindOf(control)->code;
  // Level 1 names an item (a column of a super list) only to check that it exists.
  if (level == 1 && item >= 0) {
    bool exists = false;
    if (code == kKindSuperList) exists = static_cast<size_t>(item) < KindState<SuperListState>(control)->columns.size();
    else if (code == kKindTable) exists = static_cast<size_t>(item) < KindState<TableState>(control)->columns.size();
    else if (code == kKindTreeList) exists = KindState<TreeKindState>(control)->items.Valid(item);
    else if (code == kKindCalendar) exists = CalendarCellOf(control, item) != nullptr;
    else exists = KindState<ListKindState>(control)->items.Valid(item);
    if (!exists) return -1;
  }
  ElementLooks* looks = LooksOf(control, level, item);
  if (!looks) return -1;
  // The looks go first because only they decide the real position; each data row is then given
  // slots at that same position.
  const int32_t position = InsertLookSlots(*looks, index, count);
  if (position < 0) return -1;
  // Without this pass the data rows would keep their old slot numbers and every slot after the
  // insertion point would read the wrong look.
  ForEachSharingRow(control, level, item, [&](ElementRow& row) { InsertDataSlots(row, position, InsertCount(count)); });
  RequestRedraw(control);
  return position;
}

// The byte arguments of an attribute.
struct LookBytes {
  // Spans over memory the caller passed; SetLook copies them into vectors, so the stored look
  // keeps no pointer into the caller's blocks once the export returns. A byte argument left out
  // stays an empty span and is stored as an empty vector.
  std::span<const uint8_t> font, skin, typing_font, password, pointer, menu_font;
};

// Replaces the whole look of one slot: kind, values, routine and every byte block. A second
// attribute call on the same slot keeps nothing of the first.
void SetLook(int32_t control, int32_t level, int32_t item, int32_t column, int32_t slot, int32_t kind,
             std::initializer_list<int32_t> values, EngineAddress routine = 0, LookBytes bytes = {}) {
  // Level 2 looks belong to a column; levels 0 and 1 ignore the item and column. Some callers
  // give the slot of a level 0 or 1 look in the column's place and -1 as the slot.
  if (level != 2 && slot < 0 && column >= 0) slot = column;
  // For level 2 the column picks the look list. For levels 0 and 1 the item is passed, but LooksOf
  // ignores it there.
  ElementLooks* looks = LooksOf(control, level, level == 2 ? column : item);
  // Slots past kMaxElementSlots, negative slots and missing look lists are ignored silently, with
  // no redraw.
  if (!looks || slot < 0 || slot >= kMaxElementSlots) return;
  // The list grows to hold the slot. With two looks and slot 4, it becomes five long, and slots 2
  // and 3 are default looks.
  if (looks->size() <= static_cast<size_t>(slot)) looks->resize(static_cast<size_t>(slot) + 1);
  auto copy = [](std::span<const uint8_t> b) { return std::vector<uint8_t>(b.begin(), b.end()); };
  (*looks)[static_cast<size_t>(slot)] =
      ElementLook{kind,         std::vector<int32_t>(values), routine, copy(bytes.font), copy(bytes.skin),
                  copy(bytes.typing_font), copy(bytes.password), copy(bytes.pointer), copy(bytes.menu_font)};
  RequestRedraw(control);
}

// Writes the fields chosen by `mask` into one slot of one data row. A row or slot that cannot be
// written makes the call do nothing, with no redraw.
void SetData(int32_t control, int32_t level, int32_t row, int32_t column, int32_t slot, int32_t kind, int32_t mask,
             std::span<const ElementFieldValue> fields) {
  ElementRow* data_row = DataRowOf(control, level, row, column);
  ElementData* data = data_row ? WritableSlot(*data_row, slot) : nullptr;
  if (!data) return;
  // An edit text write whose mask is exactly the editing field writes no fields; it starts an
  // inline edit of that element instead.
  const bool start_input = kind == kElementEditText && mask == kEditingField;
  if (!start_input) SetElementFields(*data, mask, fields);
  // A slot written before any attribute takes the kind of its data.
  if (ElementLooks* looks = LooksOf(control, level, level == 2 ? column : row);
      looks && static_cast<size_t>(slot) < looks->size() && (*looks)[static_cast<size_t>(slot)].kind == kElementNone) {
    (*looks)[static_cast<size_t>(slot)].kind = kind;
  }
  // The redraw is requested before the edit starts, so the edit begins on a control already marked
  // for drawing.
  RequestRedraw(control);
  if (start_input) StartElementEdit({control, level, row, column, slot});
}

EngineAddress GetData(int32_t control, int32_t level, int32_t row, int32_t column, int32_t slot, int32_t field) {
  // Controls without elements get 0 without the refresh message being sent.
  if (!ElementOwnerOf(control)) return 0;
  // The control may rewrite its element data, or be destroyed, in answer to this message. That is
  // why the row is looked up only afterwards: a pointer taken earlier could point into vectors the
  // handler has reallocated.
  SendControlMessage(control, kMessageRefreshElement, row, column, slot, field);
  ElementRow* data_row = DataRowOf(control, level, row, column);  // the control may be gone now
  const ElementData* data = data_row ? ReadableSlot(*data_row, slot) : nullptr;
  if (!data) return 0;
  // Field 4, with either sign, is the text field, the one SetTextData fills with bytes. An empty
  // text gives 0 rather than an empty block. Otherwise the text is copied into a new counted
  // block, and the address handed back is the one the text ring returns for it.
  if (std::abs(field) == 4) {
    if (data->text.empty()) return 0;
    uint8_t* block = NewCountedBlock(data->text.data(), data->text.size());
    return block ? GiveToRing(RingKind::kText, block) : 0;
  }
  return ElementNumber(data, field);
}

// The field numbers used with these helpers are single bits (1, 2, 4, 8 and up to 64 for combo
// buttons).
ElementFieldValue Number(int32_t field, int32_t value) { return {.field = field, .number = value}; }
ElementFieldValue Bytes(int32_t field, std::span<const uint8_t> bytes) {
  return {.field = field, .bytes = bytes, .is_bytes = true};
}

// The data of a text or edit text element: two flags, the text and a number.
void SetTextData(int32_t control, int32_t level, int32_t row, int32_t column, int32_t slot, int32_t kind, int32_t mask,
                 int32_t flag1, int32_t flag2, EngineAddress text, int32_t value) {
  // The span made from `bytes` is valid only while `bytes` lives, that is for the length of this
  // call.
  BlockView bytes(reinterpret_cast<const void*>(text));
  const std::array<ElementFieldValue, 4> fields{Number(1, flag1), Number(2, flag2), Bytes(4, bytes.bytes()),
                                                Number(8, value)};
  SetData(control, level, row, column, slot, kind, mask, fields);
}

}  // namespace

// Level 2 looks are found by column and the others by row, the same choice SetLook and SetData
// make.
const ElementLooks* FindElementLooks(int32_t control, int32_t level, int32_t row, int32_t column) {
  return LooksOf(control, level, level == 2 ? column : row);
}

const ElementRow* FindElementRow(int32_t control, int32_t level, int32_t row, int32_t column) {
  return DataRowOf(control, level, row, column);
}

// Unlike the writers, this checks the slot range itself and reports a slot that exists but has
// never been filled (`present` false) as null.
ElementData* FindElementData(const ElementAddress& e) {
  ElementRow* row = DataRowOf(e.control, e.level, e.row, e.column);
  if (!row || e.slot < 0 || static_cast<size_t>(e.slot) >= row->size()) return nullptr;
  ElementData& data = (*row)[static_cast<size_t>(e.slot)];
  return data.present ? &data : nullptr;
}

// A look of kind none is still returned; only a missing list or an out-of-range slot gives null.
const ElementLook* FindElementLook(const ElementAddress& e) {
  const ElementLooks* looks = FindElementLooks(e.control, e.level, e.row, e.column);
  if (!looks || e.slot < 0 || static_cast<size_t>(e.slot) >= looks->size()) return nullptr;
  return &(*looks)[static_cast<size_t>(e.slot)];
}

}  // namespace lumo::engine

using namespace lumo::engine;

// ---- ToolbarEx ----

LUMO_ENGINE_API void LUMO_ENGINE_CALL InsertButton_ToolbarEx(int32_t control, int32_t index, int32_t data,
                                                             EngineAddress icon, EngineAddress title, int32_t font_colour,
                                                             int32_t size, int32_t type, int32_t value, int32_t flag,
                                                             int32_t selected) {
  // The button goes in through InsertListItems so that its element row and the view indexes move
  // with it. The position it ends up at is not returned to the caller.
  ListKindState* bar = ListOf(control, kKindToolbar);
  if (!bar) return;
  ListEntryValues v;
  v.data = data;
  v.icon = icon;
  v.title = TitleFromEngineText(title);
  v.font_colour = font_colour;
  v.width = size;
  v.type = type;
  v.value = value;
  v.flag = flag;
  // Any non-zero value counts as selected.
  v.selected = selected != 0;
  InsertListItems(control, *bar, index, 1, v);
  RequestRedraw(control);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteButton_ToolbarEx(int32_t control, int32_t index) {
  ListKindState* bar = ListOf(control, kKindToolbar);
  if (!bar) return;
  // A single button is removed; an index outside the bar removes nothing, because DeleteRange
  // rejects it. The redraw is requested either way.
  DeleteListItems(control, *bar, index, 1);
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetButtonCount_ToolbarEx(int32_t control) {
  ListKindState* bar = ListOf(control, kKindToolbar);
  return bar ? bar->items.Count() : 0;
}

// An index that is not a button is handled by ItemList::Data; a missing toolbar gives 0.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetButtonData_ToolbarEx(int32_t control, int32_t index) {
  ListKindState* bar = ListOf(control, kKindToolbar);
  return bar ? bar->items.Data(index) : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetButtonTitle_ToolbarEx(int32_t control, int32_t index, EngineAddress title) {
  SetListTitle(control, kKindToolbar, index, title);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetButtonTitle_ToolbarEx(int32_t control, int32_t index) {
  ListKindState* bar = ListOf(control, kKindToolbar);
  // The title is handed back as engine text made by EngineTextOfTitle; a missing toolbar gives 0.
  return bar ? EngineTextOfTitle(bar->items.Title(index)) : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetButtonSize_ToolbarEx(int32_t control, int32_t index, int32_t size) {
  ListKindState* bar = ListOf(control, kKindToolbar);
  if (!bar) return;
  // Only the stored width changes; the size argument is not otherwise checked here.
  bar->items.ForEach(index, true, [&](ListEntry& e) { e.width = size; });
  RequestRedraw(control);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetButtonSelected_ToolbarEx(int32_t control, int32_t index, int32_t selected) {
  ListKindState* bar = ListOf(control, kKindToolbar);
  if (!bar) return;
  // Normalised to 0 or 1 so that the comparison below tells a real change from a different
  // non-zero value meaning the same thing.
  const int32_t flag = selected != 0;
  bool changed = false;
  bar->items.ForEach(index, false, [&](ListEntry& e) {
    changed |= e.selected != flag;
    e.selected = flag;
  });
  // The redraw is requested only when at least one visited button actually changed state.
  if (changed) RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetButtonSelected_ToolbarEx(int32_t control, int32_t index) {
  ListKindState* bar = ListOf(control, kKindToolbar);
  // At gives null for an index that is not a button, and then 0 is returned.
  const ListEntry* e = bar ? bar->items.At(index) : nullptr;
  return e ? e->selected : 0;
}

// ---- TreeListEx ----

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_TreeListEx(int32_t control, int32_t index, int32_t count,
                                                               int32_t data, EngineAddress icon, EngineAddress title,
                                                               int32_t font_colour, int32_t width, int32_t height,
                                                               int32_t type, int32_t expanded, int32_t relation) {
  TreeKindState* tree = TreeOf(control);
  if (!tree) return 0;
  TreeItemValues v;
  v.data = data;
  v.icon = icon;
  v.title = TitleFromEngineText(title);
  v.font_colour = font_colour;
  v.width = width;
  v.height = height;
  v.type = type;
  v.expanded = expanded != 0;
  // The tree decides the real position from `index`, `count` and `relation`; that position, not
  // the index passed in, is used to renumber the view and is returned.
  const int32_t position = tree->items.InsertItem(index, count, v, relation);
  FollowItems(control, *tree, {position, InsertCount(count)});
  RequestRedraw(control);
  return position;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteItem_TreeListEx(int32_t control, int32_t index, int32_t count) {
  TreeKindState* tree = TreeOf(control);
  if (!tree) return;
  // DeleteItems also takes away the subtrees, so the number removed cannot be known from `count`.
  // It is measured as the drop in the item count: 10 items before and 7 after, deleting at 3,
  // gives the change {3, -3}.
  const int32_t before = tree->items.GetItemCount();
  tree->items.DeleteItems(index, count);
  // The removed subtrees are one run of items from `index` on (all of them for -1).
  FollowItems(control, *tree, {index == -1 ? 0 : index, tree->items.GetItemCount() - before});
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_TreeListEx(int32_t control) {
  TreeKindState* tree = TreeOf(control);
  return tree ? tree->items.GetItemCount() : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemData_TreeListEx(int32_t control, int32_t index, int32_t data) {
  TreeKindState* tree = TreeOf(control);
  if (!tree) return;
  tree->items.ForEach(index, [&](TreeListItem& it) { it.data = data; });
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemData_TreeListEx(int32_t control, int32_t index) {
  TreeKindState* tree = TreeOf(control);
  // The stored data is narrowed to 32 bits for the caller.
  return tree ? static_cast<int32_t>(tree->items.GetItemData(index)) : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemTitle_TreeListEx(int32_t control, int32_t index, EngineAddress title) {
  TreeKindState* tree = TreeOf(control);
  if (!tree) return;
  const std::u16string text = TitleFromEngineText(title);
  tree->items.ForEach(index, [&](TreeListItem& it) { it.title = text; });
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemSize_TreeListEx(int32_t control, int32_t index) {
  TreeKindState* tree = TreeOf(control);
  // This export returns the item's height from the tree.
  return tree ? tree->items.GetItemHeight(index) : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemType_TreeListEx(int32_t control, int32_t index, int32_t type) {
  TreeKindState* tree = TreeOf(control);
  if (!tree) return;
  tree->items.ForEach(index, [&](TreeListItem& it) { it.type = type; });
  RequestRedraw(control);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemFold_TreeListEx(int32_t control, int32_t index, int32_t expanded) {
  TreeKindState* tree = TreeOf(control);
  if (!tree) return;
  tree->items.ForEach(index, [&](TreeListItem& it) { it.expanded = expanded != 0; });
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetSubItemCount_TreeListEx(int32_t control, int32_t index) {
  TreeKindState* tree = TreeOf(control);
  return tree ? tree->items.GetSubItemCount(index) : 0;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetNextSubItemCount_TreeListEx(int32_t control, int32_t index) {
  TreeKindState* tree = TreeOf(control);
  return tree ? tree->items.GetNextSubItemCount(index) : 0;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetFatherItem_TreeListEx(int32_t control, int32_t index) {
  TreeKindState* tree = TreeOf(control);
  // -1 is returned for a missing tree, matching the tree's own answer for no item.
  return tree ? tree->items.GetFatherItem(index) : -1;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetLastItem_TreeListEx(int32_t control, int32_t index) {
  TreeKindState* tree = TreeOf(control);
  return tree ? tree->items.GetLastItem(index) : -1;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetNextItem_TreeListEx(int32_t control, int32_t index) {
  TreeKindState* tree = TreeOf(control);
  return tree ? tree->items.GetNextItem(index) : -1;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL GuaranteeVisible_TreeListEx(int32_t control, int32_t index, int32_t mode) {
  TreeKindState* tree = TreeOf(control);
  // An empty tree has nothing to show, and clamping to the range 0 to -1 below would not work, so
  // it returns here.
  if (!tree || tree->items.GetItemCount() == 0) return;
  // A wrong index is clamped rather than refused: with 5 items, 9 becomes 4 and -3 becomes 0.
  index = std::clamp(index, 0, tree->items.GetItemCount() - 1);
  // The ancestors are expanded first so that the item is actually among the shown rows.
  // `scroll_to` is then used at the next drawing.
  tree->items.ExpandAncestors(index);
  tree->scroll_to = index;
  RequestRedraw(control);
}

// ---- IcoListboxEx, ListboxEx ----

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_IcoListboxEx(int32_t control, int32_t index, int32_t count,
                                                                 int32_t data, EngineAddress icon, EngineAddress title,
                                                                 int32_t font_colour) {
  ListKindState* list = ListOf(control, kKindIconList);
  if (!list) return 0;
  ListEntryValues v;
  v.data = data;
  v.icon = icon;
  v.title = TitleFromEngineText(title);
  v.font_colour = font_colour;
  // The items go in through InsertListItems so that the element rows stay parallel and the
  // selection property follows the items.
  const int32_t position = InsertListItems(control, *list, index, count, v);
  RequestRedraw(control);
  return position;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteItem_IcoListboxEx(int32_t control, int32_t index, int32_t count) {
  ListKindState* list = ListOf(control, kKindIconList);
  if (!list) return;
  DeleteListItems(control, *list, index, count);
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_IcoListboxEx(int32_t control) {
  ListKindState* list = ListOf(control, kKindIconList);
  return list ? list->items.Count() : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemData_IcoListboxEx(int32_t control, int32_t index, int32_t data) {
  ListKindState* list = ListOf(control, kKindIconList);
  if (!list) return;
  list->items.ForEach(index, true, [&](ListEntry& e) { e.data = data; });
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemData_IcoListboxEx(int32_t control, int32_t index) {
  ListKindState* list = ListOf(control, kKindIconList);
  return list ? list->items.Data(index) : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemIco_IcoListboxEx(int32_t control, int32_t index, EngineAddress icon) {
  ListKindState* list = ListOf(control, kKindIconList);
  if (!list) return;
  // The icon is set through the entry's own Set, not by assigning the address.
  list->items.ForEach(index, true, [&](ListEntry& e) { e.icon.Set(icon); });
  RequestRedraw(control);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemTitle_IcoListboxEx(int32_t control, int32_t index, EngineAddress title) {
  SetListTitle(control, kKindIconList, index, title);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL GuaranteeVisible_IcoListboxEx(int32_t control, int32_t index, int32_t mode) {
  ListKindState* list = ListOf(control, kKindIconList);
  // Unlike the tree, an invalid index is ignored instead of clamped.
  if (!list || !list->items.Valid(index)) return;
  list->scroll_to = index;
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_ListboxEx(int32_t control, int32_t index, int32_t count,
                                                              int32_t data, EngineAddress icon, EngineAddress title,
                                                              int32_t value1, int32_t value2) {
  ListKindState* list = ListOf(control, kKindListBox);
  if (!list) return 0;
  ListEntryValues v;
  v.data = data;
  v.icon = icon;
  v.title = TitleFromEngineText(title);
  // Each list box item carries its two extra values in `extra`.
  v.extra[0] = value1;
  v.extra[1] = value2;
  const int32_t position = InsertListItems(control, *list, index, count, v);
  RequestRedraw(control);
  return position;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_ListboxEx(int32_t control) {
  ListKindState* list = ListOf(control, kKindListBox);
  return list ? list->items.Count() : 0;
}

// ---- SuperListboxEx ----

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertColumn_SuperListboxEx(
    int32_t control, int32_t index, int32_t count, int32_t value, EngineAddress title, int32_t font_colour,
    int32_t width, int32_t layout1, int32_t layout2, EngineAddress bytes1, int32_t layout3, int32_t layout4,
    int32_t layout5, EngineAddress bytes2, int32_t layout6, int32_t layout7, int32_t layout8) {
  SuperListState* list = SuperListOf(control);
  if (!list) return 0;
  SuperListColumn column;
  column.title = TitleFromEngineText(title);
  column.font_colour = font_colour;
  // The stored width is never negative, with -80 giving 80. The raw value, sign included, is still
  // kept as the second entry of `values`.
  column.width = width < 0 ? -width : width;
  // The order of `values` is fixed: value, raw width, then the eight layout numbers in order.
  column.values = {value, width, layout1, layout2, layout3, layout4, layout5, layout6, layout7, layout8};
  const int32_t position = list->InsertColumns(index, count, column);
  RequestRedraw(control);
  return position;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_SuperListboxEx(int32_t control, int32_t index, int32_t count,
                                                                   int32_t data, int32_t height) {
  SuperListState* list = SuperListOf(control);
  if (!list) return 0;
  // The element slots of a row's cells are made by InsertRows; the view indexes then follow from
  // the position it returns.
  const int32_t position = list->InsertRows(index, count, data, height);
  FollowItems(control, *list, {position, InsertCount(count)});
  RequestRedraw(control);
  return position;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteItem_SuperListboxEx(int32_t control, int32_t index, int32_t count) {
  SuperListState* list = SuperListOf(control);
  if (!list) return;
  int32_t first = 0, removed = 0;
  // The same normalisation as for the list kinds: DeleteRows gets the raw arguments and the view
  // gets the run actually removed, and nothing happens for a range DeleteRange rejects.
  if (!DeleteRange(index, count, static_cast<int32_t>(list->rows.size()), &first, &removed)) return;
  list->DeleteRows(index, count);
  FollowItems(control, *list, {first, -removed});
  RequestRedraw(control);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_SuperListboxEx(int32_t control) {
  SuperListState* list = SuperListOf(control);
  return list ? static_cast<int32_t>(list->rows.size()) : 0;
}

namespace {
// Visits the cells of (row, column), -1 naming every row or every column.
template <class Visit>
void ForEachCell(SuperListState& list, int32_t row, int32_t column, Visit&& visit) {
  // A row or column that is neither -1 nor in range matches nothing, so nothing is visited. Cell
  // is taken to be non-null for every in-range pair, which relies on each row holding one cell per
  // column.
  for (int32_t r = 0; r < static_cast<int32_t>(list.rows.size()); ++r) {
    if (row != -1 && r != row) continue;
    for (int32_t c = 0; c < static_cast<int32_t>(list.columns.size()); ++c)
      if (column == -1 || c == column) visit(*list.Cell(r, c));
  }
}
}  // namespace

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemTitle_SuperListboxEx(int32_t control, int32_t row, int32_t column,
                                                                  EngineAddress title) {
  SuperListState* list = SuperListOf(control);
  if (!list) return;
  const std::u16string text = TitleFromEngineText(title);
  // The title is converted once and the same text goes into every cell visited.
  ForEachCell(*list, row, column, [&](SuperListCell& cell) { cell.title = text; });
  RequestRedraw(control);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemFontColor_SuperListboxEx(int32_t control, int32_t row, int32_t column,
                                                                      int32_t colour) {
  SuperListState* list = SuperListOf(control);
  if (!list) return;
  ForEachCell(*list, row, column, [&](SuperListCell& cell) { cell.font_colour = colour; });
  RequestRedraw(control);
}

// ---- AdvancedFormEx ----

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertColumn_AdvancedFormEx(
    int32_t control, int32_t index, int32_t count, int32_t width, int32_t layout1, int32_t layout2,
    EngineAddress picture, int32_t layout3, int32_t layout4, int32_t layout5, int32_t, int32_t, int32_t, int32_t,
    int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  // Unlike the super list, the width is stored exactly as passed, sign included, and is also the
  // first entry of `values`.
  TableState* table = TableOf(control);
  if (!table) return 0;
  TableColumn column;
  column.width = width;
  column.values = {width, layout1, layout2, layout3, layout4, layout5};
  const int32_t position = table->InsertColumns(index, count, column);
  RequestRedraw(control);
  return position;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_AdvancedFormEx(int32_t control, int32_t index, int32_t count,
                                                                   int32_t data, int32_t height, int32_t layout1,
                                                                   int32_t layout2, int32_t, int32_t, int32_t) {
  TableState* table = TableOf(control);
  if (!table) return 0;
  TableRow row;
  row.data = data;
  row.height = height;
  // InsertRows builds `count` rows from this one template; the view indexes follow from the
  // position it returns.
  const int32_t position = table->InsertRows(index, count, row);
  FollowItems(control, *table, {position, InsertCount(count)});
  RequestRedraw(control);
  return position;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_AdvancedFormEx(int32_t control) {
  TableState* table = TableOf(control);
  return table ? static_cast<int32_t>(table->rows.size()) : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemTitle_AdvancedFormEx(int32_t control, int32_t row, int32_t column,
                                                                  int32_t, int32_t, EngineAddress title) {
  TableState* table = TableOf(control);
  // Both indexes are checked against the table's row and column counts. The cell write below then
  // relies on each row's `cells` holding one entry per column.
  if (!table || row < 0 || column < 0 || static_cast<size_t>(row) >= table->rows.size() ||
      static_cast<size_t>(column) >= table->columns.size())
    return;
  table->rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = TitleFromEngineText(title);
  RequestRedraw(control);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL MergeCell_AdvancedFormEx(int32_t control, int32_t row1, int32_t column1,
                                                               int32_t row2, int32_t column2) {
  TableState* table = TableOf(control);
  if (!table) return;
  // Corner order, clamping and the replacing of overlapping merges are handled by Merge;
  // out-of-table corners leave the merges unchanged.
  table->Merge(row1, column1, row2, column2);
  RequestRedraw(control);
}

// ---- cell elements ----

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlInsertElem(int32_t control, int32_t level, int32_t item,
                                                           int32_t index, int32_t count) {
  // Returns the position of the new slots, or -1, as InsertElements decides.
  return InsertElements(control, level, item, index, count);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemAttribute_Text(int32_t control, int32_t level, int32_t item,
                                                                   int32_t column, int32_t slot, int32_t v1,
                                                                   int32_t v2, int32_t v3, int32_t v4, int32_t v5,
                                                                   int32_t v6, int32_t v7, EngineAddress font,
                                                                   int32_t v8) {
  BlockView font_bytes(reinterpret_cast<const void*>(font));
  // The font block is passed apart, between v7 and v8, but the eight numbers are stored together
  // in order, with v8 last.
  SetLook(control, level, item, column, slot, kElementText, {v1, v2, v3, v4, v5, v6, v7, v8}, 0,
          {.font = font_bytes.bytes()});
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemAttribute_EditText(
    int32_t control, int32_t level, int32_t item, int32_t column, int32_t slot, int32_t v1, int32_t v2, int32_t v3,
    int32_t v4, int32_t v5, int32_t v6, int32_t v7, int32_t v8, EngineAddress skin, EngineAddress font, int32_t v9,
    EngineAddress password, EngineAddress pointer, int32_t f1, int32_t v10, int32_t v11, EngineAddress typing_font,
    int32_t v12, int32_t v13, int32_t v14, int32_t v15, int32_t v16, int32_t v17, EngineAddress menu_font,
    int32_t v18, int32_t v19, int32_t v20, EngineAddress edit_ended) {
  BlockView skin_bytes(reinterpret_cast<const void*>(skin)), font_bytes(reinterpret_cast<const void*>(font)),
      typing_bytes(reinterpret_cast<const void*>(typing_font)), password_bytes(reinterpret_cast<const void*>(password)),
      pointer_bytes(reinterpret_cast<const void*>(pointer)), menu_font_bytes(reinterpret_cast<const void*>(menu_font));
  // The look stores 21 numbers in order: v1 to v9, then f1, then v10 to v20. `edit_ended` becomes
  // the look's routine, and six byte blocks are copied.
  SetLook(control, level, item, column, slot, kElementEditText,
          {v1, v2, v3, v4, v5, v6, v7, v8, v9, f1, v10, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20}, edit_ended,
          {.font = font_bytes.bytes(), .skin = skin_bytes.bytes(), .typing_font = typing_bytes.bytes(),
           .password = password_bytes.bytes(), .pointer = pointer_bytes.bytes(), .menu_font = menu_font_bytes.bytes()});
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemAttribute_ComboButton(
    int32_t control, int32_t level, int32_t item, int32_t column, int32_t slot, int32_t v1, int32_t v2, int32_t v3,
    int32_t v4, int32_t v5, int32_t v6, int32_t v7, EngineAddress skin, EngineAddress font, int32_t v8, int32_t v9,
    int32_t v10) {
  BlockView skin_bytes(reinterpret_cast<const void*>(skin)), font_bytes(reinterpret_cast<const void*>(font));
  // The combo button look keeps ten numbers plus copies of the skin and font blocks.
  SetLook(control, level, item, column, slot, kElementComboButton, {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10}, 0,
          {.font = font_bytes.bytes(), .skin = skin_bytes.bytes()});
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemAttribute_Colour(int32_t control, int32_t level, int32_t item,
                                                                     int32_t column, int32_t slot, int32_t v1,
                                                                     int32_t v2, int32_t v3, int32_t v4, int32_t v5,
                                                                     int32_t v6, int32_t v7) {
  // A colour look has only numbers: no byte blocks and no routine.
  SetLook(control, level, item, column, slot, kElementColour, {v1, v2, v3, v4, v5, v6, v7});
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemData_Text(int32_t control, int32_t level, int32_t row,
                                                              int32_t column, int32_t slot, int32_t mask,
                                                              int32_t flag1, int32_t flag2, EngineAddress text,
                                                              int32_t value) {
  // The text and edit text setters differ only in the kind passed. That kind decides whether an
  // editing mask starts an edit, and which kind a slot with no look kind takes.
  SetTextData(control, level, row, column, slot, kElementText, mask, flag1, flag2, text, value);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemData_EditText(int32_t control, int32_t level, int32_t row,
                                                                  int32_t column, int32_t slot, int32_t mask,
                                                                  int32_t flag1, int32_t flag2, EngineAddress text,
                                                                  int32_t value) {
  // With the editing field alone as mask, no data is written and an inline edit starts on this
  // slot.
  SetTextData(control, level, row, column, slot, kElementEditText, mask, flag1, flag2, text, value);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemData_ComboButton(int32_t control, int32_t level, int32_t row,
                                                                     int32_t column, int32_t slot, int32_t mask,
                                                                     int32_t flag1, int32_t flag2, int32_t value4,
                                                                     EngineAddress icon, EngineAddress text,
                                                                     int32_t value32, int32_t value64) {
  BlockView bytes(reinterpret_cast<const void*>(text));
  // Field 8 carries an icon address instead of a number or bytes; the text bytes move up to field
  // 16.
  ElementFieldValue picture{.field = 8, .icon = icon, .is_icon = true};
  const std::array<ElementFieldValue, 7> fields{Number(1, flag1),  Number(2, flag2),   Number(4, value4),
                                                picture,           Bytes(16, bytes.bytes()), Number(32, value32),
                                                Number(64, value64)};
  SetData(control, level, row, column, slot, kElementComboButton, mask, fields);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemData_Colour(int32_t control, int32_t level, int32_t row,
                                                                int32_t column, int32_t slot, int32_t mask,
                                                                int32_t flag1, int32_t flag2, int32_t value4,
                                                                int32_t value8) {
  const std::array<ElementFieldValue, 4> fields{Number(1, flag1), Number(2, flag2), Number(4, value4),
                                                Number(8, value8)};
  // Four numeric fields under bits 1, 2, 4 and 8; no text.
  SetData(control, level, row, column, slot, kElementColour, mask, fields);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlGetElemData_Text(int32_t control, int32_t level, int32_t row,
                                                                       int32_t column, int32_t slot, int32_t field) {
  // Field 4, with either sign, returns the text as a new block or 0; any other field returns a
  // number.
  return GetData(control, level, row, column, slot, field);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlGetElemData_EditText(int32_t control, int32_t level,
                                                                           int32_t row, int32_t column, int32_t slot,
                                                                           int32_t field) {
  // The same reader as for text elements: the refresh message is sent first, then the slot is
  // read.
  return GetData(control, level, row, column, slot, field);
}
