/*
 * Applies the shared index rules (insert position, delete range, renumbering) and the plain list's
 * insert and delete. Both keep each entry's `parent` index in step with the entries shifting in
 * the array.
 */
#include "engine/core/item_list.h"

namespace lumo::engine {

int32_t InsertPosition(int32_t index, int32_t size) {
  // Size 3: index 7 appends at 3, and index -5 goes to 0.
  if (index == -1 || index > size) return size;
  return index < 0 ? 0 : index;
}

bool DeleteRange(int32_t index, int32_t count, int32_t size, int32_t* first, int32_t* removed) {
  if (index == -1) {
    *first = 0;
    *removed = size;
    return size > 0;
  }
  // The sum is taken in 64 bits so a huge count cannot overflow past the size check.
  if (index < 0 || count < 1 || static_cast<int64_t>(index) + count > size) return false;
  *first = index;
  *removed = count;
  return true;
}

int32_t Renumbered(int32_t index, Renumbering change) {
  if (index < 0 || index < change.position) return index;
  if (change.count >= 0) return index + change.count;
  // Removal of 3 at position 2: index 4 answers -1, and index 6 answers 3.
  return index < change.position - change.count ? -1 : index + change.count;
}

int32_t ItemList::Insert(int32_t index, int32_t count, const ListEntryValues& values) {
  const int32_t position = InsertPosition(index, Count());
  count = InsertCount(count);
  std::vector<ListEntry> fresh(static_cast<size_t>(count));
  for (auto& e : fresh) TakeNewItemValues(e, values);
  // Parents at or after the insertion point move up by the count.
  for (auto& e : entries_)
    if (e.parent >= position) e.parent += count;
  entries_.insert(entries_.begin() + position, std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
  return position;
}

void ItemList::Delete(int32_t index, int32_t count) {
  int32_t first = 0, removed = 0;
  if (!DeleteRange(index, count, Count(), &first, &removed)) return;
  entries_.erase(entries_.begin() + first, entries_.begin() + first + removed);
  for (auto& e : entries_) {
    // A parent inside the removed range becomes -1, so its entries move to the top.
    if (e.parent >= first + removed) e.parent -= removed;
    else if (e.parent >= first) e.parent = -1;
  }
}

}  // namespace lumo::engine
