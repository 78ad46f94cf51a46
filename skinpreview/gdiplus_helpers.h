// GDI+ steps of the gallery's frame choice, each handing back an owner of what it makes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "common/gdi/gdi_owners.h"

namespace lumo::skinpreview {

// A 32-bit premultiplied copy of a 32-bit bitmap whose bits are present (width × height × 4
// bytes); null for any other bitmap or an empty one.
gdi::GdipBitmap HbitmapToGdiplus(HBITMAP bitmap);
// A new bitmap; 32-bit ARGB when use_format is false.
gdi::GdipBitmap CreateArgbBitmap(int32_t width, int32_t height, Gdiplus::PixelFormat format = 0,
                                 bool use_format = false);
gdi::GdipGraphics GraphicsOfImage(Gdiplus::GpImage* image);
// Draws the image into the rectangle; a size not given is the image's own.
void DrawImageScaled(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, int32_t x, int32_t y,
                     std::optional<int32_t> width, std::optional<int32_t> height);
// The ARGB pixel; 0 when it cannot be read.
uint32_t PixelAt(Gdiplus::GpBitmap* bitmap, int32_t x, int32_t y);

}  // namespace lumo::skinpreview
