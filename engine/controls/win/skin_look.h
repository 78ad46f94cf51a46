#pragma once
// A skin decoded for drawing: its extra parameters, and per element the record fields with the
// element's picture already decoded through GDI+. Decoded pictures are shared process-wide,
// keyed by their bytes (not by the digest stored in the skin, which nothing checks).
#include <objidl.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <gdiplus.h>

#include "common/gdi/gdi_owners.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::engine {

// Starts GDI+ once for the engine's drawing; false when it cannot start.
bool EnsureSkinGdiplus();

// A smaller copy of a decoded picture, each of its pixels the mean of the pixels it covers.
struct PictureLevel {
  gdi::GdipBitmap bitmap;
  int32_t width = 0;
  int32_t height = 0;
};

// A decoded picture: a 32-bit premultiplied GDI+ bitmap the look owns, and smaller copies of it.
// GDI+ reads every source pixel of a drawing, so a small control drawn from a large picture would
// cost the large picture's size at every paint. The first copy is at most kReducedPictureSide
// either way (half the picture when that is smaller), each further one half the one before, while
// the longer side is at least kSmallestLevelSide.
struct SkinPicture {
  gdi::GdipBitmap bitmap;
  std::shared_ptr<const std::vector<uint8_t>> encoded;  // the bytes it was decoded from
  int32_t width = 0;
  int32_t height = 0;
  std::vector<PictureLevel> levels;  // largest first

  // The smallest copy from which a drawing of a source area of sw x sh pixels into dw x dh loses
  // no detail (it shrinks the area at least as much as the copy does); null when only the picture
  // itself serves.
  const PictureLevel* LevelFor(float sw, float sh, float dw, float dh) const {
    const PictureLevel* found = nullptr;
    for (const PictureLevel& level : levels) {
      if (dw * static_cast<float>(width) > sw * static_cast<float>(level.width) ||
          dh * static_cast<float>(height) > sh * static_cast<float>(level.height))
        break;
      found = &level;
    }
    return found;
  }
};
inline constexpr int32_t kReducedPictureSide = 1024;
inline constexpr int32_t kSmallestLevelSide = 32;

// Encoded picture bytes (any format GDI+ decodes) as a decoded picture, shared with every skin and
// control that shows the same bytes; null when they do not decode or are too large.
std::shared_ptr<const SkinPicture> SharedSkinPicture(std::span<const uint8_t> bytes);

struct SkinElement {
  ElementFields fields{};  // field 0: the material kind (0 picture, 1 empty, 2 rectangle ...)
  std::shared_ptr<const SkinPicture> picture;  // material 0 only; null when none or undecodable
};

struct SkinLook {
  int32_t version = 0;
  int32_t kind = 0;
  std::vector<int32_t> params;
  std::vector<SkinElement> elements;

  // Extra parameter i (0-based), or `fallback` when the skin has fewer.
  int32_t Param(size_t index, int32_t fallback = 0) const;
  // True when element i exists and draws something (not empty, a picture that decoded).
  bool Draws(size_t index) const;
};

// Decodes skin bytes in every form the engine reads (packed skin, record form, a plain picture).
// Null when nothing in them can be drawn: damaged bytes, no elements, or only empty elements and
// pictures that do not decode; the control then keeps its plain look.
std::shared_ptr<const SkinLook> DecodeSkinLook(std::span<const uint8_t> bytes);

// Paints element `index` into `area` (device pixels). False when the element draws nothing.
// `dc`, when given, is the device context `graphics` was made on: the straight parts of solid
// rectangles are then blended into it directly, which is much faster than GDI+ and gives the
// same pixels.
bool PaintSkinElement(Gdiplus::GpGraphics* graphics, const SkinLook& look, size_t index,
                      const Gdiplus::GpRectF& area, HDC dc = nullptr);

// The built-in skin of a kind, decoded once; null when the engine has none for it or the built-in
// data are not reachable (no resources in this process).
std::shared_ptr<const SkinLook> BuiltinSkinLook(int32_t kind_code);

// GDI+ drawing of skin elements onto a DC; texts go on with GDI after Close().
class SkinCanvas {
 public:
  explicit SkinCanvas(HDC dc);
  // Paints element `index` of `look` into `r`; false when it draws nothing there.
  bool Paint(const SkinLook& look, size_t index, const RECT& r);
  void Close() { graphics_.reset(); }

 private:
  HDC dc_;
  gdi::GdipGraphics graphics_;
};

// The colour element `index` mostly shows (a picture's centre, a shape's fill, a frame's
// background), to pick a light or dark text over it; white when it draws nothing.
uint32_t SkinElementTone(const SkinLook& look, size_t index);

struct EngineControl;

// The look a control draws with (cached per control until its skin property changes): its own
// skin, else its kind's built-in skin; null for the plain look. For kind views that draw their
// items from the skin's element slots.
std::shared_ptr<const SkinLook> ControlSkinLook(const EngineControl& control);
// The look of the control's own skin; null when it has none (or it cannot be drawn).
std::shared_ptr<const SkinLook> OwnControlSkinLook(const EngineControl& control);

}  // namespace lumo::engine
