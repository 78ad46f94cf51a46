// Cursor-set blobs are outside input: reading must stay inside the bytes, and what was read must
// write back to a blob that reads the same.
#include <cstdint>
#include <cstdlib>

#include "itemdata/cursor_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::itemdata;
  CursorSet set = ReadCursorSet({data, size});
  if (set.entries.size() > size / 4 + 1) std::abort();
  auto blob = WriteCursorSet(set.kind, set.entries);
  CursorSet again = ReadCursorSet(blob);
  if (again.entries != set.entries) std::abort();
  return 0;
}
