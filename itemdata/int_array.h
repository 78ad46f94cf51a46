#pragma once
// `IntArrayBlob`: int32 values, little-endian, back to back, no header.
#include <cstdint>
#include <span>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::itemdata {

// Trailing bytes that do not make a whole int32 are ignored. 1 to 3 bytes give no values and a
// failure that names them (kTrailingBytes); otherwise its reason is kNone.
ReadResult<std::vector<int32_t>> ReadIntArray(std::span<const uint8_t> bytes);
[[nodiscard]] std::vector<uint8_t> WriteIntArray(std::span<const int32_t> values);

}  // namespace lumo::itemdata
