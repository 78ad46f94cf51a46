// The colour test behind the gallery's frame choice: hue, saturation and value of a pixel, and
// whether a sample that colourful and that bright wants the dark frame.
#pragma once

#include <cstdint>

namespace lumo::skinpreview {

struct Hsv {
  double hue = 0;         // 0 to 1 (a sixth per primary)
  double saturation = 0;  // 0 to 1
  double value = 0;       // 0 to 1
};

Hsv RgbToHsv(uint8_t red, uint8_t green, uint8_t blue);

// Saturation and value of at least 0.3 (each within 1e-7) want the dark frame.
bool WantsDarkFrame(const Hsv& colour);

}  // namespace lumo::skinpreview
