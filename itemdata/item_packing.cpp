// The item tree and its conversions to and from the packed forms of item data, cursor sets,
// element sets, integer arrays and attribute tables.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/abi/control_kinds.h"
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

// The entries of a list, taken out of a loaded record last first, each as `take` reads it. Every
// member handle asked for dies with its entry, so a value of any length is read with a handful of
// live engine handles.
using TakenEntries = std::vector<TakenEntry>;

template <class Take>
auto TakeEach(RecordRef list, Take take) {
  std::vector<decltype(take(RecordRef()))> taken(static_cast<size_t>(std::max(list.MemberCount(), 0)));
  for (int32_t i = static_cast<int32_t>(taken.size()) - 1; i >= 0; --i) {
    taken[static_cast<size_t>(i)] = take(list.Nested(i));
    list.Remove(i, 1);
  }
  return taken;
}

// The entry's packed bytes, without its summary.
TakenEntry TakeEntry(RecordRef entry) { return entry ? TakenEntry{entry.Pack(), std::nullopt} : TakenEntry(); }
TakenEntries TakeEntries(RecordRef list) { return TakeEach(list, TakeEntry); }
std::vector<TakenEntries> TakeLists(RecordRef list) { return TakeEach(list, TakeEntries); }

// Entry `index` of a taken list; null past its end.
template <class T>
T* EntryAt(std::vector<T>& list, size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}
// Moves entry `index` out of a taken list (each entry is inserted once); no bytes past its end.
TakenEntry TakeAt(TakenEntries* list, size_t index) {
  if (!list || index >= list->size()) return {};
  return std::move((*list)[index]);
}
TakenEntry TakeAt(TakenEntries& list, size_t index) { return TakeAt(&list, index); }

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

ItemDataEditor::Summary ItemDataEditor::ItemSummary(int32_t item) const {
  const TreeItem* it = Tree.Item(item);
  return it ? it->summary : Summary();
}

int32_t ItemDataEditor::InsertEntry(int32_t parent, int32_t type_id, int32_t number, Bytes packed) {
  return InsertTreeItem(parent, 1, type_id, number, 0, HeightOfItemType(type_id), 2, RecordRef(), std::move(packed), 0);
}

int32_t ItemDataEditor::InsertEntry(int32_t parent, int32_t type_id, int32_t number, const RecordRef& record) {
  return InsertEntry(parent, type_id, number, record.Pack());
}

int32_t ItemDataEditor::InsertEntry(int32_t parent, int32_t type_id, int32_t number, TakenEntry entry) {
  Bytes packed = entry.packed ? std::move(*entry.packed) : Bytes();
  if (!entry.summary) return InsertEntry(parent, type_id, number, std::move(packed));
  const int32_t item = PlaceTreeItem(parent, 1, type_id, number, 0, HeightOfItemType(type_id));
  TreeItem* it = Tree.Item(item);
  it->record = std::move(packed);
  it->summary = std::move(*entry.summary);
  Notify(item, kPartRecord | kPartNumber | kPartSummary);
  return item;
}

void ItemDataEditor::ResetTree(int32_t property23, int32_t indent) {
  TitleIndent = indent;
  TreeProperty23 = property23;
  RemoveTreeItem(-1, 1);
  currentItem = -1;
  currentItemType = 0;
  ClearRows();
  int32_t number = 0;
  for (int32_t group : {kAttributeTable, kItemTable, kRowTable, kMergeTable})
    InsertTreeItem(-1, 1, group, number++, 0, HeightOfItemType(group), 0, RecordRef(), Bytes(), 0);
}

void ItemDataEditor::SelectAfterLoad() { SelectTreeItem(HeightOfItemType(kAttributeTable) > 0 ? 0 : 1); }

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

ReadFailure ItemDataEditor::LoadGenericItemData(std::span<const uint8_t> bytes) {
  ResetTree(15, 0);
  // Bytes that do not load leave the record empty, which shows no items.
  EngineRecord root;
  const bool loaded = root.Load(bytes);
  bool accepted = root.MemberCount() > 0;
  if (accepted) {
    if (DataKindCode == 0) DataKindCode = root.GetInt(0);
    // The drop-down list editor takes the items of any kind (it reads list items).
    if (root.GetInt(0) != DataKindCode && DataKindCode != engine::kKindDropList) accepted = false;
  }
  const ReadFailure failure = CheckGenericRecord(bytes, loaded, root);
  if (accepted) {
    // Each record is read once: entries whose summary follows from their record alone get it as
    // they are packed; element data, whose summary follows from their attribute, get it once placed.
    auto summed = [this](int32_t type_id) {
      return [this, type_id](RecordRef entry) {
        TakenEntry taken = TakeEntry(entry);
        if (taken.packed && !taken.packed->empty()) taken.summary = SummaryOf(&entry, type_id, -1);
        return taken;
      };
    };
    auto summed_lists = [&summed](int32_t type_id) {
      return [take = summed(type_id)](RecordRef list) { return TakeEach(list, take); };
    };
    // Absent lists and counts read as none: a member that is not a record gives no entries.
    const RecordRef counts = root.Nested(9);
    TakenEntries items = TakeEach(root.Nested(1), summed(kItem)), rows = TakeEach(root.Nested(2), summed(kRow)),
                 top_attributes = TakeEach(root.Nested(4), summed(kElementAttribute)),
                 merges = TakeEach(root.Nested(8), summed(kMerge));
    std::vector<TakenEntries> cells = TakeEach(root.Nested(3), summed_lists(kCell)),
                              element_data = TakeLists(root.Nested(5)),
                              column_attributes = TakeEach(root.Nested(6), summed_lists(kColumnElementAttribute));
    auto cell_elements = TakeEach(root.Nested(7), TakeLists);

    SetItemRecord(0, OneInt(counts.GetInt(1)).Pack(), 0);
    for (size_t k = 0; k < top_attributes.size(); ++k)
      InsertEntry(0, kElementAttribute, static_cast<int32_t>(k), TakeAt(top_attributes, k));

    // The count records of the items' column attribute tables mostly hold the same count: each
    // count is packed and summed up once for a run of items.
    std::optional<int32_t> last_count;
    TakenEntry count_entry;
    auto column_table_entry = [&](int32_t count) {
      if (count != last_count) {
        const EngineRecord record = OneInt(count);
        count_entry = {record.Pack(), std::nullopt};
        if (!count_entry.packed->empty()) count_entry.summary = SummaryOf(&record, kColumnAttributeTable, -1);
        last_count = count;
      }
      return count_entry;
    };
    int32_t g = Tree.NextSibling(0);
    for (size_t i = 0; i < items.size(); ++i) {
      int32_t item = InsertEntry(g, kItem, static_cast<int32_t>(i), TakeAt(items, i));
      int32_t data_table = InsertEntry(item, kElementDataTable, 0, Bytes());
      if (TakenEntries* data = EntryAt(element_data, i))
        for (size_t j = 0; j < data->size(); ++j)
          InsertEntry(data_table, kElementData, static_cast<int32_t>(j), TakeAt(data, j));
      int32_t columns = InsertEntry(item, kColumnAttributeTable, 1,
                                    column_table_entry(counts.GetInt(static_cast<int32_t>(i) + 2)));
      if (TakenEntries* attributes = EntryAt(column_attributes, i))
        for (size_t j = 0; j < attributes->size(); ++j)
          InsertEntry(columns, kColumnElementAttribute, static_cast<int32_t>(j), TakeAt(attributes, j));
    }

    int32_t r = Tree.NextSibling(g);
    for (size_t w = 0; w < rows.size(); ++w) {
      int32_t row = InsertEntry(r, kRow, static_cast<int32_t>(w), TakeAt(rows, w));
      TakenEntries* row_cells = EntryAt(cells, w);
      auto* row_elements = EntryAt(cell_elements, w);
      for (size_t c = 0; c < items.size(); ++c) {
        int32_t cell = InsertEntry(row, kCell, static_cast<int32_t>(c), TakeAt(row_cells, c));
        TakenEntries* elements = row_elements ? EntryAt(*row_elements, c) : nullptr;
        const TakenEntries* attributes = EntryAt(column_attributes, c);
        for (size_t e = 0; attributes && e < attributes->size(); ++e)
          InsertEntry(cell, kCellElementData, static_cast<int32_t>(e), TakeAt(elements, e));
      }
    }

    int32_t m = Tree.NextSibling(r);
    for (size_t k = 0; k < merges.size(); ++k) InsertEntry(m, kMerge, static_cast<int32_t>(k), TakeAt(merges, k));
  }
  SelectAfterLoad();
  return failure;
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
  ResetTree(15, 0);
  // A damaged blob is shown with what could be read of it; CheckItemData reports the damage.
  CursorSet set = ReadCursorSet(bytes).value;
  CursorSetKind = set.kind != 0 ? set.kind : DefaultCursorKind();
  std::vector<CursorSlot> slots = CursorSlotNames(CursorSetKind);
  if (set.entries.size() < slots.size()) set.entries.resize(slots.size());
  int32_t g = Tree.NextSibling(0);
  for (size_t k = 0; k < set.entries.size(); ++k) {
    const Bytes& entry = set.entries[k];
    EngineRecord record;
    record.Append(4);
    if (entry.size() < 5) {
      // A standard id of -1 reads as a cursor file with no bytes, and packs as an empty entry.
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
    InsertEntry(item, kElementDataTable, 0, Bytes());
    InsertEntry(item, kColumnAttributeTable, 1, Bytes());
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
  ResetTree(0, 5);
  int32_t g = Tree.NextSibling(0);
  int32_t holder = InsertEntry(g, kItem, Tree.ChildCount(g), Bytes());
  InsertEntry(holder, kElementDataTable, 0, Bytes());
  InsertEntry(holder, kColumnAttributeTable, 1, Bytes());
  EngineRecord root = RecordFromBytes(bytes);
  if (root.MemberCount() == 2 || root.MemberCount() == 10) {
    SetItemRecord(0, OneInt(root.Nested(9).GetInt(0)).Pack(), 0);
    TakenEntries attributes = TakeEntries(root.Nested(0)), data = TakeEntries(root.Nested(1));
    for (size_t k = 0; k < attributes.size(); ++k)
      InsertEntry(0, kElementAttribute, static_cast<int32_t>(k), TakeAt(attributes, k));
    int32_t p = Tree.NextSibling(0) + 2;
    for (size_t k = 0; k < data.size(); ++k) InsertEntry(p, kElementData, static_cast<int32_t>(k), TakeAt(data, k));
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
  ResetTree(15, 0);
  int32_t g = Tree.NextSibling(0);
  int32_t k = 0;
  EngineRecord record = OneInt(0);
  // Trailing bytes that make no whole value are left out; CheckItemData reports them.
  for (int32_t value : ReadIntArray(bytes).value) {
    record.SetInt(0, value);
    int32_t item = InsertEntry(g, kItem, k++, record);
    InsertEntry(item, kElementDataTable, 0, Bytes());
    InsertEntry(item, kColumnAttributeTable, 1, Bytes());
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
  ResetTree(15, 0);
  const TakenEntries attributes = TakeEntries(RecordFromBytes(bytes));
  int32_t g = Tree.NextSibling(0);
  for (size_t k = 0; k < attributes.size(); ++k) {
    const EngineRecord attribute = RecordFromBytes(attributes[k].packed ? *attributes[k].packed : Bytes());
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
    InsertEntry(item, kElementDataTable, 0, Bytes());
    InsertEntry(item, kColumnAttributeTable, 1, Bytes());
  }
  SelectAfterLoad();
}

}  // namespace lumo::itemdata
