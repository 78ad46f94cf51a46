// Any bytes read as a layout record and placed: no read beyond the input, no overflow; a whole
// record packs back to its first 164 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/layout/layout_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumo::LayoutRecord record;
  lumo::UnpackLayoutRecord({data, size}, record);
  (void)lumo::PlaceByLayout(record, {1, 2, 3, 4}, {record.marginLeft, record.marginTop});
  if (size >= lumo::kLayoutRecordSize &&
      std::memcmp(lumo::PackLayoutRecord(record).data(), data, lumo::kLayoutRecordSize) != 0) {
    std::abort();
  }
  return 0;
}
