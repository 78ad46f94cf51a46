// The item tree and its conversions to and from the packed forms of item data, cursor sets,
// element sets, integer arrays and attribute tables.
#include <algorithm>
#include <string>

#include "itemdata/cursor_set.h"
#include "itemdata/int_array.h"
#include "itemdata/item_data_editor.h"

namespace lumo::itemdata {
namespace {

// The tree keeps an item's record bytes in element slot 0, text field; its number in field 8; and
// its summary (known flag, title, icon) in slots 1 and 2.
constexpr int32_t kRecordSlot = 0;
constexpr int32_t kNumberField = 8;
constexpr int32_t kTitleSlot = 1;
constexpr int32_t kIconSlot = 2;

// A list member becomes a record when its first entry is appended.
ItemRecord& AppendToList(ItemRecord& list) {
  if (list.kind != kKindRecord) {
    Bytes name = std::move(list.name);
    list = ItemRecord{};
    list.name = std::move(name);
  }
  return list.Append();
}

void AppendEntry(ItemRecord& list, ItemRecord entry) {
  ItemRecord& slot = AppendToList(list);
  Bytes name = std::move(slot.name);
  slot = std::move(entry);
  slot.kind = kKindRecord;
  slot.name = std::move(name);
}

ItemRecord OneInt(int32_t value) {
  ItemRecord r;
  r.Append();
  r.SetInt(0, value);
  return r;
}

// The entries of a list member; none when the member is absent or not a record.
const std::vector<ItemRecord>& Entries(const ItemRecord* list) {
  static const std::vector<ItemRecord> kNone;
  return list && list->kind == kKindRecord ? list->members : kNone;
}

const ItemRecord* EntryAt(const ItemRecord* list, size_t index) {
  const auto& entries = Entries(list);
  return index < entries.size() ? &entries[index] : nullptr;
}

}  // namespace

Bytes ItemDataEditor::ItemRecordBytes(int32_t item) const { return Tree.GetElemText(item, kRecordSlot); }

void ItemDataEditor::SetItemRecordBytes(int32_t item, std::span<const uint8_t> bytes) {
  if (!Tree.Valid(item)) return;
  Tree.SetElemText(item, kRecordSlot, bytes);
  RefreshItemTitle(item);
}

ItemDataEditor::Summary ItemDataEditor::ItemSummary(int32_t item) const {
  return {Tree.GetElemField(item, kTitleSlot, 0), Tree.GetElemText(item, kIconSlot), Tree.GetElemText(item, kTitleSlot)};
}

void ItemDataEditor::RefreshItemTitle(int32_t item) {
  if (item == -1) {
    item = CurrentItem;
    if (!Tree.Valid(item)) return;
    Tree.SetElemText(item, kRecordSlot, RecordFromRows(item, ItemTypeOfItem(item), Rows));
  }
  if (!Tree.Valid(item)) return;
  Bytes bytes = ItemRecordBytes(item);
  ItemRecord record = RecordFromBytes(bytes);
  std::string name = TypeNameOfItem(record, ItemTypeOfItem(item), item);
  Bytes icon, title;
  int32_t known = 0;
  DefaultItemText(bytes.empty() ? nullptr : &record, name, icon, title, known);
  Tree.SetElemField(item, kTitleSlot, 0, known);
  Tree.SetElemText(item, kTitleSlot, title);
  Tree.SetElemText(item, kIconSlot, icon);
}

int32_t ItemDataEditor::InsertTreeItem(int32_t parent, int32_t type_id, int32_t number, int32_t size,
                                       const Bytes* record) {
  int32_t item = Tree.InsertItem(parent, 1, type_id, size, engine::kLastChild);
  std::string caption = type_id >= 10000 && type_id <= 140000 ? ItemTypeTitles[TypeSlot(type_id)] : std::string();
  std::string indent = parent >= 0 ? std::string(static_cast<size_t>(std::max(TitleIndent, 0)), ' ') : std::string();
  Tree.SetItemTitle(item, indent + std::to_string(number) + "." + caption);
  Tree.SetElemField(item, kRecordSlot, kNumberField, number);
  if (record) Tree.SetElemText(item, kRecordSlot, *record);
  RefreshItemTitle(item);
  return item;
}

int32_t ItemDataEditor::InsertEntry(int32_t parent, int32_t type_id, int32_t number, const ItemRecord* entry) {
  int32_t size = ItemTypeSizes[TypeSlot(type_id)];
  if (!entry || entry->kind != kKindRecord) return InsertTreeItem(parent, type_id, number, size, nullptr);
  Bytes bytes = PackRecord(*entry);
  return InsertTreeItem(parent, type_id, number, size, &bytes);
}

void ItemDataEditor::SelectTreeItem(int32_t item) {
  if (item == CurrentItem) return;
  if (Tree.Valid(CurrentItem))
    Tree.SetElemText(CurrentItem, kRecordSlot, RecordFromRows(CurrentItem, ItemTypeOfItem(CurrentItem), Rows));
  CurrentItem = Tree.Valid(item) ? item : -1;
  Rows.clear();
  if (CurrentItem >= 0) DescribeTypeMembers(CurrentItem, ItemTypeOfItem(CurrentItem), ItemRecordBytes(CurrentItem), Rows);
}

void ItemDataEditor::ResetTree(int32_t property23) {
  TitleIndent = 0;
  TreeProperty23 = property23;
  Tree.DeleteItem(-1);
  CurrentItem = -1;
  Rows.clear();
  int32_t number = 0;
  for (int32_t group : {kAttributeTable, kItemTable, kRowTable, kMergeTable})
    InsertTreeItem(-1, group, number++, ItemTypeSizes[TypeSlot(group)], nullptr);
}

void ItemDataEditor::SelectAfterLoad() { SelectTreeItem(ItemTypeSizes[TypeSlot(kAttributeTable)] > 0 ? 0 : 1); }

Bytes ItemDataEditor::RecordFromRows(int32_t item, int32_t type_id, const std::vector<ParamRow>& rows) const {
  if (item < 0 || item >= Tree.GetItemCount()) return {};
  switch (type_id) {
    case kElementAttribute: case kItem: case kElementData: case kColumnElementAttribute: case kRow:
    case kCell: case kCellElementData: case kAttributeTable: case kColumnAttributeTable: case kMerge: break;
    default: return {};
  }
  ItemRecord record;
  record.Append(rows.empty() ? 1 : rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    int32_t index = static_cast<int32_t>(r);
    switch (StorageGroupOf(rows[r].kind)) {
      case StorageGroup::kInteger: record.SetInt(index, Int32FromPrefix(rows[r].value)); break;
      case StorageGroup::kText: record.SetText(index, rows[r].value); break;
      default: record.SetBin(index, rows[r].value); break;
    }
  }
  return PackRecord(record);
}

Bytes ItemDataEditor::CommitItemData() {
  if (Tree.Valid(CurrentItem))
    Tree.SetElemText(CurrentItem, kRecordSlot, RecordFromRows(CurrentItem, ItemTypeOfItem(CurrentItem), Rows));
  for (int32_t item = 0; item < Tree.GetItemCount(); ++item) {
    int32_t type = ItemTypeOfItem(item);
    bool holds_values = (type >= kElementAttribute && type <= kCellElementData) || type == kMerge;
    if (!holds_values || !ItemRecordBytes(item).empty()) continue;
    // Default records store each member by its kind's storage group, as edited records do.
    std::vector<ParamRow> defaults;
    DescribeTypeMembers(item, type, {}, defaults);
    Tree.SetElemText(item, kRecordSlot, RecordFromRows(item, type, defaults));
  }
  switch (DataKindCode) {
    case 999999: return PackElementData();
    case 888888: return PackIntArray();
    case 777777: return PackCursorSet();
    case 666666: return PackAttributeTable();
    default: return PackGenericItemData();
  }
}

void ItemDataEditor::LoadItemData(std::span<const uint8_t> bytes) {
  switch (DataKindCode) {
    case 999999: LoadElementData(bytes); break;
    case 888888: LoadIntArray(bytes); break;
    case 777777: buildCursorSet(bytes); break;
    case 666666: LoadAttributeTable(bytes); break;
    default: LoadGenericItemData(bytes); break;
  }
}

Bytes ItemDataEditor::PackGenericItemData() const {
  ItemRecord root;
  root.Append(10);
  root.SetInt(0, DataKindCode);
  ItemRecord& counts = root.members[9];
  counts = ItemRecord{};
  counts.Append(2);
  auto records_of_children = [&](int32_t holder, ItemRecord& list) {
    if (!Tree.Valid(holder)) return;
    for (int32_t c = Tree.GetNextSubItemCount(holder) > 0 ? holder + 1 : -1; c != -1; c = Tree.GetNextItem(c))
      AppendEntry(list, ItemRecordOf(c));
  };
  // `count` siblings from `first` on; past the last one the entries are empty records.
  auto consecutive = [&](int32_t first, int32_t count, ItemRecord& list) {
    int32_t x = Tree.Valid(first) ? first : -1;
    for (int32_t i = 0; i < count; ++i) {
      AppendEntry(list, x != -1 ? ItemRecordOf(x) : ItemRecord{});
      if (x != -1) x = Tree.GetNextItem(x);
    }
  };

  int32_t top_elements = Tree.GetNextSubItemCount(0);
  counts.SetInt(1, ItemRecordOf(0).GetInt(0));
  records_of_children(0, root.members[4]);

  int32_t g = Tree.GetNextItem(0);
  int32_t n = Tree.Valid(g) ? Tree.GetNextSubItemCount(g) : 0;
  int32_t k = 1;
  for (int32_t i = n > 0 ? g + 1 : -1; i != -1; i = Tree.GetNextItem(i), ++k) {
    AppendEntry(root.members[1], ItemRecordOf(i));
    if (top_elements > 0) consecutive(i + 2, top_elements, AppendToList(root.members[5]));
    ItemRecord& columns = AppendToList(root.members[6]);
    int32_t h = Tree.GetNextItem(i + 1);
    counts.Append();
    counts.SetInt(k + 1, ItemRecordOf(h).GetInt(0));
    records_of_children(h, columns);
  }

  int32_t r = Tree.GetNextItem(g);
  if (Tree.Valid(r)) {
    for (int32_t w = Tree.GetNextSubItemCount(r) > 0 ? r + 1 : -1; w != -1; w = Tree.GetNextItem(w)) {
      AppendEntry(root.members[2], ItemRecordOf(w));
      consecutive(w + 1, n, AppendToList(root.members[3]));
      ItemRecord& row_elements = AppendToList(root.members[7]);
      int32_t cell = Tree.GetNextSubItemCount(w) > 0 ? w + 1 : -1;
      for (int32_t c = 0; c < n; ++c) {
        ItemRecord& cell_list = AppendToList(row_elements);
        records_of_children(cell, cell_list);
        if (cell != -1) cell = Tree.GetNextItem(cell);
      }
    }
  }
  records_of_children(Tree.GetNextItem(r), root.members[8]);
  return PackRecord(root);
}

void ItemDataEditor::LoadGenericItemData(std::span<const uint8_t> bytes) {
  ResetTree(15);
  ItemRecord root = RecordFromBytes(bytes);
  bool accepted = root.MemberCount() > 0;
  if (accepted) {
    if (DataKindCode == 0) DataKindCode = root.GetInt(0);
    // The drop-down list editor takes the items of any kind (it reads list items).
    if (root.GetInt(0) != DataKindCode && DataKindCode != 900) accepted = false;
  }
  if (accepted) {
    const ItemRecord* counts = root.At(9);
    Tree.SetElemText(0, kRecordSlot, PackRecord(OneInt(counts ? counts->GetInt(1) : 0)));
    RefreshItemTitle(0);
    int32_t k = 0;
    for (const ItemRecord& e : Entries(root.At(4))) InsertEntry(0, kElementAttribute, k++, &e);

    int32_t g = Tree.GetNextItem(0);
    const auto& items = Entries(root.At(1));
    for (size_t i = 0; i < items.size(); ++i) {
      int32_t item = InsertEntry(g, kItem, static_cast<int32_t>(i), &items[i]);
      int32_t data_table = InsertEntry(item, kElementDataTable, 0, nullptr);
      int32_t j = 0;
      for (const ItemRecord& e : Entries(EntryAt(root.At(5), i))) InsertEntry(data_table, kElementData, j++, &e);
      ItemRecord count = OneInt(counts ? counts->GetInt(static_cast<int32_t>(i) + 2) : 0);
      int32_t columns = InsertEntry(item, kColumnAttributeTable, 1, &count);
      j = 0;
      for (const ItemRecord& e : Entries(EntryAt(root.At(6), i))) InsertEntry(columns, kColumnElementAttribute, j++, &e);
    }

    int32_t r = Tree.GetNextItem(g);
    const auto& rows = Entries(root.At(2));
    for (size_t w = 0; w < rows.size(); ++w) {
      int32_t row = InsertEntry(r, kRow, static_cast<int32_t>(w), &rows[w]);
      const ItemRecord* cells = EntryAt(root.At(3), w);
      const ItemRecord* row_elements = EntryAt(root.At(7), w);
      for (size_t c = 0; c < items.size(); ++c) {
        int32_t cell = InsertEntry(row, kCell, static_cast<int32_t>(c), EntryAt(cells, c));
        const ItemRecord* cell_elements = EntryAt(row_elements, c);
        size_t column_attributes = Entries(EntryAt(root.At(6), c)).size();
        for (size_t e = 0; e < column_attributes; ++e)
          InsertEntry(cell, kCellElementData, static_cast<int32_t>(e), EntryAt(cell_elements, e));
      }
    }

    int32_t m = Tree.GetNextItem(r);
    k = 0;
    for (const ItemRecord& e : Entries(root.At(8))) InsertEntry(m, kMerge, k++, &e);
  }
  SelectAfterLoad();
}

Bytes ItemDataEditor::PackCursorSet() const {
  std::vector<Bytes> entries;
  int32_t g = Tree.GetNextItem(0);
  for (int32_t c = Tree.GetNextSubItemCount(g) > 0 && Tree.Valid(g) ? g + 1 : -1; c != -1; c = Tree.GetNextItem(c)) {
    ItemRecord r = ItemRecordOf(c);
    int32_t id = r.GetInt(0);
    entries.push_back(id != -1 ? Int32Bytes(id) : r.GetBin(1));
  }
  return WriteCursorSet(CursorSetKind, entries);
}

void ItemDataEditor::buildCursorSet(std::span<const uint8_t> bytes) {
  ResetTree(15);
  CursorSet set = ReadCursorSet(bytes);
  CursorSetKind = set.kind != 0 ? set.kind : DefaultCursorKind();
  std::vector<CursorSlot> slots = CursorSlotNames(CursorSetKind);
  if (set.entries.size() < slots.size()) set.entries.resize(slots.size());
  int32_t g = Tree.GetNextItem(0);
  for (size_t k = 0; k < set.entries.size(); ++k) {
    const Bytes& entry = set.entries[k];
    ItemRecord record;
    record.Append(4);
    if (entry.size() < 5) {
      record.SetInt(0, Int32FromPrefix(entry));
      record.SetBin(1, {});
    } else {
      record.SetInt(0, -1);
      record.SetBin(1, entry);
    }
    bool named = k < slots.size();
    record.SetText(2, EngineText(named ? slots[k].name : u"类型不匹配"));
    record.SetText(3, EngineText(named ? slots[k].description : u"类型不匹配"));
    int32_t item = InsertEntry(g, kItem, static_cast<int32_t>(k), &record);
    InsertEntry(item, kElementDataTable, 0, nullptr);
    InsertEntry(item, kColumnAttributeTable, 1, nullptr);
  }
  SelectAfterLoad();
}

Bytes ItemDataEditor::PackElementData() const {
  int32_t count = ItemRecordOf(0).GetInt(0);
  ItemRecord root;
  if (count > 0) {
    root.Append(10);
    root.members[9] = ItemRecord{};
    root.members[9].Append(2);
    root.members[9].SetInt(0, count);
  } else {
    root.Append(2);
  }
  int32_t t = 0;
  for (int32_t c = Tree.GetNextSubItemCount(0) > 0 ? 1 : -1; c != -1; c = Tree.GetNextItem(c), ++t)
    AppendEntry(root.members[0], ItemRecordOf(c));
  int32_t g = Tree.GetNextItem(0);
  int32_t x = g != -1 && Tree.Valid(g + 3) ? g + 3 : -1;
  for (int32_t i = 0; i < t; ++i) {
    AppendEntry(root.members[1], x != -1 ? ItemRecordOf(x) : ItemRecord{});
    if (x != -1) x = Tree.GetNextItem(x);
  }
  return PackRecord(root);
}

void ItemDataEditor::LoadElementData(std::span<const uint8_t> bytes) {
  ResetTree(0);
  int32_t g = Tree.GetNextItem(0);
  int32_t holder = InsertTreeItem(g, kItem, Tree.GetNextSubItemCount(g), 0, nullptr);
  InsertTreeItem(holder, kElementDataTable, 0, 0, nullptr);
  InsertTreeItem(holder, kColumnAttributeTable, 1, 0, nullptr);
  ItemRecord root = RecordFromBytes(bytes);
  if (root.MemberCount() == 2 || root.MemberCount() == 10) {
    const ItemRecord* counts = root.At(9);
    Tree.SetElemText(0, kRecordSlot, PackRecord(OneInt(counts ? counts->GetInt(0) : 0)));
    RefreshItemTitle(0);
    int32_t k = 0;
    for (const ItemRecord& e : Entries(root.At(0))) InsertEntry(0, kElementAttribute, k++, &e);
    int32_t p = Tree.GetNextItem(0) + 2;
    k = 0;
    for (const ItemRecord& e : Entries(root.At(1))) InsertEntry(p, kElementData, k++, &e);
  }
  SelectAfterLoad();
}

Bytes ItemDataEditor::PackIntArray() const {
  std::vector<int32_t> values;
  int32_t g = Tree.GetNextItem(0);
  for (int32_t c = Tree.Valid(g) && Tree.GetNextSubItemCount(g) > 0 ? g + 1 : -1; c != -1; c = Tree.GetNextItem(c)) {
    ItemRecord r = ItemRecordOf(c);
    values.push_back(r.MemberCount() == 1 ? r.GetInt(0) : 0);
  }
  return WriteIntArray(values);
}

void ItemDataEditor::LoadIntArray(std::span<const uint8_t> bytes) {
  ResetTree(15);
  int32_t g = Tree.GetNextItem(0);
  int32_t k = 0;
  for (int32_t value : ReadIntArray(bytes)) {
    ItemRecord record = OneInt(value);
    int32_t item = InsertEntry(g, kItem, k++, &record);
    InsertEntry(item, kElementDataTable, 0, nullptr);
    InsertEntry(item, kColumnAttributeTable, 1, nullptr);
  }
  SelectAfterLoad();
}

Bytes ItemDataEditor::PackAttributeTable() const {
  ItemRecord root;
  int32_t g = Tree.GetNextItem(0);
  for (int32_t c = Tree.Valid(g) && Tree.GetNextSubItemCount(g) > 0 ? g + 1 : -1; c != -1; c = Tree.GetNextItem(c)) {
    ItemRecord item = ItemRecordOf(c);
    int32_t t = item.GetInt(0);
    ItemRecord& attribute = root.Append();
    attribute = ItemRecord{};
    attribute.Append(2);
    attribute.SetInt(0, t);
    switch (t) {
      case 0: attribute.SetInt(1, item.GetInt(1)); break;
      case 1: attribute.SetBool(1, item.GetInt(2)); break;
      case 2: attribute.SetText(1, item.GetText(3)); break;
      default:
        // Only the data types 3 to 6 have a value member; any other type carries no bytes.
        attribute.SetBin(1, t >= 3 && t <= 6 ? item.GetBin(t + 1) : Bytes());
        break;
    }
  }
  return PackRecord(root);
}

void ItemDataEditor::LoadAttributeTable(std::span<const uint8_t> bytes) {
  ResetTree(15);
  ItemRecord root = RecordFromBytes(bytes);
  int32_t g = Tree.GetNextItem(0);
  int32_t k = 0;
  for (const ItemRecord& attribute : root.members) {
    int32_t t = attribute.GetInt(0);
    ItemRecord record;
    record.Append(8);
    record.SetInt(0, t);
    // A data type outside 0..6 keeps only its type; its value has no member to go to.
    switch (t) {
      case 0: record.SetInt(1, attribute.GetInt(1)); break;
      case 1: record.SetBool(2, attribute.GetInt(1)); break;
      case 2: record.SetText(3, attribute.GetText(1)); break;
      case 3: case 4: case 5: case 6: record.SetBin(t + 1, attribute.GetBin(1)); break;
      default: break;
    }
    int32_t item = InsertEntry(g, kItem, k++, &record);
    InsertEntry(item, kElementDataTable, 0, nullptr);
    InsertEntry(item, kColumnAttributeTable, 1, nullptr);
  }
  SelectAfterLoad();
}

}  // namespace lumo::itemdata
