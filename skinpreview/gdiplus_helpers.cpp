/*
 * Wraps GDI+ flat-API steps: copying a 32-bit GDI section into a GDI+ bitmap, creating bitmaps and
 * graphics, drawing at a given or native size, and reading a pixel. Each maker returns an owner,
 * or null on any failed call, so callers test the result before use.
 */
#include "skinpreview/gdiplus_helpers.h"

#include <cstring>

namespace lumo::skinpreview {

namespace gp = Gdiplus::DllExports;

gdi::GdipBitmap HbitmapToGdiplus(HBITMAP bitmap) {
  BITMAP info{};
  // GetObjectW returns the bytes it wrote; anything short of a full BITMAP is treated as failure.
  if (!bitmap || GetObjectW(bitmap, sizeof info, &info) != sizeof info) return nullptr;
  // Only a 32-bit section's own bits can be copied as they are.
  if (info.bmBitsPixel != 32 || !info.bmBits || info.bmWidth <= 0 || info.bmHeight == 0) return nullptr;
  const INT width = info.bmWidth;
  const INT height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  // The target is premultiplied, so the section's bits are copied unchanged as premultiplied
  // values.
  gdi::GdipBitmap copy = CreateArgbBitmap(width, height, PixelFormat32bppPARGB, true);
  if (!copy) return nullptr;
  const Gdiplus::GpRect area{0, 0, width, height};
  Gdiplus::BitmapData data{};
  if (gp::GdipBitmapLockBits(copy.get(), &area, Gdiplus::ImageLockModeWrite, PixelFormat32bppPARGB, &data) !=
      Gdiplus::Ok) {
    return nullptr;
  }
  const auto* source = static_cast<const uint8_t*>(info.bmBits);
  // Rows are copied in stored order, width × 4 bytes each, stepping the source by bmWidthBytes and
  // the target by the lock's Stride, since the two may differ.
  for (INT row = 0; row < height; ++row) {
    std::memcpy(static_cast<uint8_t*>(data.Scan0) + row * data.Stride, source + row * info.bmWidthBytes,
                static_cast<size_t>(width) * 4);
  }
  gp::GdipBitmapUnlockBits(copy.get(), &data);
  return copy;
}

gdi::GdipBitmap CreateArgbBitmap(int32_t width, int32_t height, Gdiplus::PixelFormat format, bool use_format) {
  Gdiplus::GpBitmap* raw = nullptr;
  if (width <= 0 || height <= 0) return nullptr;
  // A stride of 0 and no buffer make GDI+ allocate and own the pixels.
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, use_format ? format : PixelFormat32bppARGB, nullptr, &raw) !=
      Gdiplus::Ok) {
    return nullptr;
  }
  return gdi::GdipBitmap(raw);
}

gdi::GdipGraphics GraphicsOfImage(Gdiplus::GpImage* image) {
  Gdiplus::GpGraphics* raw = nullptr;
  if (!image || gp::GdipGetImageGraphicsContext(image, &raw) != Gdiplus::Ok) return nullptr;
  return gdi::GdipGraphics(raw);
}

void DrawImageScaled(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, int32_t x, int32_t y,
                     std::optional<int32_t> width, std::optional<int32_t> height) {
  if (!graphics || !image) return;
  UINT own_width = 0;
  UINT own_height = 0;
  gp::GdipGetImageWidth(image, &own_width);
  gp::GdipGetImageHeight(image, &own_height);
  // A failed size query leaves 0, so a default side of 0 is passed to the draw call.
  gp::GdipDrawImageRectI(graphics, image, x, y, width.value_or(static_cast<int32_t>(own_width)),
                         height.value_or(static_cast<int32_t>(own_height)));
}

uint32_t PixelAt(Gdiplus::GpBitmap* bitmap, int32_t x, int32_t y) {
  Gdiplus::ARGB pixel = 0;
  // A failure returns 0, the same value as a fully transparent black pixel.
  if (!bitmap || gp::GdipBitmapGetPixel(bitmap, x, y, &pixel) != Gdiplus::Ok) return 0;
  return pixel;
}

}  // namespace lumo::skinpreview
