#include "itemdata/item_tree.h"

#include <algorithm>
#include <utility>

namespace lumo::itemdata {

const std::vector<uint8_t>& ItemTree::Record(int32_t item) const {
  static const std::vector<uint8_t> kNone;
  return Valid(item) ? pool_[Slot(item)].record : kNone;
}

int32_t ItemTree::TakeSlot(TreeItem values) {
  if (free_slots_.empty()) {
    pool_.push_back(std::move(values));
    return static_cast<int32_t>(pool_.size() - 1);
  }
  const int32_t slot = free_slots_.back();
  free_slots_.pop_back();
  pool_[static_cast<size_t>(slot)] = std::move(values);
  return slot;
}

void ItemTree::Clear() {
  order_.clear();
  pool_.clear();
  free_slots_.clear();
}

int32_t ItemTree::Insert(int32_t reference, TreePlace place, TreeItem values, int32_t count) {
  count = std::max(count, 1);
  int32_t position = Count();
  int32_t parent = -1;
  if (Valid(reference)) {
    const Links& ref = At(reference);
    const int32_t after_subtree = reference + ref.descendant_count + 1;
    switch (place) {
      case TreePlace::kFirstChild: parent = reference; position = reference + 1; break;
      case TreePlace::kLastChild: parent = reference; position = after_subtree; break;
      case TreePlace::kBefore: parent = ref.parent; position = reference; break;
      case TreePlace::kAfter: parent = ref.parent; position = after_subtree; break;
    }
  }
  // A parent always comes before its descendants, so only items from `position` on can name a
  // parent that moves; inserting near the end stays cheap.
  for (size_t i = Index(position); i < order_.size(); ++i)
    if (order_[i].parent >= position) order_[i].parent += count;
  Links links;
  links.parent = parent;
  links.level = parent >= 0 ? At(parent).level + 1 : 0;
  order_.insert(order_.begin() + position, Index(count), links);
  for (int32_t k = 0; k < count; ++k)
    At(position + k).slot = k + 1 == count ? TakeSlot(std::move(values)) : TakeSlot(values);
  if (parent >= 0) At(parent).child_count += count;
  for (int32_t a = parent; a >= 0; a = At(a).parent) At(a).descendant_count += count;
  return position;
}

std::vector<int32_t> ItemTree::AppendToEach(const std::vector<int32_t>& parents, const TreeItem& values) {
  // Each new item goes before the item after its parent's subtree; positions are those of the
  // tree as it is now and ascend with the parents.
  const size_t old_count = order_.size(), n = parents.size();
  std::vector<int32_t> positions(n);
  std::vector<Links> fresh(n);
  for (size_t j = 0; j < n; ++j) {
    positions[j] = parents[j] + At(parents[j]).descendant_count + 1;
    fresh[j].level = At(parents[j]).level + 1;
  }
  for (int32_t parent : parents) {
    At(parent).child_count += 1;
    for (int32_t a = parent; a >= 0; a = At(a).parent) At(a).descendant_count += 1;
  }
  // Where each old item goes: moved on by the new items placed at or before it.
  std::vector<int32_t>& moved = scratch_;
  moved.resize(old_count);
  for (size_t i = 0, k = 0; i < old_count; ++i) {
    while (k < n && positions[k] <= static_cast<int32_t>(i)) ++k;
    moved[i] = static_cast<int32_t>(i + k);
  }
  std::vector<int32_t> added(n);
  for (size_t j = 0; j < n; ++j) {
    added[j] = positions[j] + static_cast<int32_t>(j);
    fresh[j].parent = moved[Index(parents[j])];
    fresh[j].slot = TakeSlot(values);
  }
  // Grown in place and filled from the back: every entry written is one whose item has moved on
  // already.
  order_.resize(old_count + n);
  size_t j = n;
  for (size_t i = old_count; i-- > 0;) {
    while (j > 0 && positions[j - 1] > static_cast<int32_t>(i)) {
      --j;
      order_[Index(added[j])] = fresh[j];
    }
    if (j == 0) break;  // nothing before the first new item moves
    Links links = order_[i];
    if (links.parent >= 0) links.parent = moved[Index(links.parent)];
    order_[Index(moved[i])] = links;
  }
  while (j > 0) {
    --j;
    order_[Index(added[j])] = fresh[j];
  }
  return added;
}

void ItemTree::Remove(int32_t item) {
  if (!Valid(item)) return;
  const int32_t removed = At(item).descendant_count + 1;
  const int32_t parent = At(item).parent;
  if (parent >= 0) At(parent).child_count -= 1;
  for (int32_t a = parent; a >= 0; a = At(a).parent) At(a).descendant_count -= removed;
  for (int32_t i = item; i < item + removed; ++i) {
    pool_[Slot(i)] = TreeItem();  // gives back the item's storage now
    free_slots_.push_back(At(i).slot);
  }
  order_.erase(order_.begin() + item, order_.begin() + item + removed);
  // Items after the subtree name either an ancestor of the item (before it) or an item after
  // the subtree.
  for (size_t i = Index(item); i < order_.size(); ++i)
    if (order_[i].parent > item) order_[i].parent -= removed;
}

int32_t ItemTree::FirstChild(int32_t item) const {
  return Valid(item) && At(item).child_count > 0 ? item + 1 : -1;
}

int32_t ItemTree::NextSibling(int32_t item) const {
  if (!Valid(item)) return -1;
  const int32_t next = item + At(item).descendant_count + 1;
  return Valid(next) && At(next).parent == At(item).parent ? next : -1;
}

int32_t ItemTree::PreviousSibling(int32_t item) const {
  if (!Valid(item)) return -1;
  // The item before is the parent, or the last of the previous sibling's subtree: its ancestor
  // at the item's level is that sibling.
  int32_t before = item - 1;
  if (before < 0 || before == At(item).parent) return -1;
  while (At(before).level > At(item).level) before = At(before).parent;
  return before;
}

void ItemTree::ExpandAncestors(int32_t item) {
  for (int32_t a = Parent(item); a >= 0; a = At(a).parent) pool_[Slot(a)].expanded = true;
}

}  // namespace lumo::itemdata
