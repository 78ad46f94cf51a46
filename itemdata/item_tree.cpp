#include "itemdata/item_tree.h"

#include <algorithm>
#include <utility>

namespace lumo::itemdata {

const std::vector<uint8_t>& ItemTree::Record(int32_t item) const {
  static const std::vector<uint8_t> kNone;
  return Valid(item) ? At(item).item.record : kNone;
}

int32_t ItemTree::Insert(int32_t reference, TreePlace place, TreeItem values, int32_t count) {
  count = std::max(count, 1);
  int32_t position = Count();
  int32_t parent = -1;
  if (Valid(reference)) {
    const Node& ref = At(reference);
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
  for (size_t i = Index(position); i < nodes_.size(); ++i)
    if (nodes_[i].parent >= position) nodes_[i].parent += count;
  Node fresh{std::move(values), parent, parent >= 0 ? At(parent).level + 1 : 0, 0, 0};
  const auto at = nodes_.begin() + position;
  if (count == 1) {
    nodes_.insert(at, std::move(fresh));
  } else {
    nodes_.insert(at, Index(count), fresh);
  }
  if (parent >= 0) At(parent).child_count += count;
  for (int32_t a = parent; a >= 0; a = At(a).parent) At(a).descendant_count += count;
  return position;
}

std::vector<int32_t> ItemTree::AppendToEach(const std::vector<int32_t>& parents, const TreeItem& values) {
  // Each new item goes before the item after its parent's subtree; positions are those of the
  // tree as it is now and ascend with the parents.
  std::vector<int32_t> positions, levels;
  positions.reserve(parents.size());
  levels.reserve(parents.size());
  for (int32_t parent : parents) {
    positions.push_back(parent + At(parent).descendant_count + 1);
    levels.push_back(At(parent).level + 1);
  }
  for (int32_t parent : parents) {
    At(parent).child_count += 1;
    for (int32_t a = parent; a >= 0; a = At(a).parent) At(a).descendant_count += 1;
  }
  // Where each old item goes: moved on by the new items placed at or before it.
  const size_t old_count = nodes_.size(), n = positions.size();
  std::vector<int32_t> moved(old_count);
  for (size_t i = 0, k = 0; i < old_count; ++i) {
    while (k < n && positions[k] <= static_cast<int32_t>(i)) ++k;
    moved[i] = static_cast<int32_t>(i + k);
  }
  std::vector<int32_t> added(n);
  for (size_t j = 0; j < n; ++j) added[j] = positions[j] + static_cast<int32_t>(j);
  // Grown in place and filled from the back: every slot written is one whose item has moved on
  // already, and no second copy of the tree is made.
  nodes_.resize(old_count + n);
  auto place_new = [&](size_t j) {
    nodes_[Index(added[j])] = Node{values, moved[Index(parents[j])], levels[j], 0, 0};
  };
  size_t j = n;
  for (size_t i = old_count; i-- > 0;) {
    while (j > 0 && positions[j - 1] > static_cast<int32_t>(i)) place_new(--j);
    Node& node = nodes_[i];
    if (node.parent >= 0) node.parent = moved[Index(node.parent)];
    if (moved[i] != static_cast<int32_t>(i)) nodes_[Index(moved[i])] = std::move(node);
  }
  while (j > 0) place_new(--j);
  return added;
}

void ItemTree::Remove(int32_t item) {
  if (!Valid(item)) return;
  const int32_t removed = At(item).descendant_count + 1;
  const int32_t parent = At(item).parent;
  if (parent >= 0) At(parent).child_count -= 1;
  for (int32_t a = parent; a >= 0; a = At(a).parent) At(a).descendant_count -= removed;
  nodes_.erase(nodes_.begin() + item, nodes_.begin() + item + removed);
  // Items after the subtree name either an ancestor of the item (before it) or an item after
  // the subtree.
  for (size_t i = Index(item); i < nodes_.size(); ++i)
    if (nodes_[i].parent > item) nodes_[i].parent -= removed;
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
  for (int32_t a = Parent(item); a >= 0; a = At(a).parent) At(a).item.expanded = true;
}

}  // namespace lumo::itemdata
