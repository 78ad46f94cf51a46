#pragma once
// The 12 bytes that open every packed skin. The first four are also those of an EXIF JPEG, so
// only the whole magic marks a skin.
#include <array>
#include <cstdint>
#include <span>

namespace lumo::engine {

inline constexpr std::array<uint8_t, 12> kPackedSkinMagic = {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 'L',
                                                             'u',  '_',  'm',  'o',  '+',  '+'};

inline bool StartsWithPackedSkinMagic(std::span<const uint8_t> bytes) {
  if (bytes.size() < kPackedSkinMagic.size()) return false;
  for (size_t i = 0; i < kPackedSkinMagic.size(); ++i)
    if (bytes[i] != kPackedSkinMagic[i]) return false;
  return true;
}

}  // namespace lumo::engine
