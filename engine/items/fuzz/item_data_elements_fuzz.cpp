// Item data values arrive in data files and clipboard texts, and the lists read their cell
// elements from them. Reading stays inside the bytes and within the slot limit; bytes the record
// loader refuses give no elements; and a value that loads whole gives the same elements again
// once packed anew (the reader depends on the value, not on the form it came in).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"
#include "engine/items/item_data_elements.h"

namespace {

using lumo::engine::ElementData;
using lumo::engine::ElementLook;
using lumo::engine::ItemDataElements;

bool SameLook(const ElementLook& a, const ElementLook& b) {
  return a.kind == b.kind && a.values == b.values && a.routine == b.routine && a.font == b.font &&
         a.skin == b.skin && a.typing_font == b.typing_font && a.password == b.password && a.pointer == b.pointer &&
         a.menu_font == b.menu_font;
}

bool SameData(const ElementData& a, const ElementData& b) {
  return a.present == b.present && a.text == b.text && a.values == b.values && a.icon.image() == b.icon.image();
}

bool Same(const ItemDataElements& a, const ItemDataElements& b) {
  if (a.looks.size() != b.looks.size() || a.items.size() != b.items.size()) return false;
  for (size_t s = 0; s < a.looks.size(); ++s)
    if (!SameLook(a.looks[s], b.looks[s])) return false;
  for (size_t i = 0; i < a.items.size(); ++i) {
    if (a.items[i].size() != b.items[i].size()) return false;
    for (size_t s = 0; s < a.items[i].size(); ++s)
      if (!SameData(a.items[i][s], b.items[i][s])) return false;
  }
  return true;
}

// A row never holds more slots than the looks, and only the slots of a drawn kind hold data.
bool WellFormed(const ItemDataElements& read) {
  if (read.looks.size() > static_cast<size_t>(lumo::engine::kMaxElementSlots)) return false;
  for (const auto& row : read.items) {
    if (row.size() > read.looks.size()) return false;
    for (size_t s = 0; s < row.size(); ++s)
      if (row[s].present && read.looks[s].kind == lumo::engine::kElementNone) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::engine;
  if (size > (1u << 20)) return 0;
  const std::span<const uint8_t> bytes(data, size);
  const ItemDataElements read = ReadItemDataElements(bytes);
  if (!WellFormed(read)) std::abort();
  RecordNodePtr root = NewRecordNode();
  if (!root) return 0;
  if (!LoadRecordNode(*root, bytes)) {
    if (!read.looks.empty() || !read.items.empty()) std::abort();  // refused bytes give nothing
    return 0;
  }
  uint8_t* packed = PackRecordNode(*root);
  if (!packed) return 0;
  const ItemDataElements again = ReadItemDataElements(BlockData(packed));
  ReleaseBlock(packed);
  if (!Same(read, again)) std::abort();
  return 0;
}
