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
  const lumo::ReadResult<ExtendedAttributes> read = ReadExtendedAttributes({data, size});
  if (read.failure.offset > size) std::abort();
  const auto packed = PackExtendedAttributes(read.value);
  const lumo::ReadResult<ExtendedAttributes> again = ReadExtendedAttributes(packed);
  if (!again.ok() || PackExtendedAttributes(again.value) != packed) std::abort();
  // A whole value reads back as it was; a damaged one is kept as its original bytes by the editor,
  // so what was read of it need not survive a pack.
  if (read.ok() && (again.value.mode != read.value.mode || again.value.parameters != read.value.parameters))
    std::abort();
  return 0;
}
