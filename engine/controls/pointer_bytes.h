#pragma once
// A control's mouse pointer (its property 13): a `CursorSetBlob` whose entries are the pointers
// over the places of the control (pointer_places.h) (version 2 or 1, N entries, the kind (version 2 only), N offsets from the
// blob's start, N lengths, the entries). An entry is a standard cursor id (4 bytes, or an empty
// entry for id 0) or the bytes of a cursor file (5 bytes or more). Empty or damaged bytes, id 0,
// and a slot past the set's entries leave the control the default pointer there.
#include <cstddef>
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

// The pointer of entry `slot` (from 0).
ControlPointer ReadControlPointer(std::span<const uint8_t> cursor_set, size_t slot = 0);

// The cursor resource of a cursor file's first image, as the platform builds cursors from it:
// the hot spot (two little-endian uint16) followed by the image's bytes. Empty for bytes that are
// no cursor file (reserved word 0, type 2, at least one directory entry whose image lies inside).
std::vector<uint8_t> CursorResourceOfFile(std::span<const uint8_t> file);

}  // namespace lumo::engine
