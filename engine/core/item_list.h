#pragma once
// The item store of the plain list kinds (icon list, list box, toolbar buttons, drop list and
// menu entries): one ordered array, an entry addressed by its 0-based index; every insertion or
// deletion renumbers the entries after it.
//
// Index rules shared by the item operations (also used by the tree, super list and table):
// - insert at -1 or past the end: at the end; any other negative index: at 0; a count of 0 or
//   less: 1. The answer is the index of the first new entry.
// - delete (index, count): -1 deletes every entry; nothing happens when count is 0 or less or
//   index + count exceeds the count.
// - setters with -1 (ForEach: any negative index) set every entry; setters and getters outside
//   0..count-1 do nothing or answer 0 / no title.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/abi/engine_abi.h"
#include "engine/core/item_icons.h"

namespace lumo::engine {

// Where an insertion at `index` goes in a store of `size` entries.
int32_t InsertPosition(int32_t index, int32_t size);
// The number of entries an insertion of `count` makes.
inline int32_t InsertCount(int32_t count) { return count < 1 ? 1 : count; }
// The range a deletion removes: false when it removes nothing. Index -1 answers [0, size).
bool DeleteRange(int32_t index, int32_t count, int32_t size, int32_t* first, int32_t* removed);

// How a change renumbered a store: `count` entries inserted at `position` (count > 0), or
// removed from `position` on (count < 0).
struct Renumbering {
  int32_t position = 0;
  int32_t count = 0;
};
// The index the entry at `index` has after the change: later entries move by the count, a
// removed entry (and -1) answers -1.
int32_t Renumbered(int32_t index, Renumbering change);

// The plain fields of one entry. The fields after `font_colour` belong to the kinds: toolbar
// buttons use width (its size), type, value (the further value), flag and selected; drop lists use
// height; menus use parent (the index of the entry's parent entry, -1 at the top) and the rest as
// they define.
struct ListEntryFields {
  int32_t data = 0;
  std::u16string title;  // empty: no title
  int32_t font_colour = 0;
  int32_t height = 0;
  int32_t width = 0;
  int32_t type = 0;
  int32_t value = 0;
  int32_t flag = 0;
  int32_t selected = 0;
  int32_t parent = -1;
  int32_t extra[4] = {};  // further values a kind passes through
};

// One entry.
using ListEntry = ItemWithIcon<ListEntryFields>;
// The values new entries start with: every new entry takes its own holder of the icon.
using ListEntryValues = NewItemValues<ListEntryFields>;

class ItemList {
 public:
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  bool Valid(int32_t index) const { return index >= 0 && index < Count(); }

  // Inserts count entries by the common rule; answers the first new index.
  int32_t Insert(int32_t index, int32_t count, const ListEntryValues& values);
  // Deletes by the common rule; the removed entries let go of their icons and titles. Parent
  // indexes follow the renumbering of both; an entry whose parent is deleted moves to the top.
  void Delete(int32_t index, int32_t count);
  void Clear() { entries_.clear(); }

  // The entry at index, null outside 0..count-1.
  ListEntry* At(int32_t index) { return Valid(index) ? &entries_[static_cast<size_t>(index)] : nullptr; }
  const ListEntry* At(int32_t index) const { return Valid(index) ? &entries_[static_cast<size_t>(index)] : nullptr; }

  // Calls set(entry) for the entry at index, or for every entry when index is -1 (any negative
  // index when `any_negative_is_all`). Answers the number of entries visited.
  template <class Set>
  int32_t ForEach(int32_t index, bool any_negative_is_all, Set&& set) {
    if (index == -1 || (index < 0 && any_negative_is_all)) {
      for (auto& e : entries_) set(e);
      return Count();
    }
    if (!Valid(index)) return 0;
    set(entries_[static_cast<size_t>(index)]);
    return 1;
  }

  // Common getters: 0 / no title outside the range.
  int32_t Data(int32_t index) const { return Valid(index) ? entries_[static_cast<size_t>(index)].data : 0; }
  std::u16string Title(int32_t index) const {
    return Valid(index) ? entries_[static_cast<size_t>(index)].title : std::u16string();
  }

  const std::vector<ListEntry>& entries() const { return entries_; }

 private:
  std::vector<ListEntry> entries_;
};

}  // namespace lumo::engine
