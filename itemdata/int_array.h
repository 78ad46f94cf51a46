#pragma once
// `IntArrayBlob`: int32 values, little-endian, back to back, no header.
#include <cstdint>
#include <span>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::itemdata {

// Trailing bytes that do not make a whole int32 are ignored; `failure`, when given, then names them
// (kTrailingBytes), else receives reason kNone.
[[nodiscard]] std::vector<int32_t> ReadIntArray(std::span<const uint8_t> bytes, ReadFailure* failure = nullptr);
[[nodiscard]] std::vector<uint8_t> WriteIntArray(std::span<const int32_t> values);

}  // namespace lumo::itemdata
