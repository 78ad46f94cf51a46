/*
 * Paints opaque colours by stretching one 32-bit DIB pixel over each area with GdiAlphaBlend; that
 * pixel and its memory DC are made on first use and kept in the controls' shared state.
 */
#include "engine/controls/win/solid_blend.h"

#include "common/gdi/gdi_owners.h"
#include "engine/controls/win/controls_win_state.h"

namespace lumo::engine {

// One 32-bit pixel in a memory DC, made once and stretched over each area.
struct OnePixel {
  OnePixel() {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, -1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    dc.reset(CreateCompatibleDC(nullptr));
    // On a failed creation `pixel` stays null, so BlendOpaque then draws nothing.
    if (!bitmap || !dc) return;
    SelectObject(dc.get(), bitmap.get());
    pixel = static_cast<uint32_t*>(bits);
  }
  gdi::Bitmap bitmap;
  gdi::MemoryDc dc;
  uint32_t* pixel = nullptr;
};

void BlendOpaque(HDC dc, const RECT& area, uint32_t argb) {
  OnePixel*& made = ControlsWinArea().fill_source;
  if (!made) made = new OnePixel;
  OnePixel& source = *made;
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (!dc || !source.pixel || width <= 0 || height <= 0) return;
  // Pending GDI calls may still read the old pixel, so they finish before it is rewritten.
  GdiFlush();
  *source.pixel = argb;  // opaque: premultiplied as it is
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiAlphaBlend(dc, area.left, area.top, width, height, source.dc.get(), 0, 0, 1, 1, blend);
}

}  // namespace lumo::engine
