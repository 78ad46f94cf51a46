#pragma once
// The item store of the tree list control: one flat array in display (depth-first) order, each
// item with its parent, level, child and descendant counts, its data word, its height and its
// per-item element slots. Item x + 1 is the first child of x when x has children. Bad indexes
// make setters do nothing and getters answer -1, 0 or empty.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumo::engine {

// One element slot of an item. Field 4 is the text field: its bytes are kept exactly as given,
// zero bytes included (packed records live there). Other fields are int32.
struct TreeElement {
  std::vector<uint8_t> text;
  int32_t fields[16] = {};
};

struct TreeListItem {
  int32_t parent = -1;
  int32_t level = 0;
  int32_t child_count = 0;
  int32_t descendant_count = 0;
  intptr_t data = 0;
  int32_t height = 0;
  std::string title;  // code page 936 text
  std::vector<TreeElement> elements;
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

class TreeListItems {
 public:
  int32_t GetItemCount() const { return static_cast<int32_t>(items_.size()); }
  bool Valid(int32_t item) const { return item >= 0 && item < GetItemCount(); }

  // Inserts `count` (at least 1) consecutive items; a reference of -1 or past the last item
  // appends at the end of the root level. Answers the index of the first new item.
  int32_t InsertItem(int32_t reference, int32_t count, intptr_t data, int32_t height, int32_t relation);
  // Removes the item with its subtree; -1 removes every item.
  void DeleteItem(int32_t item);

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
  std::string GetItemTitle(int32_t item) const;
  void SetItemTitle(int32_t item, std::string title);

  std::vector<uint8_t> GetElemText(int32_t item, int32_t slot) const;
  void SetElemText(int32_t item, int32_t slot, std::span<const uint8_t> text);
  int32_t GetElemField(int32_t item, int32_t slot, int32_t field) const;
  void SetElemField(int32_t item, int32_t slot, int32_t field, int32_t value);

 private:
  TreeElement* Element(int32_t item, int32_t slot);
  const TreeElement* FindElement(int32_t item, int32_t slot) const;
  void InsertAt(size_t position, int32_t parent, int32_t count, intptr_t data, int32_t height);

  std::vector<TreeListItem> items_;
};

}  // namespace lumo::engine
