/*
 * Turns the drawing board's raw arguments into values it can draw with. It reads reals back from
 * float bits, turns rectangles into whole-pixel areas cut to the board, maps style codes to a fill
 * kind and style index, and clamps widths and opacities. Each function stands alone and keeps no
 * state.
 */
#include "engine/charts/draw_panel_geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lumo::engine {

namespace {

constexpr float kCoordinateLimit = 1e6f;
constexpr int32_t kLastHatchStyle = 52;
constexpr int32_t kLastGradientMode = 3;
constexpr int32_t kLastDashStyle = 4;

int32_t Floor(double value) { return static_cast<int32_t>(std::floor(value)); }
int32_t Ceil(double value) { return static_cast<int32_t>(std::ceil(value)); }

}  // namespace

float RealFromBits(int32_t bits) { return std::bit_cast<float>(bits); }
int32_t BitsFromReal(float value) { return std::bit_cast<int32_t>(value); }

bool DrawingCoordinate(float value, float* out) {
  if (!std::isfinite(value)) return false;
  *out = std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
  return true;
}

BoardArea ResolveBoardArea(float left, float top, float width, float height, int32_t board_width,
                           int32_t board_height) {
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height)) return {};
  if (board_width < 1 || board_height < 1) return {};
  // A negative width reaches to the board's right edge. The sum is taken in double, so -3e38 +
  // 3e38 gives 0 instead of overflowing a float before the clamp.
  const double right = width < 0 ? board_width : static_cast<double>(left) + width;
  const double bottom = height < 0 ? board_height : static_cast<double>(top) + height;
  BoardArea area;
  // Left and top round down and right and bottom round up, so a partly covered pixel is included.
  // For example, left 10.5 with width 5 gives columns 10 up to 16, with 16 excluded.
  area.left = Floor(std::clamp<double>(left, 0, board_width));
  area.top = Floor(std::clamp<double>(top, 0, board_height));
  area.right = Ceil(std::clamp<double>(right, 0, board_width));
  area.bottom = Ceil(std::clamp<double>(bottom, 0, board_height));
  // An area that is left with nothing after clamping, such as one wholly right of the board,
  // becomes the all-zero area.
  return area.empty() ? BoardArea{} : area;
}

RectStyle DecodeRectStyle(int32_t fill_code) {
  // Codes 100 to 199 are solid. Codes 200 to 299 are gradients with mode code-200, and codes 300
  // to 399 are hatches with style code-300; a mode or style past the last becomes 0. Negative
  // codes, codes 0 to 99 and codes from 400 up are outlines with a dash style.
  if (fill_code >= 100 && fill_code < 200) return {RectFill::kSolid, 0};
  if (fill_code >= 200 && fill_code < 300) {
    const int32_t mode = fill_code - 200;
    return {RectFill::kGradient, mode <= kLastGradientMode ? mode : 0};
  }
  if (fill_code >= 300 && fill_code < 400) {
    const int32_t hatch = fill_code - 300;
    return {RectFill::kHatch, hatch <= kLastHatchStyle ? hatch : 0};
  }
  return {RectFill::kOutline, DashStyleOf(fill_code)};
}

int32_t DashStyleOf(int32_t code) { return code >= 0 && code <= kLastDashStyle ? code : 0; }

float LineWidthOf(int32_t width) { return static_cast<float>(std::clamp(width, 1, 1000)); }

uint8_t OpacityOf(int32_t opacity) { return static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }

}  // namespace lumo::engine
