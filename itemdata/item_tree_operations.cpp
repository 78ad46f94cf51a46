// The item tree's own operations: inserting and removing items with the look of their
// ancestors, numbers and titles, records and summary buttons. Every change is passed on to the
// view, item by item, in the order it is made.
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "itemdata/item_data_editor.h"

namespace lumo::itemdata {
namespace {

// From this many parents on, one child per parent is shown as a whole run.
constexpr size_t kWholeRunFrom = 64;

}  // namespace

// Unknown type ids answer a fixed fallback title; known ones read the title table at the type's
// slot.
std::string ItemDataEditor::TitleOfItemType(int32_t type_id) const {
  return KnownItemType(type_id) ? ItemTypeTitles[TypeSlot(type_id)] : std::string("未知数据");
}

// Unknown type ids answer height 0, so their items take no room in the view.
int32_t ItemDataEditor::HeightOfItemType(int32_t type_id) const {
  return KnownItemType(type_id) ? ItemTypeSizes[TypeSlot(type_id)] : 0;
}

// Only items with a parent get the indent. With TitleIndent 2 and number 3, a child gets "  3."
// plus the type title, while a root item gets "3." plus the type title.
std::string ItemDataEditor::TitleFor(int32_t item, int32_t type_id, int32_t number) const {
  std::string title;
  if (TitleIndent > 0 && Tree.Parent(item) >= 0) title.assign(static_cast<size_t>(TitleIndent), ' ');
  title += std::to_string(number);
  title += '.';
  title += TitleOfItemType(type_id);
  return title;
}

void ItemDataEditor::Notify(int32_t item, uint32_t parts) {
  if (View) View->Changed(item, parts);
}

// Sets both the look and the fold flag, because the ancestor walks treat an item as open only when
// both say so.
void ItemDataEditor::SetLook(int32_t item, bool open) {
  TreeItem* it = Tree.Item(item);
  if (!it) return;
  it->look = open ? kOpenLook : kLeafLook;
  it->expanded = open;
  Notify(item, kPartLook);
}

// In depth-first order the subtree fills indexes item+1 to item+DescendantCount, so a plain index
// scan covers every descendant; an invalid item has a count of 0 and scans nothing.
bool ItemDataEditor::HasShownDescendant(int32_t item) const {
  const int32_t end = item + Tree.DescendantCount(item);
  for (int32_t d = item + 1; d <= end; ++d)
    if (Tree.Item(d)->height > 0) return true;
  return false;
}

// Record source 1 packs `record` and source 2 takes `record_bytes`; any other source leaves the
// record empty. The summary is rebuilt from the stored bytes for source 2, and from `record` (or
// no record) otherwise.
int32_t ItemDataEditor::InsertTreeItem(int32_t reference, int32_t count, int32_t type_id, int32_t number,
                                       int32_t mode, int32_t height, int32_t record_source, RecordRef record,
                                       Bytes record_bytes, int32_t renumber) {
  const int32_t first = PlaceTreeItem(reference, count, type_id, number, mode, height);
  TreeItem* it = Tree.Item(first);
  if (record_source == 1) {
    it->record = record.Pack();
  } else if (record_source == 2) {
    it->record = std::move(record_bytes);
  }
  Notify(first, kPartRecord | kPartNumber);
  if (record_source == 2) {
    RefreshItemButton(first, 0);
  } else {
    RefreshItemButton(first, 1, record_source == 1 ? record : RecordRef(), type_id);
  }
  if (renumber == 1) RenumberFrom(first);
  return first;
}

int32_t ItemDataEditor::PlaceTreeItem(int32_t reference, int32_t count, int32_t type_id, int32_t number,
                                      int32_t mode, int32_t height) {
  count = std::max(count, 1);
  TreeItem values;
  values.type = type_id;
  values.height = height;
  values.title = std::to_string(number) + "." + TitleOfItemType(type_id);
  // Mode -1 inserts before the reference and mode 1 after it. Mode 0, or an invalid reference,
  // makes the items last children, and for an invalid reference Insert appends at the end of the
  // root level.
  const TreePlace place = !Tree.Valid(reference) ? TreePlace::kLastChild
                          : mode < 0             ? TreePlace::kBefore
                          : mode > 0             ? TreePlace::kAfter
                                                 : TreePlace::kLastChild;
  const int32_t first = Tree.Insert(reference, place, std::move(values), count);
  // The control gets the insert before any ancestor look change, so the indexes it is told about
  // already exist.
  if (View) View->Inserted(reference, mode, count, first);
  if (height > 0) {
    if (View) View->BeginRun();
    for (int32_t a = Tree.Parent(first); a >= 0; a = Tree.Parent(a))
      if (Tree.Item(a)->look != kOpenLook || !Tree.Item(a)->expanded) SetLook(a, true);
    if (View) View->EndRun();
  }
  TreeItem* it = Tree.Item(first);
  // The indent is added only after the insert, because whether the item has a parent is known only
  // then.
  if (TitleIndent > 0 && Tree.Parent(first) >= 0) {
    it->title.insert(0, static_cast<size_t>(TitleIndent), ' ');
    Notify(first, kPartTitle);
  }
  it->number = number;
  return first;
}

void ItemDataEditor::AppendChildToEach(const std::vector<int32_t>& parents, int32_t type_id) {
  std::vector<int32_t> valid, numbers;
  for (int32_t parent : parents) {
    if (!Tree.Valid(parent)) continue;
    valid.push_back(parent);
    // A parent's child count before the append becomes its new child's number. A parent with 3
    // children gets a child numbered 3, after the numbers 0 to 2.
    numbers.push_back(Tree.ChildCount(parent));
  }
  if (valid.empty()) return;
  TreeItem values;
  values.type = type_id;
  values.height = HeightOfItemType(type_id);
  const std::vector<int32_t> added = Tree.AppendToEach(valid, values);
  for (size_t j = 0; j < added.size(); ++j) {
    TreeItem* it = Tree.Item(added[j]);
    it->number = numbers[j];
    it->title = TitleFor(added[j], type_id, numbers[j]);
  }
  // Many parents: the control shows their whole sibling run anew in one pass instead of taking
  // one insert per parent, each of which moves every item after it.
  ItemTreeView* const view = View;
  int32_t first = -1, last = -1;
  // The whole-run path climbs from the first and last parents to ancestors that share a parent. It
  // is kept only when that shared parent is not the root and `last` is its final sibling, so the
  // run is one complete child list.
  if (view && added.size() >= kWholeRunFrom) {
    first = Tree.Parent(added.front());
    last = Tree.Parent(added.back());
    while (first >= 0 && last >= 0 && Tree.Parent(first) != Tree.Parent(last)) {
      first = Tree.Parent(first);
      last = Tree.Parent(last);
    }
    if (first < 0 || last < 0 || Tree.Parent(first) < 0 || Tree.NextSibling(last) != -1) first = -1;
  }
  if (first >= 0) {
    // With View null, SetLook, Notify and RefreshItemButton below send nothing; the whole run is
    // replayed to the control afterwards.
    View = nullptr;  // the new items are made silently, then shown with the run
  } else if (view) {
    view->BeginRun();
    // Replayed in ascending order, each parent is at its final index in the control: every new
    // item still to come lies after it.
    for (int32_t item : added) view->Inserted(Tree.Parent(item), 0, 1, item);
  }
  for (int32_t item : added) {
    if (values.height > 0)
      for (int32_t a = Tree.Parent(item); a >= 0; a = Tree.Parent(a))
        if (Tree.Item(a)->look != kOpenLook || !Tree.Item(a)->expanded) SetLook(a, true);
    Notify(item, kPartRecord | kPartNumber);
    RefreshItemButton(item, 1, RecordRef(), type_id);
  }
  if (first >= 0) {
    View = view;
    view->BeginRun();
    int32_t siblings = 0;
    for (int32_t x = first; x != -1; x = Tree.NextSibling(x)) ++siblings;
    // The run starts before every new item, so the control has it at the same index.
    view->Removed(first, siblings);
    // Every item from `first` through the end of `last`'s subtree is re-inserted, so the control
    // rebuilds the run together with all its descendants.
    const int32_t end = last + Tree.DescendantCount(last);
    for (int32_t x = first; x <= end; ++x) {
      view->Inserted(Tree.Parent(x), 0, 1, x);
      view->Changed(x, kPartRecord | kPartNumber | kPartSummary);
    }
    for (int32_t a = Tree.Parent(first); a >= 0; a = Tree.Parent(a)) view->Changed(a, kPartLook);
  }
  if (view) view->EndRun();
}

void ItemDataEditor::RefreshItemButton(int32_t item, int32_t source, RecordRef record, int32_t type_id) {
  // `made` keeps the loaded record alive for as long as `record` refers to it.
  std::optional<EngineRecord> made;
  // Source -1 rebuilds the current item's record from the parameter rows, and source 0 loads the
  // item's stored bytes. Any other source uses the `record` and `type_id` passed in. Empty bytes
  // give no record, so the summary depends on the type alone.
  if (source == -1 || source == 0) {
    if (source == -1) item = currentItem;
    if (!Tree.Valid(item)) return;
    type_id = ItemTypeOf(item);
    Bytes from_rows;
    if (source == -1) from_rows = RecordFromRows(item, type_id, ReadParamRows());
    const std::span<const uint8_t> bytes = source == -1 ? std::span<const uint8_t>(from_rows) : Tree.Record(item);
    if (!bytes.empty()) made.emplace(RecordFromBytes(bytes));
    record = made ? RecordRef(*made) : RecordRef();
  }
  if (!Tree.Valid(item)) return;
  Tree.Item(item)->summary = SummaryOf(record ? &record : nullptr, type_id, item);
  Notify(item, kPartSummary);
}

ItemDataEditor::Summary ItemDataEditor::SummaryOf(const RecordRef* record, int32_t type_id, int32_t item) const {
  Summary summary;
  DefaultItemText(record, TypeNameOfItem(record ? *record : RecordRef(), type_id, item), summary.icon, summary.title,
                  summary.known);
  return summary;
}

void ItemDataEditor::SetItemRecord(int32_t item, std::span<const uint8_t> bytes, int32_t quiet) {
  TreeItem* it = Tree.Item(item);
  if (!it) return;
  it->record.assign(bytes.begin(), bytes.end());
  Notify(item, kPartRecord);
  // With quiet set to 1 only the bytes change, and the summary button keeps its old content.
  if (quiet != 1) RefreshItemButton(item, 0);
}

void ItemDataEditor::SetItemNumber(int32_t item, int32_t number) {
  TreeItem* it = Tree.Item(item);
  if (!it) return;
  it->number = number;
  it->title = TitleFor(item, it->type, number);
  Notify(item, kPartNumber | kPartTitle);
}

void ItemDataEditor::ChangeItemType(int32_t item, int32_t type_id) {
  TreeItem* it = Tree.Item(item);
  if (!it) return;
  it->type = type_id;
  it->title = TitleFor(item, type_id, it->number);
  Notify(item, kPartTitle | kPartDataWord);
}

void ItemDataEditor::RenumberFrom(int32_t item) {
  if (!Tree.Valid(item)) return;
  // Numbering carries on from the previous sibling's number, or starts at 0 when there is none. If
  // the previous sibling is number 4, this item becomes 5 and the next one 6.
  int32_t previous = Tree.PreviousSibling(item);
  int32_t at = previous >= 0 ? previous : item;
  int32_t number = previous >= 0 ? Tree.Number(previous) : 0;
  if (View) View->BeginRun();
  for (; at != -1; at = Tree.NextSibling(at)) {
    // The title is compared as well as the number, so a stale indent or type title is repaired
    // even when the number is already right.
    if (Tree.Number(at) != number || Tree.Item(at)->title != TitleFor(at, Tree.Type(at), number))
      SetItemNumber(at, number);
    ++number;
  }
  if (View) View->EndRun();
}

void ItemDataEditor::RemoveTreeItem(int32_t item, int32_t count) {
  if (item < 0) {
    Tree.Clear();
    currentItem = -1;
    if (View) View->Cleared();
    return;
  }
  if (!Tree.Valid(item)) return;
  const int32_t parent = Tree.Parent(item);
  const bool had_current = currentItem == item;
  // After each Remove the next sibling's subtree moves up to index `item`. The loop stops once
  // that index holds no further child of the same parent, or once it falls past the end of the
  // tree.
  for (int32_t n = std::max(count, 1); n > 0 && Tree.Valid(item) && Tree.Parent(item) == parent; --n) {
    Tree.Remove(item);
  }
  if (View) View->Removed(item, std::max(count, 1));
  if (had_current) currentItem = -1;
  // Once a parent loses its last child it is folded to a leaf. The walk then climbs through hidden
  // ancestors (height 0), folding each one left with no shown descendant. It stops at the first
  // shown ancestor, folding that one only if nothing under it is shown.
  if (parent < 0 || Tree.ChildCount(parent) > 0) return;
  SetLook(parent, false);
  for (int32_t x = parent;;) {
    if (Tree.Item(x)->height > 0) {
      if (!HasShownDescendant(x)) SetLook(x, false);
      return;
    }
    const int32_t y = Tree.Parent(x);
    if (y < 0 || HasShownDescendant(y)) return;
    SetLook(y, false);
    x = Tree.Parent(y);
    if (x < 0) return;
  }
}

}  // namespace lumo::itemdata
