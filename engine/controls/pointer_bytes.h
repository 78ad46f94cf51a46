#pragma once
// A control's mouse pointer (its property 13): a `CursorSetBlob` whose first entry is the pointer
// over the control (version 2 or 1, N entries, the kind (version 2 only), N offsets from the
// blob's start, N lengths, the entries). An entry is a standard cursor id (4 bytes, or an empty
// entry for id 0) or the bytes of a cursor file (5 bytes or more). Empty or damaged bytes, and
// id 0, leave the control the default pointer.
#include <cstdint>
#include <span>
#include <vector>

namespace lumo::engine {

struct ControlPointer {
  enum class Source { kDefault, kStandard, kCursorFile };
  Source source = Source::kDefault;
  int32_t id = 0;                     // kStandard: the Windows cursor resource id
  std::span<const uint8_t> file;      // kCursorFile: the file's bytes, inside the property's bytes
};

ControlPointer ReadControlPointer(std::span<const uint8_t> cursor_set);

// The cursor resource of a cursor file's first image, as the platform builds cursors from it:
// the hot spot (two little-endian uint16) followed by the image's bytes. Empty for bytes that are
// no cursor file (reserved word 0, type 2, at least one directory entry whose image lies inside).
std::vector<uint8_t> CursorResourceOfFile(std::span<const uint8_t> file);

}  // namespace lumo::engine
