#include "engine/items/item_elements.h"

#include "engine/items/item_list.h"

namespace lumo::engine {

int32_t TextFieldOf(int32_t kind) { return kind == kElementComboButton ? 16 : 4; }

void ElementData::MakePresent() {
  if (present) return;
  present = true;
  values[kVisibleField] = 1;
  values[kSecondFlagField] = 0;
}

int32_t InsertLookSlots(ElementLooks& looks, int32_t index, int32_t count) {
  const int32_t position = InsertPosition(index, static_cast<int32_t>(looks.size()));
  count = InsertCount(count);
  if (static_cast<int64_t>(looks.size()) + count > kMaxElementSlots) return -1;
  looks.insert(looks.begin() + position, static_cast<size_t>(count), ElementLook{});
  return position;
}

void InsertDataSlots(ElementRow& row, int32_t position, int32_t count) {
  if (position < 0 || static_cast<size_t>(position) >= row.size()) return;
  row.insert(row.begin() + position, static_cast<size_t>(count), ElementData{});
  if (row.size() > kMaxElementSlots) row.resize(kMaxElementSlots);
}

ElementData* WritableSlot(ElementRow& row, int32_t slot) {
  if (slot < 0 || slot >= kMaxElementSlots) return nullptr;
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
  auto it = data->values.find(field);
  return it == data->values.end() ? 0 : it->second;
}

}  // namespace lumo::engine
