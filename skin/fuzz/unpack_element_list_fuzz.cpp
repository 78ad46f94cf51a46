// Element lists come from material files and the clipboard. Reads any bytes; what was read must
// pack and read back to the same elements.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "binding/engine_entries.h"
#include "testing/linked_engine/linked_engine.h"
#include "skin/element_list.h"

using namespace lumo::skin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool bound = (::lumo::testing::BindLinkedEngine(), true);
  (void)bound;
  // No file reader: the fuzzer must never open files.
  const PictureFiles none;
  std::vector<ByteBlock> pictures;
  std::vector<ElementRecord> records;
  UnpackElementList(std::span<const uint8_t>(data, size), pictures, records, 0, none);
  if (pictures.size() != records.size()) std::abort();

  std::vector<ByteBlock> pictures_again;
  std::vector<ElementRecord> records_again;
  UnpackElementList(PackElementList(pictures, records, 1), pictures_again, records_again, 0, none);
  if (records.empty()) return 0;  // an empty list packs to a record without members: read as no record
  if (records_again != records) std::abort();
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i][0] == 0 && pictures_again[i] != pictures[i]) std::abort();
  return 0;
}
