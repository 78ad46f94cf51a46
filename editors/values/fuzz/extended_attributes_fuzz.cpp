// Extended attributes (edit type 15) are outside input: reading stays inside the bytes, a failure
// names a spot inside them, and what was read packs to a value that reads back whole and packs the same.
#include <cstdint>
#include <cstdlib>

#include "binding/engine_entries.h"
#include "editors/values/extended_attribute_record.h"
#include "testing/linked_engine/linked_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::editors;
  static const bool bound = (::lumo::testing::BindLinkedEngine(), true);
  (void)bound;
  if (size > (1u << 20)) return 0;
  lumo::ReadFailure failure;
  const ExtendedAttributes read = ReadExtendedAttributes({data, size}, &failure);
  if (failure.offset > size) std::abort();
  const auto packed = PackExtendedAttributes(read);
  lumo::ReadFailure again_failure;
  const ExtendedAttributes again = ReadExtendedAttributes(packed, &again_failure);
  if (again_failure.reason != lumo::ReadError::kNone || PackExtendedAttributes(again) != packed) std::abort();
  // A whole value reads back as it was; a damaged one is kept as its original bytes by the editor,
  // so what was read of it need not survive a pack.
  if (failure.reason == lumo::ReadError::kNone && (again.mode != read.mode || again.parameters != read.parameters))
    std::abort();
  return 0;
}
