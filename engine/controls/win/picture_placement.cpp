/*
 * Draws a picture into an area by the engine's placement number. The source is always the whole w
 * x h picture, and bicubic sampling applies wherever it is scaled. Each case picks only the
 * destination rectangle, or, for tiling, many of them.
 */
#include "engine/controls/win/picture_placement.h"

#include <algorithm>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {

void DrawPicturePlaced(GpGraphics* graphics, GpImage* picture, int32_t w, int32_t h, int32_t area_w, int32_t area_h,
                       int32_t placement) {
  GdipSetInterpolationMode(graphics, InterpolationModeHighQualityBicubic);
  GdipSetPixelOffsetMode(graphics, PixelOffsetModeHalf);
  auto draw = [&](int32_t x, int32_t y, int32_t dw, int32_t dh) {
    GdipDrawImageRectRectI(graphics, picture, x, y, dw, dh, 0, 0, w, h, UnitPixel, nullptr, nullptr, nullptr);
  };
  // Without this check, cases 2 and 4 would divide by a zero area size, and tiling with a zero w
  // or h would never leave its loops.
  if (w < 1 || h < 1 || area_w < 1 || area_h < 1) return;
  switch (placement) {
    case 1:
      draw(0, 0, area_w, area_h);
      break;
    case 2:
    case 4: {
      if (placement == 2 && w <= area_w && h <= area_h) {
        draw((area_w - w) / 2, (area_h - h) / 2, w, h);
        break;
      }
      // For example, a 200x100 picture in a 100x100 area gives scale max(2, 1) = 2. It is drawn
      // 100x50 at (0, 25). Placement 4 with a 40x20 picture gives scale 0.4, so it grows to the
      // same 100x50.
      double scale = std::max(static_cast<double>(w) / area_w, static_cast<double>(h) / area_h);
      auto dw = static_cast<int32_t>(w / scale), dh = static_cast<int32_t>(h / scale);
      draw((area_w - dw) / 2, (area_h - dh) / 2, dw, dh);
      break;
    }
    case 3:
      // Tiles start at the top-left corner and step by the picture's own size. For a 100-wide area
      // and a 40-wide picture, tiles start at x = 0, 40 and 80, and the last one runs past the
      // area's edge.
      for (int32_t y = 0; y < area_h; y += h)
        for (int32_t x = 0; x < area_w; x += w) draw(x, y, w, h);
      break;
    default:
      draw(0, 0, w, h);
      break;
  }
}

}  // namespace lumo::engine
