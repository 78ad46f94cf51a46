// The two skins the gallery's own frame switches between: packed window skins (kind 1000) of
// the older version 16, one drawn element each, light grey or dark grey with a red accent.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace lumo::skinpreview {

inline constexpr size_t kFrameSkinSize = 330;
using FrameSkinBytes = std::array<uint8_t, kFrameSkinSize>;

extern const FrameSkinBytes kLightFrameSkin;
extern const FrameSkinBytes kDarkFrameSkin;

inline std::span<const uint8_t> LightFrameSkin() { return kLightFrameSkin; }
inline std::span<const uint8_t> DarkFrameSkin() { return kDarkFrameSkin; }

}  // namespace lumo::skinpreview
