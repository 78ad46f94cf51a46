#pragma once
// GDI+ drawing of skin elements on a control's DC; texts are drawn with GDI after Close().
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {

class SkinCanvas {
 public:
  explicit SkinCanvas(HDC dc) {
    Gdiplus::GpGraphics* raw = nullptr;
    if (EnsureSkinGdiplus() && Gdiplus::DllExports::GdipCreateFromHDC(dc, &raw) == Gdiplus::Ok) graphics_.reset(raw);
  }
  // Paints element `index` into `r`; false when it draws nothing there.
  bool Paint(const SkinLook& look, size_t index, const RECT& r) {
    if (!graphics_ || r.right <= r.left || r.bottom <= r.top) return false;
    const Gdiplus::GpRectF area{Gdiplus::REAL(r.left), Gdiplus::REAL(r.top), Gdiplus::REAL(r.right - r.left),
                                Gdiplus::REAL(r.bottom - r.top)};
    return PaintSkinElement(graphics_.get(), look, index, area);
  }
  void Close() { graphics_.reset(); }

 private:
  gdi::GdipGraphics graphics_;
};

}  // namespace lumo::engine
