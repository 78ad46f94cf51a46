#pragma once
// Older flat layouts of list, drop-down, control-button, tab and toolbar data, and their upgrade
// to the generic item data form. Layout: int32 V (0: no items), int32 N, then N items of bytes
// fields (int32 L, then L bytes when L > 0), int32 fields and byte fields.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::itemdata {

struct LegacyHeader {
  int32_t v = 0;
  int32_t n = 0;
  // Reads the items after the header. A field that runs past the end reads as empty or 0 and
  // leaves the reader failed and at its end.
  ByteReader cursor;
};

// V and N are 0 when the bytes are shorter than 12; N is 0 when V is 0.
[[nodiscard]] LegacyHeader ReadLegacyHeader(std::span<const uint8_t> bytes);
// A bytes field: int32 L, then L bytes when L > 0 (a length of 0 or less is an empty field).
[[nodiscard]] std::vector<uint8_t> ReadBytesField(ByteReader& cursor);

// The upgrades read what they can (no bytes when the engine could not build the record); the
// failure is kNone for an older layout read whole: a header (else kTruncated), every item its count
// names (else kCountTooLarge at the count) and no field past the end (else where it was cut).
ReadResult<std::vector<uint8_t>> UpgradeListData(std::span<const uint8_t> old_bytes);
ReadResult<std::vector<uint8_t>> UpgradeControlButtons(std::span<const uint8_t> old_bytes);
ReadResult<std::vector<uint8_t>> UpgradeTabData(std::span<const uint8_t> old_bytes);
ReadResult<std::vector<uint8_t>> UpgradeToolbarButtons(std::span<const uint8_t> old_bytes);

// Replaces older-layout data of the edit types 5, 6, 7, 9 and 26 by its upgraded form; current
// data (beginning with the packed-record mark), data that is not an older layout read whole, and
// other edit types pass unchanged.
void UpgradeLegacyData(std::vector<uint8_t>& data, int32_t edit_type);

}  // namespace lumo::itemdata
