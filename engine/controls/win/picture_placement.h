#pragma once
// The engine's one rule for drawing a picture into an area (LoadImageEx's placement, the picture
// box's picture): 0 own size from the top-left corner, 1 stretched over the area, 2 own size
// centred (scaled down to fit, keeping proportions, when larger), 3 tiled from the top-left
// corner, 4 scaled up or down to fit, keeping proportions, centred. Other values draw as 0.
#include <objidl.h>
#include <windows.h>

#include <cstdint>

#include <gdiplus.h>

namespace lumo::engine {

// Draws `picture` (w x h pixels) into the area (0, 0, area_w, area_h) of `graphics`.
void DrawPicturePlaced(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* picture, int32_t w, int32_t h,
                       int32_t area_w, int32_t area_h, int32_t placement);

}  // namespace lumo::engine
