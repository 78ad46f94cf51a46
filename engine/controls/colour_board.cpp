/*
 * Maps a colour board's pixels and pointer positions to HSV and RGB colours. ColourBoardLayout
 * splits the board into a hue and saturation plane, a value strip on the right and, on boards at
 * least 140 high, a footer with a swatch. PlaneColourAt and StripColourAt colour each pixel;
 * PlaneMarker and StripMarker place the markers from an Hsv. BoardPartAt and PickOnBoard turn a
 * pointer position into a new colour. ColourBoardState carries hsv, shown and known between calls,
 * so that hue and saturation survive where an RGB colour alone cannot give them.
 */
#include "engine/controls/colour_board.h"

#include <algorithm>
#include <cmath>

namespace lumo::engine {
namespace {

constexpr int32_t kMargin = 8;
constexpr int32_t kStripWidth = 20;
constexpr int32_t kFooterHeight = 44;      // room for the board's own controls
constexpr int32_t kFooterFrom = 140;       // boards lower than this have no footer
constexpr int32_t kSwatchWidth = 44;
constexpr uint32_t kOpaque = 0xFF000000u;

// Dividing by span - 1 lets both the first and the last pixel reach 0 and 1: with span 101, offset
// 50 gives 0.5. A span of 1 or less gives 0.
double Unit(int32_t offset, int32_t span) {
  return span > 1 ? std::clamp(offset, 0, span - 1) / static_cast<double>(span - 1) : 0.0;
}

double HueAt(const BoardRect& plane, int32_t x) {
  const int32_t span = std::max(plane.width(), 1);
  // Hue divides by span, not span - 1, so the last pixel stays below 360, which would wrap back to
  // red: a width of 360 gives 359 at the right edge.
  return std::clamp(x - plane.left, 0, span - 1) * 360.0 / span;
}

// Saturation and value both run from 1 at the top to 0 at the bottom.
double SaturationAt(const BoardRect& plane, int32_t y) { return 1.0 - Unit(y - plane.top, plane.height()); }
double ValueAt(const BoardRect& strip, int32_t y) { return 1.0 - Unit(y - strip.top, strip.height()); }

uint8_t Channel(double unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0)); }

}  // namespace

ColourBoardGeometry ColourBoardLayout(int32_t width, int32_t height) {
  ColourBoardGeometry geometry;
  // Example: 300 x 200 gives a footer of 44, bottom 148, plane {8, 8, 264, 148}, strip {272, 8,
  // 292, 148} and swatch {248, 156, 292, 192}.
  const int32_t footer = height >= kFooterFrom ? kFooterHeight : 0;
  const int32_t bottom = height - kMargin - footer;
  const int32_t strip_left = width - kMargin - kStripWidth;
  const int32_t plane_right = strip_left - kMargin;
  // When the plane would be narrower or lower than 8 pixels, every area stays at its default.
  if (bottom - kMargin < 8 || plane_right - kMargin < 8) return geometry;
  geometry.plane = {kMargin, kMargin, plane_right, bottom};
  geometry.strip = {strip_left, kMargin, strip_left + kStripWidth, bottom};
  if (footer > 0) {
    const int32_t top = bottom + kMargin;
    geometry.swatch = {width - kMargin - kSwatchWidth, top, width - kMargin, height - kMargin};
  }
  return geometry;
}

uint32_t RgbOfHsv(const Hsv& hsv) {
  // fmod brings 360 back to 0 and negative hues count as 0, so the sector runs from 0 to 5.
  const double h = std::fmod(std::max(hsv.hue, 0.0), 360.0) / 60.0;
  const double s = std::clamp(hsv.saturation, 0.0, 1.0), v = std::clamp(hsv.value, 0.0, 1.0);
  const int sector = static_cast<int>(h);
  const double f = h - sector;
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  // These starting values serve sector 0. Example: hue 120 at full saturation and value gives
  // sector 2 with f 0, so p 0, q 1, t 0, which is 0x00FF00.
  double r = v, g = t, b = p;
  switch (sector) {
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
  }
  // No alpha here; the callers that need an opaque colour add kOpaque.
  return uint32_t{Channel(r)} << 16 | uint32_t{Channel(g)} << 8 | Channel(b);
}

// `former` supplies what the colour cannot: black keeps the former hue and saturation, and a grey
// keeps the former hue.
Hsv HsvOfRgb(uint32_t rgb, const Hsv& former) {
  const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  Hsv hsv = former;
  hsv.value = high;
  if (high <= 0) return hsv;
  hsv.saturation = (high - low) / high;
  if (high == low) return hsv;
  const double span = high - low;
  double hue = high == r ? (g - b) / span : high == g ? 2 + (b - r) / span : 4 + (r - g) / span;
  hue *= 60;
  if (hue < 0) hue += 360;
  // Rounding can bring the hue to 360, which is stored as 0.
  hsv.hue = hue >= 360 ? 0 : hue;
  return hsv;
}

void FollowBoardColour(ColourBoardState& state, uint32_t colour) {
  // Skipping an unchanged colour keeps the hue and saturation that a pick set, which a round trip
  // through RGB could alter.
  if (state.known && state.shown == colour) return;
  state.hsv = HsvOfRgb(colour & 0xFFFFFFu, state.hsv);
  state.shown = colour;
  state.known = true;
}

uint32_t PlaneColourAt(const BoardRect& plane, double value, int32_t x, int32_t y) {
  return kOpaque | RgbOfHsv({HueAt(plane, x), SaturationAt(plane, y), value});
}

uint32_t StripColourAt(const BoardRect& strip, const Hsv& hsv, int32_t y) {
  return kOpaque | RgbOfHsv({hsv.hue, hsv.saturation, ValueAt(strip, y)});
}

BoardPoint PlaneMarker(const BoardRect& plane, const Hsv& hsv) {
  const int32_t span = std::max(plane.width(), 1);
  // The marker uses the same scale as HueAt: hue 180 on a 360-wide plane is x 180, clamped to the
  // last pixel.
  const auto x = static_cast<int32_t>(std::lround(hsv.hue * span / 360.0));
  const auto y = static_cast<int32_t>(std::lround((1.0 - hsv.saturation) * std::max(plane.height() - 1, 0)));
  return {plane.left + std::clamp(x, 0, span - 1), plane.top + y};
}

int32_t StripMarker(const BoardRect& strip, const Hsv& hsv) {
  return strip.top + static_cast<int32_t>(std::lround((1.0 - hsv.value) * std::max(strip.height() - 1, 0)));
}

uint32_t PickOnBoard(ColourBoardState& state, const ColourBoardGeometry& geometry, BoardPart part, int32_t x,
                     int32_t y) {
  if (part == BoardPart::kPlane) {
    state.hsv.hue = HueAt(geometry.plane, x);
    state.hsv.saturation = SaturationAt(geometry.plane, y);
    // At value 0 every point of the plane is black: the pick brings the value to full so that it
    // shows the hue and saturation under the pointer.
    if (state.hsv.value <= 0) state.hsv.value = 1;
  } else if (part == BoardPart::kStrip) {
    state.hsv.value = ValueAt(geometry.strip, y);
  }
  // The picked colour becomes the shown one, so a following FollowBoardColour with the same colour
  // leaves hsv as the pick left it.
  state.shown = kOpaque | RgbOfHsv(state.hsv);
  state.known = true;
  return state.shown;
}

BoardPart BoardPartAt(const ColourBoardGeometry& geometry, int32_t x, int32_t y) {
  // The plane is tested before the strip, so where the two rectangles overlap, the plane wins.
  if (geometry.plane.contains(x, y)) return BoardPart::kPlane;
  if (geometry.strip.contains(x, y)) return BoardPart::kStrip;
  return BoardPart::kNone;
}

}  // namespace lumo::engine
