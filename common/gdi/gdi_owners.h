#pragma once
// Owners of GDI and GDI+ objects: each releases its object when it goes and adds nothing else,
// so the Win32 or GDI+ call that makes the object stays visible where it is made. GDI+ objects
// are those of its flat interface (Gdiplus::Gp*), which is what the engine draws with.
#include <objidl.h>
#include <windows.h>

#include <memory>
#include <type_traits>

#include <gdiplus.h>

namespace lumo::gdi {

// ---- GDI ----------------------------------------------------------------------------------

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const {
    if (object != nullptr) DeleteObject(object);
  }
};
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;
using Region = GdiObject<HRGN>;

struct MemoryDcDeleter {
  void operator()(HDC dc) const {
    if (dc != nullptr) DeleteDC(dc);
  }
};
// A DC from CreateCompatibleDC.
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;

// A window's DC from GetDC (null window: the screen), released when the object goes.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  // A DC of GetDCEx's kind (DCX_ flags), for example one that leaves child windows alone.
  WindowDc(HWND window, DWORD dcx_flags) : window_(window), dc_(GetDCEx(window, nullptr, dcx_flags)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Selects an object into a DC and selects the former one back when it goes.
class SelectGuard {
 public:
  SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), former_(dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr) {}
  ~SelectGuard() {
    if (former_ != nullptr && former_ != HGDI_ERROR) SelectObject(dc_, former_);
  }
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;

 private:
  HDC dc_;
  HGDIOBJ former_;
};

// ---- GDI+ ---------------------------------------------------------------------------------

struct GdipGraphicsDeleter {
  void operator()(Gdiplus::GpGraphics* graphics) const {
    if (graphics != nullptr) Gdiplus::DllExports::GdipDeleteGraphics(graphics);
  }
};
struct GdipImageDeleter {
  void operator()(Gdiplus::GpImage* image) const {
    if (image != nullptr) Gdiplus::DllExports::GdipDisposeImage(image);
  }
};
struct GdipBrushDeleter {
  void operator()(Gdiplus::GpBrush* brush) const {
    if (brush != nullptr) Gdiplus::DllExports::GdipDeleteBrush(brush);
  }
};
struct GdipPenDeleter {
  void operator()(Gdiplus::GpPen* pen) const {
    if (pen != nullptr) Gdiplus::DllExports::GdipDeletePen(pen);
  }
};
struct GdipPathDeleter {
  void operator()(Gdiplus::GpPath* path) const {
    if (path != nullptr) Gdiplus::DllExports::GdipDeletePath(path);
  }
};
struct GdipFontDeleter {
  void operator()(Gdiplus::GpFont* font) const {
    if (font != nullptr) Gdiplus::DllExports::GdipDeleteFont(font);
  }
};
struct GdipImageAttributesDeleter {
  void operator()(Gdiplus::GpImageAttributes* attributes) const {
    if (attributes != nullptr) Gdiplus::DllExports::GdipDisposeImageAttributes(attributes);
  }
};

using GdipGraphics = std::unique_ptr<Gdiplus::GpGraphics, GdipGraphicsDeleter>;
using GdipImage = std::unique_ptr<Gdiplus::GpImage, GdipImageDeleter>;
using GdipBitmap = std::unique_ptr<Gdiplus::GpBitmap, GdipImageDeleter>;
using GdipBrush = std::unique_ptr<Gdiplus::GpBrush, GdipBrushDeleter>;
using GdipPen = std::unique_ptr<Gdiplus::GpPen, GdipPenDeleter>;
using GdipPath = std::unique_ptr<Gdiplus::GpPath, GdipPathDeleter>;
using GdipFont = std::unique_ptr<Gdiplus::GpFont, GdipFontDeleter>;
using GdipImageAttributes = std::unique_ptr<Gdiplus::GpImageAttributes, GdipImageAttributesDeleter>;

}  // namespace lumo::gdi
