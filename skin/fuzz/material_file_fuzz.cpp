// Material files ("*.skinrc") are outside input, read as the material editor reads them: one
// element at most, then the property rows of its kind. An older file's picture path is never read
// here (no file reader).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "binding/engine_entries.h"
#include "skin/element_list.h"
#include "skin/material_fields.h"
#include "testing/linked_engine/linked_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::skin;
  static const bool bound = (::lumo::testing::BindLinkedEngine(), true);
  (void)bound;
  if (size > (1u << 20)) return 0;
  // No file reader: the fuzzer must never open files.
  std::vector<ByteBlock> pictures;
  std::vector<ElementRecord> records;
  UnpackElementList({data, size}, pictures, records, 1, PictureFiles{});
  if (records.size() > 1 || pictures.size() != records.size()) std::abort();
  for (const ElementRecord& record : records) {
    for (const MaterialRow& row : BuildMaterialRows(record))
      if (!row.shape) std::abort();
  }
  return 0;
}
