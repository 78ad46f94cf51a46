#pragma once
// The empty dialog-box skin (kind 700) as the skin editor packs it, in golden bytes: 1,680 bytes,
// 24 empty elements and 46 parameters 0. A skin file cut from it is the tests' damaged skin.
#include <cstdint>
#include <vector>

#include "testing/golden_bytes.h"

namespace lumo::testing {

inline std::vector<uint8_t> EmptyDialogSkin() {
  std::vector<uint8_t> skin = golden::Hex(
      "FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B  12 00 00 00  90 06 00 00  BC 02 00 00  00 00 00 00  90 06 00 00"
      "18 00 00 00  F0 00 00 00  2E 00 00 00  38 00 00 00  00 00 00 00  00 00 00 00");
  skin.resize(skin.size() + 46 * 4);
  for (int e = 0; e < 24; ++e) {
    const std::vector<uint8_t> record = golden::Hex("FF FF FF FF");
    skin.insert(skin.end(), record.begin(), record.end());
    skin.resize(skin.size() + 14 * 4);
  }
  return skin;
}

}  // namespace lumo::testing
