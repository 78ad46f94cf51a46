// A font value for the runs that open the font editor.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace lumo::designer {

// "宋体" 12 bold: the face in UTF-16LE zero-filled to 64 bytes, size 12, style 1, then mode and
// both parameters 0.
inline std::vector<uint8_t> SimSun12Bold() {
  std::vector<uint8_t> blob(84, 0);
  const uint8_t face[] = {0x8B, 0x5B, 0x53, 0x4F};
  std::copy(std::begin(face), std::end(face), blob.begin());
  blob[64] = 12;
  blob[68] = 1;
  return blob;
}

}  // namespace lumo::designer
