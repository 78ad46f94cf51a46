// A control's pointer bytes and the cursor files they may hold: any bytes give each slot a pointer
// or the default, and a cursor resource read within the bytes or nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/controls/pointer_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::engine;
  const std::span<const uint8_t> bytes(data, size);
  // The first slots, as the window kind's 23 places read them.
  for (size_t slot = 0; slot < 24; ++slot) {
    const ControlPointer pointer = ReadControlPointer(bytes, slot);
    if (pointer.source == ControlPointer::Source::kCursorFile) CursorResourceOfFile(pointer.file);
  }
  CursorResourceOfFile(bytes);
  return 0;
}
