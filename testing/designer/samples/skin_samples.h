// Packed skins the skin editors' runs start from, written out byte by byte so that no packer is
// needed to make them.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "testing/golden_bytes.h"

namespace lumo::designer {

// A kind-1600 skin named "按钮" by "lumo": parameters 3, -1, 7, 100; element 1 and 2 share one
// 1 x 1 PNG, element 3 is a drawn rectangle, element 4 is empty. Its parameters start at byte
// kButtonSkinParamsAt and its element records at kButtonSkinRecordsAt.
inline constexpr size_t kButtonSkinParamsAt = 72, kButtonSkinRecordsAt = 88;
inline std::vector<uint8_t> ButtonSkinSample() {
  return golden::Hex(
      "FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B  12 00 00 00  A6 01 00 00  40 06 00 00  01 00 00 00  48 01 00 00"
      "04 00 00 00  58 00 00 00  04 00 00 00  48 00 00 00  06 00 00 00  0A 00 00 00"
      "09 63 AE 94 00 00  6C 00 75 00 6D 00 6F 00 00 00"
      "03 00 00 00  FF FF FF FF  07 00 00 00  64 00 00 00"
      "00 00 00 00  01 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00"
      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
      "00 00 00 00  00 00 00 00"
      "00 00 00 00  05 00 00 00  06 00 00 00  07 00 00 00  08 00 00 00"
      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
      "00 00 00 00  00 00 00 00"
      "FE FF FF FF  01 00 00 00  00 00 00 00  99 66 33 FF  00 00 00 00  00 00 00 00  01 00 00 00  00 00 00 FF"
      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
      "FF FF FF FF  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
      "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
      // the picture table: digest, length 70, offset 352; then the PNG
      "5C 45 06 06 22 3C 63 C8 31 84 E8 81 C6 73 FF B4  46 00 00 00  60 01 00 00"
      "89 50 4E 47 0D 0A 1A 0A 00 00 00 0D 49 48 44 52 00 00 00 01 00 00 00 01 08 06 00 00 00 1F 15 C4 89 00 00"
      "00 0D 49 44 41 54 78 DA 63 30 4E 9B F9 1F 00 04 34 02 32 84 73 18 F0 00 00 00 00 49 45 4E 44 AE 42 60 82");
}

inline void PutSkinInt(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
  std::memcpy(bytes.data() + offset, &value, 4);
}

// The empty dialog-box skin (kind 700: 46 zero parameters, 24 empty elements, element 1 a nested
// window skin) with a name and an author of `text_bytes` bytes before its parameters.
inline std::vector<uint8_t> EmptyDialogSkinSample(const std::vector<uint8_t>& name = {},
                                                  const std::vector<uint8_t>& author = {}) {
  const int32_t params_at = 56 + static_cast<int32_t>(name.size() + author.size());
  const int32_t total = params_at + 46 * 4 + 24 * 60;
  std::vector<uint8_t> bytes = golden::Hex("FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B  12 00 00 00");
  for (int32_t v : {total, 700, 0, total, 24, params_at + 46 * 4, 46, params_at, static_cast<int32_t>(name.size()),
                    static_cast<int32_t>(author.size())}) {
    bytes.resize(bytes.size() + 4);
    PutSkinInt(bytes, bytes.size() - 4, v);
  }
  bytes.insert(bytes.end(), name.begin(), name.end());
  bytes.insert(bytes.end(), author.begin(), author.end());
  bytes.resize(bytes.size() + 46 * 4);
  for (int e = 0; e < 24; ++e) {
    bytes.resize(bytes.size() + 60);
    PutSkinInt(bytes, bytes.size() - 60, -1);
  }
  return bytes;
}

}  // namespace lumo::designer
