#pragma once
// The item editor's tree of typed items: one sequence in display (depth-first) order. Each item
// carries what the editor keeps of it (type, height, number, title, record bytes, summary, fold
// flag); the tree keeps its parent, level, child and descendant counts. The first child of x, when
// x has children, is x + 1, and its next sibling x + its descendants + 1. A bad index makes a
// setter do nothing and a getter answer -1, 0, null or empty.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace lumo::itemdata {

// The item's summary button: whether it is shown, its picture and its text.
struct ItemSummary {
  int32_t known = 0;
  std::vector<uint8_t> icon;
  std::vector<uint8_t> title;
};

// What one tree item carries.
struct TreeItem {
  int32_t type = 0;             // `ItemTypeId`, the item's data word
  int32_t height = 0;           // row height in pixels; 0 takes no room
  int32_t number = 0;           // the item's number among its siblings
  std::string title;            // code page 936
  std::vector<uint8_t> record;  // packed record bytes; empty while the item has none
  ItemSummary summary;
  bool expanded = false;        // the subtree is shown
  int32_t look = 8;             // the engine item type: 8 a leaf, 16 an item with shown descendants
};

// Where `Insert` puts new items, relative to the reference item.
enum class TreePlace { kFirstChild, kLastChild, kBefore, kAfter };

class ItemTree {
 public:
  int32_t Count() const { return static_cast<int32_t>(order_.size()); }
  bool Valid(int32_t item) const { return item >= 0 && item < Count(); }

  TreeItem* Item(int32_t item) { return Valid(item) ? &pool_[Slot(item)] : nullptr; }
  const TreeItem* Item(int32_t item) const { return Valid(item) ? &pool_[Slot(item)] : nullptr; }
  int32_t Type(int32_t item) const { return Valid(item) ? pool_[Slot(item)].type : 0; }
  int32_t Number(int32_t item) const { return Valid(item) ? pool_[Slot(item)].number : 0; }
  // The record bytes; empty for a bad index.
  const std::vector<uint8_t>& Record(int32_t item) const;

  // Inserts `count` (at least 1) items that start as `values` at `place` of the reference and
  // answers the index of the first. A reference outside the tree (-1) appends at the end of the
  // root level, whatever the place.
  int32_t Insert(int32_t reference, TreePlace place, TreeItem values, int32_t count = 1);
  // Appends one item that starts as `values` as the last child of each parent (valid, ascending,
  // none inside another's subtree) in one pass over the tree; answers the new items' indexes in
  // the same order.
  std::vector<int32_t> AppendToEach(const std::vector<int32_t>& parents, const TreeItem& values);
  // Removes the item with its descendants.
  void Remove(int32_t item);
  void Clear();

  int32_t Parent(int32_t item) const { return Valid(item) ? At(item).parent : -1; }
  int32_t Level(int32_t item) const { return Valid(item) ? At(item).level : -1; }
  // -1 when there is none (and for item -1, so that walks from a missing item stay at -1).
  int32_t FirstChild(int32_t item) const;
  int32_t NextSibling(int32_t item) const;
  int32_t PreviousSibling(int32_t item) const;
  // Direct children.
  int32_t ChildCount(int32_t item) const { return Valid(item) ? At(item).child_count : 0; }
  // All descendants.
  int32_t DescendantCount(int32_t item) const { return Valid(item) ? At(item).descendant_count : 0; }

  // Unfolds every ancestor of the item.
  void ExpandAncestors(int32_t item);

 private:
  // Where an item stands in the display order, and where its content lives.
  struct Links {
    int32_t parent = -1;
    int32_t level = 0;
    int32_t child_count = 0;
    int32_t descendant_count = 0;
    int32_t slot = 0;  // index into pool_
  };
  static size_t Index(int32_t item) { return static_cast<size_t>(item); }
  Links& At(int32_t item) { return order_[Index(item)]; }
  const Links& At(int32_t item) const { return order_[Index(item)]; }
  size_t Slot(int32_t item) const { return static_cast<size_t>(order_[Index(item)].slot); }
  int32_t TakeSlot(TreeItem values);

  // The display order holds small links only, so inserting and removing moves a few bytes per
  // item after the change. Contents stay where they were made (a deque never moves them), and
  // the slots of removed items are reused.
  std::vector<Links> order_;
  std::deque<TreeItem> pool_;
  std::vector<int32_t> free_slots_;
  std::vector<int32_t> scratch_;  // AppendToEach's new indexes, kept to reuse its storage
};

}  // namespace lumo::itemdata
