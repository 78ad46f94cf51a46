// Values of the single-value editors in the form each editor writes, shared by their runs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "testing/golden_bytes.h"

namespace lumo::designer {

// "宋体" 12 bold: the face in UTF-16LE zero-filled to 64 bytes, size 12, style 1, then render mode
// and both parameters 0.
inline std::vector<uint8_t> SimSun12Bold() {
  std::vector<uint8_t> blob(84, 0);
  const uint8_t face[] = {0x8B, 0x5B, 0x53, 0x4F};
  std::copy(std::begin(face), std::end(face), blob.begin());
  blob[64] = 12;
  blob[68] = 1;
  return blob;
}

// Extended attributes: mode 4 (member 0's int32 at byte 32), address "<p>a</p>", base "b", no
// initial parameters.
inline std::vector<uint8_t> AttributesSample() {
  return golden::Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 04 00 00 00"
                     "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00"
                     "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 12 00 00 00"
                     "3C 00 70 00 3E 00 61 00 3C 00 2F 00 70 00 3E 00 00 00"
                     "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00 62 00 00 00"
                     "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

}  // namespace lumo::designer
