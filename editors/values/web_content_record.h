// The value of edit type 11: what a web-view control shows at start. Current form (little-endian):
// int32 1, int32 1, int32 n, n bytes of address text, int32 m, m bytes of base address text, int32
// mode. Older form, read but never written: one UTF-16LE text of up to three lines separated by
// CR LF (address, base address, mode in decimal).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::editors {

// What the address text is.
enum WebContentMode : int32_t {
  kWebAddress = 0,
  kWebFilePath = 1,
  kWebPageSource = 2,
};

struct WebContentRecord {
  std::vector<uint8_t> address;   // UTF-16LE text as the edit box hands it over
  std::vector<uint8_t> base_url;  // the same
  int32_t mode = kWebAddress;
};

// Reads either form. Current form: a length that runs past the end reads as empty and everything
// after it as empty or 0. Older form: each line becomes an engine text (UTF-16LE with its
// terminator) as it stands, so every character is kept. Bytes of neither form (no record mark, and
// no plain UTF-16 text up to a zero unit followed by zeros only) give an empty record (no texts,
// mode 0) and kBadMagic. The failure says whether the bytes were read whole: the current form to
// its end, or the older form.
ReadResult<WebContentRecord> UnpackWebContentRecord(std::span<const uint8_t> bytes);

// The current form.
std::vector<uint8_t> PackWebContentRecord(const WebContentRecord& record);

}  // namespace lumo::editors
