/*
 * Keeps element data fields and slot lists. ElementNumbers stores the single-bit fields 1 to 64 in
 * a fixed array and any other field number in a pair list. ElementData turns present with its
 * visible flag set, and the slot helpers insert, grow and read looks and data rows within
 * kMaxElementSlots. SetElementFields writes a field list into one record, and ElementNumber reads
 * a field back with a default of 0.
 */
#include "engine/items/item_elements.h"

#include "engine/core/item_list.h"

namespace lumo::engine {

int32_t ElementNumbers::PlaceOf(int32_t field) {
  // Only powers of two from 1 to 64 live in place; 0, negatives, 128 and mixed masks such as 3 go
  // to the list. Example: field 16 is bit 4, so it has place 4.
  if (field <= 0 || field > (1 << (kInPlace - 1)) || (field & (field - 1)) != 0) return -1;
  int32_t place = 0;
  while ((1 << place) != field) ++place;
  return place;
}

int32_t& ElementNumbers::operator[](int32_t field) {
  if (const int32_t place = PlaceOf(field); place >= 0) return in_place_[static_cast<size_t>(place)];
  for (auto& [number, value] : others_)
    if (number == field) return value;
  // An unknown field is added with 0, so even a read through this operator grows the list; Get
  // does not.
  return others_.emplace_back(field, 0).second;
}

int32_t ElementNumbers::Get(int32_t field) const {
  if (const int32_t place = PlaceOf(field); place >= 0) return in_place_[static_cast<size_t>(place)];
  for (const auto& [number, value] : others_)
    if (number == field) return value;
  return 0;
}

bool operator==(const ElementNumbers& a, const ElementNumbers& b) {
  // Each side's list fields are checked against the other side's Get, so a field stored as 0 on
  // one side equals one missing on the other.
  if (a.in_place_ != b.in_place_) return false;
  for (const auto& [number, value] : a.others_)
    if (b.Get(number) != value) return false;
  for (const auto& [number, value] : b.others_)
    if (a.Get(number) != value) return false;
  return true;
}

void ElementData::MakePresent() {
  // Only the first write sets the flags, so later writes keep the flag values the caller gave.
  if (present) return;
  present = true;
  values[kVisibleField] = 1;
  values[kSecondFlagField] = 0;
}

int32_t InsertLookSlots(ElementLooks& looks, int32_t index, int32_t count) {
  const int32_t position = InsertPosition(index, static_cast<int32_t>(looks.size()));
  count = InsertCount(count);
  // When the list would pass kMaxElementSlots, nothing is inserted and the answer is -1.
  if (static_cast<int64_t>(looks.size()) + count > kMaxElementSlots) return -1;
  looks.insert(looks.begin() + position, static_cast<size_t>(count), ElementLook{});
  return position;
}

void InsertDataSlots(ElementRow& row, int32_t position, int32_t count) {
  // A position at or past the row's end inserts nothing; such a row stays short and grows when a
  // slot is written.
  if (position < 0 || static_cast<size_t>(position) >= row.size()) return;
  row.insert(row.begin() + position, static_cast<size_t>(count), ElementData{});
  // Slots pushed past the limit are dropped from the end.
  if (row.size() > kMaxElementSlots) row.resize(kMaxElementSlots);
}

ElementData* WritableSlot(ElementRow& row, int32_t slot) {
  if (slot < 0 || slot >= kMaxElementSlots) return nullptr;
  // Writing past the row's end grows the row with records that are not present.
  if (row.size() <= static_cast<size_t>(slot)) row.resize(static_cast<size_t>(slot) + 1);
  ElementData& data = row[static_cast<size_t>(slot)];
  data.MakePresent();
  return &data;
}

const ElementData* ReadableSlot(const ElementRow& row, int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= row.size() || !row[static_cast<size_t>(slot)].present) return nullptr;
  return &row[static_cast<size_t>(slot)];
}

void SetElementFields(ElementData& data, int32_t mask, std::span<const ElementFieldValue> fields) {
  for (const auto& f : fields) {
    // Bytes always land in the one text buffer and an icon in the one icon, whichever field number
    // carries them.
    if (mask != 0 && mask != -1 && (mask & f.field) == 0) continue;
    if (f.is_bytes) {
      data.text.assign(f.bytes.begin(), f.bytes.end());
    } else if (f.is_icon) {
      data.icon.Set(f.icon);
    } else {
      data.values[f.field] = f.number;
    }
  }
}

int32_t ElementNumber(const ElementData* data, int32_t field) {
  if (!data) return 0;
  if (field < 0) field = -field;
  return data->values.Get(field);
}

}  // namespace lumo::engine
