// The two skins the gallery's own frame switches between: packed window skins (kind 1000) of
// the older version 16, one drawn element each, light grey or dark grey with a red accent; and the
// title-bar buttons that read on the light one.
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

// Control-button data of a window (the older form) for the light frame: close, maximise and
// minimise, each with a picture-button skin that draws nothing, so the engine draws its plain
// glyphs in dark ink. The engine's own buttons draw white glyphs, which suit only the dark frame.
std::span<const uint8_t> LightFrameButtons();

}  // namespace lumo::skinpreview
