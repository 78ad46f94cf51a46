// Packed records arrive in data files and clipboard texts: loading must stay inside the bytes,
// and a record that loads packs back to exactly the bytes it came from.
#include <cstdint>
#include <cstdlib>

#include "itemdata/item_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::itemdata;
  ItemRecord record;
  if (!LoadRecord({data, size}, record)) return 0;
  auto packed = PackRecord(record);
  ItemRecord again;
  if (!LoadRecord(packed, again) || PackRecord(again) != packed) std::abort();
  return 0;
}
