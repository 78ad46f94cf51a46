#pragma once
// `CursorSetBlob`: a control's mouse cursors, one entry per slot of the control kind.
//   0  int32 version (2 written; 1 is the older form without the kind field)
//   4  int32 N entries
//   8  int32 control kind (version 2 only)
//   12 N int32 offsets from the first byte, then N int32 lengths, then the entries back to back.
// An entry is a standard cursor id (4 bytes), a cursor file (5 bytes or more), or empty (id 0).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::itemdata {

struct CursorSet {
  int32_t kind = 0;
  std::vector<std::vector<uint8_t>> entries;
};

// Counts, offsets and lengths are taken only as far as the bytes hold them: an entry whose table
// slots or bytes lie outside the blob is empty, and no more entries are made than the blob has
// room for offsets. The failure is the first place where the blob does not hold what it claims
// (reason kNone for a blob read whole, and for no bytes).
ReadResult<CursorSet> ReadCursorSet(std::span<const uint8_t> bytes);
[[nodiscard]] std::vector<uint8_t> WriteCursorSet(int32_t kind, const std::vector<std::vector<uint8_t>>& entries);

struct CursorSlot {
  std::u16string name;
  std::u16string description;
};
// The slots of a control kind, in entry order.
std::vector<CursorSlot> CursorSlotNames(int32_t kind);

}  // namespace lumo::itemdata
