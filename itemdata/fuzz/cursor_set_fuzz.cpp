// Cursor-set blobs are outside input: reading must stay inside the bytes, and what was read must
// write back to a blob that reads the same.
#include <cstdint>
#include <cstdlib>

#include "itemdata/cursor_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::itemdata;
  // What was read of a damaged blob too: the editor shows it and writes it back.
  const lumo::ReadResult<CursorSet> read = ReadCursorSet({data, size});
  const CursorSet& set = read.value;
  if (set.entries.size() > size / 4 + 1 || read.failure.offset > size) std::abort();
  auto blob = WriteCursorSet(set.kind, set.entries);
  const lumo::ReadResult<CursorSet> again = ReadCursorSet(blob);
  if (!again.ok() || again.value.entries != set.entries) std::abort();
  return 0;
}
