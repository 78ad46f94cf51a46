// A one-colour skin of any kind for the gallery's tests and pictures: the frame skins' layout
// (version 16, element 1 a filled shape) with another kind and fill colour.
#pragma once

#include <cstdint>
#include <vector>

#include "skinpreview/frame_skins.h"

namespace lumo::skinpreview {

inline std::vector<uint8_t> FilledSkin(int32_t kind, uint32_t argb) {
  std::vector<uint8_t> skin(kLightFrameSkin.begin(), kLightFrameSkin.end());
  auto put = [&](size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) skin[at + i] = static_cast<uint8_t>(value >> (8 * i));
  };
  constexpr size_t kKindAt = 20;
  constexpr size_t kFirstElementAt = 186;  // fields 0 to 8, four bytes each
  put(kKindAt, static_cast<uint32_t>(kind));
  for (size_t field : {4u, 5u, 8u}) put(kFirstElementAt + 4 * field, argb);
  return skin;
}

}  // namespace lumo::skinpreview
