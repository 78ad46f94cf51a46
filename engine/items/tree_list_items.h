#pragma once
// The item store of the tree list control: one flat array in display (depth-first) order, each
// item with its parent, level, child and descendant counts, its data word, icon, title, font
// colour, width, height, type, expanded flag and its per-item element slots. Item x + 1 is the
// first child of x when x has children. Bad indexes make setters do nothing and getters answer
// -1, 0 or empty.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/item_icons.h"
#include "engine/items/item_elements.h"

namespace lumo::engine {

// The plain fields of one item.
struct TreeItemFields {
  intptr_t data = 0;
  std::u16string title;  // empty: no title
  int32_t font_colour = 0;
  int32_t width = 0;  // 0 or less: the row reaches the control's full width
  int32_t height = 0;
  int32_t type = 0;
  bool expanded = false;
};

// One item: its fields and icon, its place in the tree and its element slots.
struct TreeListItem : ItemWithIcon<TreeItemFields> {
  int32_t parent = -1;
  int32_t level = 0;
  int32_t child_count = 0;
  int32_t descendant_count = 0;
  ElementRow elements;
};

// Where `InsertItem` puts new items, relative to the reference item.
enum TreeRelation : int32_t {
  kBeforeReference = -1,
  kLastChild = 0,
  kAfterReference = 1,
  kLastChildOfParent = 2,
  kFirstChildOfParent = -2,
  kFirstChild = 3,
};

// The values new items start with; every new item takes its own holder of the icon.
using TreeItemValues = NewItemValues<TreeItemFields>;

class TreeListItems {
 public:
  int32_t GetItemCount() const { return static_cast<int32_t>(items_.size()); }
  bool Valid(int32_t item) const { return item >= 0 && item < GetItemCount(); }
  TreeListItem* Item(int32_t item) { return Valid(item) ? &items_[static_cast<size_t>(item)] : nullptr; }
  const TreeListItem* Item(int32_t item) const { return Valid(item) ? &items_[static_cast<size_t>(item)] : nullptr; }

  // Inserts `count` (at least 1) consecutive items related to the reference as `relation` says;
  // a reference of -1 or past the last item appends at the end of the root level, and an
  // unknown relation inserts at position 0 of the root level. Answers the first new index.
  int32_t InsertItem(int32_t reference, int32_t count, const TreeItemValues& values, int32_t relation);
  int32_t InsertItem(int32_t reference, int32_t count, intptr_t data, int32_t height, int32_t relation);
  // Removes `count` consecutive sibling subtrees from `item` on (fewer when the item has fewer
  // following siblings); -1 removes every item; nothing when count < 1 or item + count exceeds
  // the item count.
  void DeleteItems(int32_t item, int32_t count);
  // Removes the item with its subtree; -1 removes every item.
  void DeleteItem(int32_t item) { DeleteItems(item, 1); }

  // The next item of the same parent (item + subtree + 1), -1 when none.
  int32_t GetNextItem(int32_t item) const;
  // The previous item of the same parent, -1 when none.
  int32_t GetLastItem(int32_t item) const;
  int32_t GetFatherItem(int32_t item) const;
  // Direct children; a negative item gives the number of root items.
  int32_t GetNextSubItemCount(int32_t item) const;
  // All descendants; a negative item gives every item.
  int32_t GetSubItemCount(int32_t item) const;
  int32_t GetLevel(int32_t item) const { return Valid(item) ? items_[static_cast<size_t>(item)].level : -1; }

  intptr_t GetItemData(int32_t item) const { return Valid(item) ? items_[static_cast<size_t>(item)].data : 0; }
  void SetItemData(int32_t item, intptr_t data);
  int32_t GetItemHeight(int32_t item) const { return Valid(item) ? items_[static_cast<size_t>(item)].height : 0; }

  // Calls set(item) for one item, or every item for a negative index.
  template <class Set>
  void ForEach(int32_t item, Set&& set) {
    if (item < 0) {
      for (auto& it : items_) set(it);
    } else if (Valid(item)) {
      set(items_[static_cast<size_t>(item)]);
    }
  }

  // True when every ancestor of the item is expanded.
  bool Shown(int32_t item) const;
  // Expands every ancestor of the item.
  void ExpandAncestors(int32_t item);
  // True when unfolding the item would show a row: a descendant of height above 0 whose ancestors
  // below the item are unfolded. Items whose children are all hidden get no fold button.
  bool HasShownChild(int32_t item) const;

  // Element slots of an item (field 4: bytes kept exactly; other fields int32).
  std::vector<uint8_t> GetElemText(int32_t item, int32_t slot) const;
  void SetElemText(int32_t item, int32_t slot, std::span<const uint8_t> text);
  int32_t GetElemField(int32_t item, int32_t slot, int32_t field) const;
  void SetElemField(int32_t item, int32_t slot, int32_t field, int32_t value);

 private:
  void InsertAt(size_t position, int32_t parent, int32_t count, const TreeItemValues& values);

  std::vector<TreeListItem> items_;
};

}  // namespace lumo::engine
