/*
 * Converts 8-bit red, green and blue to hue, saturation and value, each from 0 to 1, and tests a
 * colour against the dark-frame floor. Every comparison of doubles allows kTolerance.
 */
#include "skinpreview/colour_tone.h"

#include <algorithm>

namespace lumo::skinpreview {
namespace {

constexpr double kTolerance = 1e-7;
constexpr double kDarkFrameFloor = 0.3;

// Equal within kTolerance either way, so values reached by different arithmetic still match.
bool Near(double a, double b) { return a - b <= kTolerance && b - a <= kTolerance; }

}  // namespace

Hsv RgbToHsv(uint8_t red, uint8_t green, uint8_t blue) {
  const double r = red / 255.0;
  const double g = green / 255.0;
  const double b = blue / 255.0;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double spread = max - min;
  Hsv hsv;
  hsv.value = max;
  hsv.saturation = max > kTolerance ? spread / max : 0;
  // For grey, max equals min, so hue stays 0 and saturation is 0. Example: 128,128,128 gives value
  // 0.502.
  if (spread <= kTolerance) return hsv;
  double hue = 0;
  if (Near(max, r)) {
    hue = (g - b) / spread;
    // Red is largest but blue tops green, so adding 6 keeps hue from 0 to 1. Example: 255,0,128
    // gives -0.502+6 = 5.498, so hue is 0.916.
    if (g - b < -kTolerance) hue += 6;
  } else if (Near(max, g)) {
    hue = (b - r) / spread + 2;
  } else {
    hue = (r - g) / spread + 4;
  }
  hsv.hue = hue / 6;
  return hsv;
}

bool WantsDarkFrame(const Hsv& colour) {
  return colour.value >= kDarkFrameFloor - kTolerance && colour.saturation >= kDarkFrameFloor - kTolerance;
}

}  // namespace lumo::skinpreview
