// The value of edit type 15: the packed bytes of an engine record of four members: int32 mode,
// then the address, base address and initial parameters as engine texts (UTF-16LE).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::editors {

struct ExtendedAttributes {
  int32_t mode = 0;
  std::vector<uint8_t> address;
  std::vector<uint8_t> base_url;
  std::vector<uint8_t> parameters;
};

// Bytes that do not load as a record (empty bytes too) read as mode 0 and three empty texts; a
// record of other members gives what could be read of them. The failure says whether the bytes
// were read whole: reason kNone for no bytes, an empty record and a record of the four members;
// otherwise why not.
ReadResult<ExtendedAttributes> ReadExtendedAttributes(std::span<const uint8_t> bytes);
// Always a record of four members; an empty text is an empty member.
std::vector<uint8_t> PackExtendedAttributes(const ExtendedAttributes& attributes);

}  // namespace lumo::editors
