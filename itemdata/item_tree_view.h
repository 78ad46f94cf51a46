#pragma once
// What shows an item tree (a tree list control) follows the model through this: every change of
// the tree's items and order, item by item as the editor makes it, so that the shown items stay
// the model's items at the same indexes.
#include <cstdint>

namespace lumo::itemdata {

// Parts of one tree item.
enum ItemPart : uint32_t {
  kPartTitle = 1,
  kPartDataWord = 2,    // the item type id
  kPartLook = 4,        // engine item type and fold flag
  kPartRecord = 8,      // element 0's record bytes
  kPartSummary = 16,    // element 1: the summary button
  kPartNumber = 32,     // element 0's number
};

class ItemTreeView {
 public:
  virtual ~ItemTreeView() = default;
  // The tree was emptied; a load follows with the tree's property 23 set.
  virtual void Cleared() = 0;
  // `count` items went in at `reference` by `mode` (0 last children, -1 before, 1 after), the
  // reference being an index of the control as it is; the first of them is the model's `first`,
  // whose parts the new items show.
  virtual void Inserted(int32_t reference, int32_t mode, int32_t count, int32_t first) = 0;
  // `count` sibling subtrees from `item` on were removed.
  virtual void Removed(int32_t item, int32_t count) = 0;
  virtual void Changed(int32_t item, uint32_t parts) = 0;
  // The selection moved to `item`, which is to be scrolled into view.
  virtual void Selected(int32_t item) = 0;
  // The toolbar's buttons were made anew (rebuilt), or only their widths changed.
  virtual void ToolbarChanged(bool rebuilt) = 0;
  // A run of changes that the control may show at once.
  virtual void BeginRun() = 0;
  virtual void EndRun() = 0;
};

}  // namespace lumo::itemdata
