// The item tree and its conversions to and from the packed forms of item data, cursor sets,
// element sets, integer arrays and attribute tables.
#include <algorithm>
#include <optional>
#include <string>

#include "itemdata/cursor_set.h"
#include "itemdata/int_array.h"
#include "itemdata/item_data_editor.h"

namespace lumo::itemdata {
namespace {

EngineRecord OneInt(int32_t value) {
  EngineRecord r;
  r.Append();
  r.SetInt(0, value);
  return r;
}

// The entries of a list, taken out of a loaded record last first: each entry's packed bytes, or
// none where the list holds no record. Every member handle asked for dies with its entry, so a
// value of any length is read with a handful of live engine handles.
using PackedEntries = std::vector<std::optional<Bytes>>;

template <class Take>
auto TakeEach(RecordRef list, Take take) {
  std::vector<decltype(take(RecordRef()))> taken(static_cast<size_t>(std::max(list.MemberCount(), 0)));
  for (int32_t i = static_cast<int32_t>(taken.size()) - 1; i >= 0; --i) {
    taken[static_cast<size_t>(i)] = take(list.Nested(i));
    list.Remove(i, 1);
  }
  return taken;
}

std::optional<Bytes> TakeEntry(RecordRef entry) { return entry ? std::optional<Bytes>(entry.Pack()) : std::nullopt; }
PackedEntries TakeEntries(RecordRef list) { return TakeEach(list, TakeEntry); }
std::vector<PackedEntries> TakeLists(RecordRef list) { return TakeEach(list, TakeEntries); }

// Entry `index` of a taken list; null past its end.
template <class T>
T* EntryAt(std::vector<T>& list, size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}
// Moves the bytes of entry `index` out of a taken list (each entry is inserted once); empty where
// the list holds no record.
Bytes TakePacked(PackedEntries* list, size_t index) {
  if (!list || index >= list->size() || !(*list)[index]) return {};
  return std::move(*(*list)[index]);
}
Bytes TakePacked(PackedEntries& list, size_t index) { return TakePacked(&list, index); }

// A member of a record under construction that becomes a list when its first entry is appended;
// until then it stays an empty member and the engine is asked for no handle.
struct ListSlot {
  RecordRef parent;
  int32_t index = 0;
  RecordRef list;
};

// Builds the lists of a packed value in place through member handles. When the engine refuses a
// member or a handle (too many members or handles), the build is marked failed, so a value with
// entries silently missing is never answered.
class ListBuilder {
 public:
  bool ok() const { return ok_; }

  // Appends an entry holding the record bytes; no bytes leave it an empty record.
  void AppendEntry(ListSlot& slot, std::span<const uint8_t> record_bytes) {
    RecordRef entry = NewMember(slot);
    // An entry whose bytes do not load stays empty, as the stored list had it.
    if (entry) static_cast<void>(entry.Load(record_bytes));
  }

  // Appends a list (an empty member) and answers its slot.
  ListSlot AppendList(ListSlot& slot) {
    if (!Open(slot)) return {};
    int32_t index = slot.list.Append();
    if (index < 0) ok_ = false;
    return {ok_ ? slot.list : RecordRef(), index, RecordRef()};
  }

  void Fail() { ok_ = false; }

 private:
  bool Open(ListSlot& slot) {
    if (!ok_) return false;
    if (!slot.list) slot.list = slot.parent.Member(slot.index);
    if (!slot.list) ok_ = false;
    return ok_;
  }

  RecordRef NewMember(ListSlot& slot) {
    if (!Open(slot)) return {};
    int32_t index = slot.list.Append();
    RecordRef member = index >= 0 ? slot.list.Member(index) : RecordRef();
    if (!member) ok_ = false;
    return member;
  }

  bool ok_ = true;
};

}  // namespace

Bytes ItemDataEditor::ItemRecordBytes(int32_t item) const { return Tree.Record(item); }

void ItemDataEditor::SetItemRecordBytes(int32_t item, std::span<const uint8_t> bytes) {
  TreeItem* it = Tree.Item(item);
  if (!it) return;
  it->record.assign(bytes.begin(), bytes.end());
  RefreshItemTitle(item);
}

ItemDataEditor::Summary ItemDataEditor::ItemSummary(int32_t item) const {
  const TreeItem* it = Tree.Item(item);
  return it ? it->summary : Summary();
}

void ItemDataEditor::StoreRowsOfCurrentItem() {
  if (TreeItem* it = Tree.Item(CurrentItem)) it->record = RecordFromRows(CurrentItem, it->type, Rows);
}

void ItemDataEditor::RefreshItemTitle(int32_t item) {
  if (item == -1) {
    item = CurrentItem;
    StoreRowsOfCurrentItem();
  }
  if (!Tree.Valid(item)) return;
  const Bytes& bytes = Tree.Record(item);
  // An item without record bytes reads as a record without members; no engine record is made.
  std::optional<EngineRecord> record;
  if (!bytes.empty()) record.emplace(RecordFromBytes(bytes));
  const RecordRef view = record ? RecordRef(*record) : RecordRef();
  std::string name = TypeNameOfItem(view, ItemTypeOfItem(item), item);
  Summary summary;
  DefaultItemText(record ? &view : nullptr, name, summary.icon, summary.title, summary.known);
  Tree.Item(item)->summary = std::move(summary);
}

int32_t ItemDataEditor::InsertTreeItem(int32_t parent, int32_t type_id, int32_t number, int32_t size,
                                       const Bytes* record) {
  return InsertItem(parent, type_id, number, size, record ? *record : Bytes());
}

int32_t ItemDataEditor::InsertItem(int32_t parent, int32_t type_id, int32_t number, int32_t size, Bytes record) {
  TreeItem values;
  values.type = type_id;
  values.height = size;
  values.number = number;
  if (parent >= 0) values.title.assign(static_cast<size_t>(std::max(TitleIndent, 0)), ' ');
  values.title += std::to_string(number);
  values.title += '.';
  if (type_id >= 10000 && type_id <= 140000) values.title += ItemTypeTitles[TypeSlot(type_id)];
  values.record = std::move(record);
  int32_t item = Tree.Insert(parent, TreePlace::kLastChild, std::move(values));
  RefreshItemTitle(item);
  return item;
}

int32_t ItemDataEditor::InsertEntry(int32_t parent, int32_t type_id, int32_t number, const Bytes* packed) {
  return InsertTreeItem(parent, type_id, number, ItemTypeSizes[TypeSlot(type_id)], packed);
}

int32_t ItemDataEditor::InsertEntry(int32_t parent, int32_t type_id, int32_t number, Bytes&& packed) {
  return InsertItem(parent, type_id, number, ItemTypeSizes[TypeSlot(type_id)], std::move(packed));
}

int32_t ItemDataEditor::InsertEntry(int32_t parent, int32_t type_id, int32_t number, const RecordRef& record) {
  return InsertEntry(parent, type_id, number, record.Pack());
}

void ItemDataEditor::SelectTreeItem(int32_t item) {
  if (item == CurrentItem) return;
  StoreRowsOfCurrentItem();
  CurrentItem = Tree.Valid(item) ? item : -1;
  Rows.clear();
  if (CurrentItem >= 0) DescribeTypeMembers(CurrentItem, ItemTypeOfItem(CurrentItem), ItemRecordBytes(CurrentItem), Rows);
}

void ItemDataEditor::ResetTree(int32_t property23) {
  TitleIndent = 0;
  TreeProperty23 = property23;
  Tree.Clear();
  CurrentItem = -1;
  Rows.clear();
  int32_t number = 0;
  for (int32_t group : {kAttributeTable, kItemTable, kRowTable, kMergeTable})
    InsertTreeItem(-1, group, number++, ItemTypeSizes[TypeSlot(group)], nullptr);
}

void ItemDataEditor::SelectAfterLoad() { SelectTreeItem(ItemTypeSizes[TypeSlot(kAttributeTable)] > 0 ? 0 : 1); }

Bytes ItemDataEditor::RecordFromRows(int32_t item, int32_t type_id, const std::vector<ParamRow>& rows) const {
  if (!Tree.Valid(item)) return {};
  switch (type_id) {
    case kElementAttribute: case kItem: case kElementData: case kColumnElementAttribute: case kRow:
    case kCell: case kCellElementData: case kAttributeTable: case kColumnAttributeTable: case kMerge: break;
    default: return {};
  }
  EngineRecord record;
  record.Append(rows.empty() ? 1 : static_cast<int32_t>(rows.size()));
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
  StoreRowsOfCurrentItem();
  for (int32_t item = 0; item < Tree.Count(); ++item) {
    int32_t type = ItemTypeOfItem(item);
    bool holds_values = (type >= kElementAttribute && type <= kCellElementData) || type == kMerge;
    if (!holds_values || !Tree.Record(item).empty()) continue;
    // Default records store each member by its kind's storage group, as edited records do.
    std::vector<ParamRow> defaults;
    DescribeTypeMembers(item, type, {}, defaults);
    Tree.Item(item)->record = RecordFromRows(item, type, defaults);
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
  EngineRecord root;
  ListBuilder build;
  if (root.Append(10) < 0) return {};
  root.SetInt(0, DataKindCode);
  RecordRef counts = root.Member(9);
  if (counts.Append(2) < 0) return {};
  auto records_of_children = [&](int32_t holder, ListSlot& list) {
    for (int32_t c = Tree.FirstChild(holder); c != -1; c = Tree.NextSibling(c))
      build.AppendEntry(list, Tree.Record(c));
  };
  // `count` entries from the holder's children; past its last child the entries are empty records.
  auto first_children = [&](int32_t holder, int32_t count, ListSlot list) {
    int32_t x = Tree.FirstChild(holder);
    for (int32_t i = 0; i < count; ++i) {
      build.AppendEntry(list, Tree.Record(x));
      x = Tree.NextSibling(x);
    }
  };
  // Member 0 of an item's record as int32. The count records of the items mostly hold the same
  // bytes, so the value of the bytes read last is kept.
  Bytes last_bytes;
  int32_t last_value = 0;
  bool read_once = false;
  auto first_int = [&](int32_t item) {
    const Bytes& bytes = Tree.Record(item);
    if (!read_once || bytes != last_bytes) {
      last_value = RecordFromBytes(bytes).GetInt(0);
      last_bytes = bytes;
      read_once = true;
    }
    return last_value;
  };
  ListSlot items{root, 1}, rows{root, 2}, cells{root, 3}, top_attributes{root, 4}, element_data{root, 5},
      column_attributes{root, 6}, cell_elements{root, 7}, merges{root, 8};

  int32_t top_elements = Tree.ChildCount(0);
  counts.SetInt(1, first_int(0));
  records_of_children(0, top_attributes);

  // An item's first child is its element data table, the next one its column attribute table.
  int32_t g = Tree.NextSibling(0);
  int32_t n = Tree.ChildCount(g);
  int32_t k = 1;
  for (int32_t i = Tree.FirstChild(g); i != -1; i = Tree.NextSibling(i), ++k) {
    build.AppendEntry(items, Tree.Record(i));
    int32_t data_table = Tree.FirstChild(i);
    if (top_elements > 0) first_children(data_table, top_elements, build.AppendList(element_data));
    ListSlot columns = build.AppendList(column_attributes);
    int32_t h = Tree.NextSibling(data_table);
    if (counts.Append() < 0) build.Fail();
    counts.SetInt(k + 1, first_int(h));
    records_of_children(h, columns);
  }

  int32_t r = Tree.NextSibling(g);
  for (int32_t w = Tree.FirstChild(r); w != -1; w = Tree.NextSibling(w)) {
    build.AppendEntry(rows, Tree.Record(w));
    first_children(w, n, build.AppendList(cells));
    ListSlot row_elements = build.AppendList(cell_elements);
    int32_t cell = Tree.FirstChild(w);
    for (int32_t c = 0; c < n; ++c) {
      ListSlot cell_list = build.AppendList(row_elements);
      records_of_children(cell, cell_list);
      cell = Tree.NextSibling(cell);
    }
  }
  records_of_children(Tree.NextSibling(r), merges);
  return build.ok() ? root.Pack() : Bytes();
}

void ItemDataEditor::LoadGenericItemData(std::span<const uint8_t> bytes) {
  ResetTree(15);
  EngineRecord root = RecordFromBytes(bytes);
  bool accepted = root.MemberCount() > 0;
  if (accepted) {
    if (DataKindCode == 0) DataKindCode = root.GetInt(0);
    // The drop-down list editor takes the items of any kind (it reads list items).
    if (root.GetInt(0) != DataKindCode && DataKindCode != 900) accepted = false;
  }
  if (accepted) {
    // Absent lists and counts read as none: a member that is not a record gives no entries.
    const RecordRef counts = root.Nested(9);
    PackedEntries items = TakeEntries(root.Nested(1)), rows = TakeEntries(root.Nested(2)),
                        top_attributes = TakeEntries(root.Nested(4)), merges = TakeEntries(root.Nested(8));
    std::vector<PackedEntries> cells = TakeLists(root.Nested(3)), element_data = TakeLists(root.Nested(5)),
                                     column_attributes = TakeLists(root.Nested(6));
    auto cell_elements = TakeEach(root.Nested(7), TakeLists);

    Tree.Item(0)->record = OneInt(counts.GetInt(1)).Pack();
    RefreshItemTitle(0);
    for (size_t k = 0; k < top_attributes.size(); ++k)
      InsertEntry(0, kElementAttribute, static_cast<int32_t>(k), TakePacked(top_attributes, k));

    // Most items have no element attributes of their own: their count record is packed once.
    const Bytes no_attributes = OneInt(0).Pack();
    int32_t g = Tree.NextSibling(0);
    for (size_t i = 0; i < items.size(); ++i) {
      int32_t item = InsertEntry(g, kItem, static_cast<int32_t>(i), TakePacked(items, i));
      int32_t data_table = InsertEntry(item, kElementDataTable, 0, nullptr);
      if (PackedEntries* data = EntryAt(element_data, i))
        for (size_t j = 0; j < data->size(); ++j)
          InsertEntry(data_table, kElementData, static_cast<int32_t>(j), TakePacked(data, j));
      const int32_t attribute_count = counts.GetInt(static_cast<int32_t>(i) + 2);
      int32_t columns = attribute_count == 0 ? InsertEntry(item, kColumnAttributeTable, 1, &no_attributes)
                                             : InsertEntry(item, kColumnAttributeTable, 1, OneInt(attribute_count));
      if (PackedEntries* attributes = EntryAt(column_attributes, i))
        for (size_t j = 0; j < attributes->size(); ++j)
          InsertEntry(columns, kColumnElementAttribute, static_cast<int32_t>(j), TakePacked(attributes, j));
    }

    int32_t r = Tree.NextSibling(g);
    for (size_t w = 0; w < rows.size(); ++w) {
      int32_t row = InsertEntry(r, kRow, static_cast<int32_t>(w), TakePacked(rows, w));
      PackedEntries* row_cells = EntryAt(cells, w);
      auto* row_elements = EntryAt(cell_elements, w);
      for (size_t c = 0; c < items.size(); ++c) {
        int32_t cell = InsertEntry(row, kCell, static_cast<int32_t>(c), TakePacked(row_cells, c));
        PackedEntries* elements = row_elements ? EntryAt(*row_elements, c) : nullptr;
        const PackedEntries* attributes = EntryAt(column_attributes, c);
        for (size_t e = 0; attributes && e < attributes->size(); ++e)
          InsertEntry(cell, kCellElementData, static_cast<int32_t>(e), TakePacked(elements, e));
      }
    }

    int32_t m = Tree.NextSibling(r);
    for (size_t k = 0; k < merges.size(); ++k) InsertEntry(m, kMerge, static_cast<int32_t>(k), TakePacked(merges, k));
  }
  SelectAfterLoad();
}

Bytes ItemDataEditor::PackCursorSet() const {
  std::vector<Bytes> entries;
  int32_t g = Tree.NextSibling(0);
  for (int32_t c = Tree.FirstChild(g); c != -1; c = Tree.NextSibling(c)) {
    EngineRecord r = ItemRecordOf(c);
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
  int32_t g = Tree.NextSibling(0);
  for (size_t k = 0; k < set.entries.size(); ++k) {
    const Bytes& entry = set.entries[k];
    EngineRecord record;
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
    int32_t item = InsertEntry(g, kItem, static_cast<int32_t>(k), record);
    InsertEntry(item, kElementDataTable, 0, nullptr);
    InsertEntry(item, kColumnAttributeTable, 1, nullptr);
  }
  SelectAfterLoad();
}

Bytes ItemDataEditor::PackElementData() const {
  int32_t count = ItemRecordOf(0).GetInt(0);
  EngineRecord root;
  ListBuilder build;
  if (count > 0) {
    if (root.Append(10) < 0) return {};
    RecordRef counts = root.Member(9);
    if (counts.Append(2) < 0) return {};
    counts.SetInt(0, count);
  } else if (root.Append(2) < 0) {
    return {};
  }
  ListSlot attributes{root, 0}, data{root, 1};
  int32_t t = 0;
  for (int32_t c = Tree.FirstChild(0); c != -1; c = Tree.NextSibling(c), ++t)
    build.AppendEntry(attributes, Tree.Record(c));
  // The element data are the children of the holder item's element data table.
  int32_t x = Tree.FirstChild(Tree.FirstChild(Tree.FirstChild(Tree.NextSibling(0))));
  for (int32_t i = 0; i < t; ++i) {
    build.AppendEntry(data, Tree.Record(x));
    x = Tree.NextSibling(x);
  }
  return build.ok() ? root.Pack() : Bytes();
}

void ItemDataEditor::LoadElementData(std::span<const uint8_t> bytes) {
  ResetTree(0);
  int32_t g = Tree.NextSibling(0);
  int32_t holder = InsertTreeItem(g, kItem, Tree.ChildCount(g), 0, nullptr);
  InsertTreeItem(holder, kElementDataTable, 0, 0, nullptr);
  InsertTreeItem(holder, kColumnAttributeTable, 1, 0, nullptr);
  EngineRecord root = RecordFromBytes(bytes);
  if (root.MemberCount() == 2 || root.MemberCount() == 10) {
    Tree.Item(0)->record = OneInt(root.Nested(9).GetInt(0)).Pack();
    RefreshItemTitle(0);
    PackedEntries attributes = TakeEntries(root.Nested(0)), data = TakeEntries(root.Nested(1));
    for (size_t k = 0; k < attributes.size(); ++k)
      InsertEntry(0, kElementAttribute, static_cast<int32_t>(k), TakePacked(attributes, k));
    int32_t p = Tree.NextSibling(0) + 2;
    for (size_t k = 0; k < data.size(); ++k) InsertEntry(p, kElementData, static_cast<int32_t>(k), TakePacked(data, k));
  }
  SelectAfterLoad();
}

Bytes ItemDataEditor::PackIntArray() const {
  std::vector<int32_t> values;
  int32_t g = Tree.NextSibling(0);
  for (int32_t c = Tree.FirstChild(g); c != -1; c = Tree.NextSibling(c)) {
    EngineRecord r = ItemRecordOf(c);
    values.push_back(r.MemberCount() == 1 ? r.GetInt(0) : 0);
  }
  return WriteIntArray(values);
}

void ItemDataEditor::LoadIntArray(std::span<const uint8_t> bytes) {
  ResetTree(15);
  int32_t g = Tree.NextSibling(0);
  int32_t k = 0;
  EngineRecord record = OneInt(0);
  for (int32_t value : ReadIntArray(bytes)) {
    record.SetInt(0, value);
    int32_t item = InsertEntry(g, kItem, k++, record);
    InsertEntry(item, kElementDataTable, 0, nullptr);
    InsertEntry(item, kColumnAttributeTable, 1, nullptr);
  }
  SelectAfterLoad();
}

Bytes ItemDataEditor::PackAttributeTable() const {
  EngineRecord root;
  int32_t g = Tree.NextSibling(0);
  for (int32_t c = Tree.FirstChild(g); c != -1; c = Tree.NextSibling(c)) {
    EngineRecord item = ItemRecordOf(c);
    int32_t t = item.GetInt(0);
    int32_t at = root.Append();
    RecordRef attribute = at >= 0 ? root.Member(at) : RecordRef();
    if (!attribute || attribute.Append(2) < 0) return {};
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
  return root.Pack();
}

void ItemDataEditor::LoadAttributeTable(std::span<const uint8_t> bytes) {
  ResetTree(15);
  const PackedEntries attributes = TakeEntries(RecordFromBytes(bytes));
  int32_t g = Tree.NextSibling(0);
  for (size_t k = 0; k < attributes.size(); ++k) {
    const EngineRecord attribute = RecordFromBytes(attributes[k] ? *attributes[k] : Bytes());
    int32_t t = attribute.GetInt(0);
    EngineRecord record;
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
    int32_t item = InsertEntry(g, kItem, static_cast<int32_t>(k), record);
    InsertEntry(item, kElementDataTable, 0, nullptr);
    InsertEntry(item, kColumnAttributeTable, 1, nullptr);
  }
  SelectAfterLoad();
}

}  // namespace lumo::itemdata
