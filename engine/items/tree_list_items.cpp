/*
 * Keeps the tree as one vector in depth-first order, where each item's subtree is the block of
 * descendant_count items right after it, so sibling, subtree and root walks are index arithmetic.
 * InsertItem turns a reference and relation into a position and parent, and InsertAt shifts later
 * parent indexes, inserts the copies and raises the counts up the ancestor chain. DeleteItems
 * undoes this for a run of sibling subtrees, and every walk trusts parent, child_count and
 * descendant_count staying in step.
 */
#include "engine/items/tree_list_items.h"

namespace lumo::engine {

namespace {
// This field holds bytes, reached only through GetElemText and SetElemText, so the int32 field
// accessors refuse it.
constexpr int32_t kTextField = 4;
}  // namespace

// InsertItem always passes a parent lying before `position`, so the parent's and its ancestors'
// indexes stay put while their counts are raised.
void TreeListItems::InsertAt(size_t position, int32_t parent, int32_t count, const TreeItemValues& values) {
  // A parent always comes before its children, so only items from `position` on can name a
  // parent that moves; appending near the end then stays cheap.
  for (size_t i = position; i < items_.size(); ++i)
    if (items_[i].parent >= static_cast<int32_t>(position)) items_[i].parent += count;
  TreeListItem fresh;
  fresh.parent = parent;
  fresh.level = parent >= 0 ? items_[static_cast<size_t>(parent)].level + 1 : 0;
  TakeNewItemValues(fresh, values);
  // Count copies of the one prepared item are inserted, so a multi-item insert yields siblings
  // with equal starting values.
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), static_cast<size_t>(count), fresh);
  if (parent >= 0) items_[static_cast<size_t>(parent)].child_count += count;
  // Each ancestor's subtree grows by count; the walk stops at a root's parent of -1.
  for (int32_t a = parent; a >= 0; a = items_[static_cast<size_t>(a)].parent)
    items_[static_cast<size_t>(a)].descendant_count += count;
}

int32_t TreeListItems::InsertItem(int32_t reference, int32_t count, intptr_t data, int32_t height, int32_t relation) {
  TreeItemValues values;
  values.data = data;
  values.height = height;
  return InsertItem(reference, count, values, relation);
}

int32_t TreeListItems::InsertItem(int32_t reference, int32_t count, const TreeItemValues& values, int32_t relation) {
  if (count < 1) count = 1;
  size_t end = items_.size();
  if (!Valid(reference)) {
    InsertAt(end, -1, count, values);
    return static_cast<int32_t>(end);
  }
  const TreeListItem& ref = items_[static_cast<size_t>(reference)];
  // With A(0) holding B(1) and C(2) and a root D(3), a reference of A gives 0 + 2 + 1 = 3.
  size_t after_subtree = static_cast<size_t>(reference) + static_cast<size_t>(ref.descendant_count) + 1;
  int32_t parent = ref.parent;
  size_t position;
  // In that tree, kAfterReference on A inserts at 3 as a root before D, kLastChild on A at 3 under
  // A, kFirstChild on A at 1 under A, and kBeforeReference on C at 2 under A.
  switch (relation) {
    case kLastChild:
      parent = reference;
      position = after_subtree;
      break;
    case kFirstChild:
      parent = reference;
      position = static_cast<size_t>(reference) + 1;
      break;
    case kBeforeReference: position = static_cast<size_t>(reference); break;
    case kAfterReference: position = after_subtree; break;
    case kLastChildOfParent:
      position = parent >= 0 ? static_cast<size_t>(parent) + items_[static_cast<size_t>(parent)].descendant_count + 1 : end;
      break;
    case kFirstChildOfParent: position = parent >= 0 ? static_cast<size_t>(parent) + 1 : 0; break;
    default:
      parent = -1;
      position = 0;
      break;
  }
  InsertAt(position, parent, count, values);
  return static_cast<int32_t>(position);
}

void TreeListItems::DeleteItems(int32_t item, int32_t count) {
  if (item == -1) {
    items_.clear();
    return;
  }
  // The sum is taken in 64 bits so item + count cannot overflow before the bound check.
  if (!Valid(item) || count < 1 || static_cast<int64_t>(item) + count > GetItemCount()) return;
  // The siblings from `item` on, as far as they go.
  int32_t siblings = 0;
  int32_t end = item;
  // In that tree DeleteItems(1, 2) visits B then C, ending with siblings 2 and end 3, so removed
  // is 2.
  for (int32_t s = item; s != -1 && siblings < count; s = GetNextItem(s), ++siblings)
    end = s + items_[static_cast<size_t>(s)].descendant_count + 1;
  const int32_t removed = end - item;
  const int32_t parent = items_[static_cast<size_t>(item)].parent;
  // The parent loses one child per removed sibling, while it and each ancestor lose every removed
  // item, descendants included.
  if (parent >= 0) items_[static_cast<size_t>(parent)].child_count -= siblings;
  for (int32_t a = parent; a >= 0; a = items_[static_cast<size_t>(a)].parent)
    items_[static_cast<size_t>(a)].descendant_count -= removed;
  items_.erase(items_.begin() + item, items_.begin() + end);
  // A parent past item must lie at end or beyond, since the erased block took its own children
  // along, so it moves down by removed.
  for (size_t i = static_cast<size_t>(item); i < items_.size(); ++i)
    if (items_[i].parent > item) items_[i].parent -= removed;
}

int32_t TreeListItems::GetNextItem(int32_t item) const {
  if (!Valid(item)) return -1;
  int32_t next = item + items_[static_cast<size_t>(item)].descendant_count + 1;
  // The item after the subtree is a sibling only with the same parent; otherwise it belongs to an
  // ancestor's later sibling.
  if (!Valid(next) || items_[static_cast<size_t>(next)].parent != items_[static_cast<size_t>(item)].parent) return -1;
  return next;
}

int32_t TreeListItems::GetLastItem(int32_t item) const {
  if (!Valid(item)) return -1;
  int32_t parent = items_[static_cast<size_t>(item)].parent;
  // The first earlier item with the same parent is the previous sibling, as the items between
  // belong to that sibling's subtree.
  for (int32_t i = item - 1; i > parent; --i)
    if (items_[static_cast<size_t>(i)].parent == parent) return i;
  return -1;
}

int32_t TreeListItems::GetFatherItem(int32_t item) const {
  return Valid(item) ? items_[static_cast<size_t>(item)].parent : -1;
}

int32_t TreeListItems::GetNextSubItemCount(int32_t item) const {
  if (item < 0) {
    int32_t roots = 0;
    // Hops root to root over whole subtrees; A(0, 2 descendants) and D(3) give 2.
    for (int32_t i = 0; Valid(i); i += items_[static_cast<size_t>(i)].descendant_count + 1) ++roots;
    return roots;
  }
  return Valid(item) ? items_[static_cast<size_t>(item)].child_count : 0;
}

int32_t TreeListItems::GetSubItemCount(int32_t item) const {
  if (item < 0) return GetItemCount();
  return Valid(item) ? items_[static_cast<size_t>(item)].descendant_count : 0;
}

void TreeListItems::SetItemData(int32_t item, intptr_t data) {
  if (Valid(item)) items_[static_cast<size_t>(item)].data = data;
}

bool TreeListItems::Shown(int32_t item) const {
  if (!Valid(item)) return false;
  // Only ancestors count; the item's own expanded flag does not hide it.
  for (int32_t a = items_[static_cast<size_t>(item)].parent; a >= 0; a = items_[static_cast<size_t>(a)].parent)
    if (!items_[static_cast<size_t>(a)].expanded) return false;
  return true;
}

void TreeListItems::ExpandAncestors(int32_t item) {
  if (!Valid(item)) return;
  for (int32_t a = items_[static_cast<size_t>(item)].parent; a >= 0; a = items_[static_cast<size_t>(a)].parent)
    items_[static_cast<size_t>(a)].expanded = true;
}

bool TreeListItems::HasShownChild(int32_t item) const {
  if (!Valid(item)) return false;
  const int32_t end = item + 1 + items_[static_cast<size_t>(item)].descendant_count;
  // The first level below the item is always visited, as unfolding would show it; a collapsed
  // item's subtree is skipped in one step, and rows of height 0 or less do not count.
  for (int32_t i = item + 1; i < end && i < GetItemCount();) {
    const TreeListItem& it = items_[static_cast<size_t>(i)];
    if (it.height > 0) return true;
    i += it.expanded ? 1 : it.descendant_count + 1;
  }
  return false;
}

std::vector<uint8_t> TreeListItems::GetElemText(int32_t item, int32_t slot) const {
  if (!Valid(item)) return {};
  const ElementData* e = ReadableSlot(items_[static_cast<size_t>(item)].elements, slot);
  return e ? e->text : std::vector<uint8_t>();
}

void TreeListItems::SetElemText(int32_t item, int32_t slot, std::span<const uint8_t> text) {
  if (!Valid(item)) return;
  if (ElementData* e = WritableSlot(items_[static_cast<size_t>(item)].elements, slot)) e->text.assign(text.begin(), text.end());
}

int32_t TreeListItems::GetElemField(int32_t item, int32_t slot, int32_t field) const {
  if (!Valid(item) || field == kTextField) return 0;
  return ElementNumber(ReadableSlot(items_[static_cast<size_t>(item)].elements, slot), field);
}

void TreeListItems::SetElemField(int32_t item, int32_t slot, int32_t field, int32_t value) {
  if (!Valid(item) || field == kTextField) return;
  if (ElementData* e = WritableSlot(items_[static_cast<size_t>(item)].elements, slot)) e->values[field] = value;
}

}  // namespace lumo::engine
