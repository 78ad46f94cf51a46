// A control's pointer bytes and the cursor file they may hold: any bytes give a pointer or the
// default, and a cursor resource read within the bytes or nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/controls/pointer_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::engine;
  const std::span<const uint8_t> bytes(data, size);
  const ControlPointer pointer = ReadControlPointer(bytes);
  if (pointer.source == ControlPointer::Source::kCursorFile) CursorResourceOfFile(pointer.file);
  CursorResourceOfFile(bytes);
  return 0;
}
