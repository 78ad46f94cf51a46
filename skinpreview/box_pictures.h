// The built-in pictures of the demo boxes: a round title icon, the message picture and the
// picture of the colour and time boxes, as 32-bit BMP bytes drawn once.
#pragma once

#include <cstdint>
#include <vector>

namespace lumo::skinpreview {

const std::vector<uint8_t>& BoxTitleIcon();       // 16 × 16
const std::vector<uint8_t>& BoxMessagePicture();  // 32 × 32
const std::vector<uint8_t>& PickerBoxPicture();   // 32 × 32

// A size × size BMP (32 bits, top-down) of a filled circle in `argb` on white (the engine reads BMP pixels as opaque).
std::vector<uint8_t> CirclePicture(int32_t size, uint32_t argb);

}  // namespace lumo::skinpreview
