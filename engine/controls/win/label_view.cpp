// The label's view: its background colour (0: transparent), its skin when it has one, and its
// text in its own font, colour, render mode, alignment and rotation. The label's picture keeps
// its alpha, so a picture taken of a transparent label is transparent where nothing is drawn.
#include <objidl.h>
#include <windows.h>

#include <cmath>

#include <gdiplus.h>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "engine/controls/label_style.h"
#include "engine/controls/win/control_kind_views.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/label_text.h"
#include "engine/controls/win/skin_look.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

// The 32-bit picture selected into the DC (the control window makes it top-down; GetObject
// gives its height as a positive number either way), as the control window makes it.
struct PictureBits {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
};

PictureBits BitsOf(HDC dc) {
  DIBSECTION section{};
  auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
  if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits ||
      section.dsBm.bmBitsPixel != 32)
    return {};
  return {static_cast<uint32_t*>(section.dsBm.bmBits), section.dsBm.bmWidth, section.dsBm.bmHeight};
}

int32_t Int(const EngineControl& control, int32_t index) { return control.properties[static_cast<size_t>(index)].number; }

// Lays the unturned layer over the picture pixel for pixel.
void LayOver(const TextLayer& layer, PictureBits picture) {
  for (int y = 0; y < std::min(layer.height, picture.height); ++y) {
    for (int x = 0; x < std::min(layer.width, picture.width); ++x) {
      const uint32_t over = layer.pixels[static_cast<size_t>(y) * layer.width + x];
      const uint32_t cover = over >> 24;
      if (cover == 0) continue;
      uint32_t& under = picture.pixels[static_cast<size_t>(y) * picture.width + x];
      uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t value = ((over >> shift) & 0xFF) + ((under >> shift) & 0xFF) * (255 - cover) / 255;
        out |= std::min<uint32_t>(value, 255) << shift;
      }
      under = out;
    }
  }
}

void PaintLabel(const EngineControl& control, HDC dc, int width, int height) {
  const PictureBits picture = BitsOf(dc);
  if (!picture.pixels || !EnsureSkinGdiplus()) return;
  GpBitmap* raw_bitmap = nullptr;
  if (GdipCreateBitmapFromScan0(picture.width, picture.height, picture.width * 4, PixelFormat32bppPARGB,
                                reinterpret_cast<BYTE*>(picture.pixels), &raw_bitmap) != Ok)
    return;
  gdi::GdipBitmap bitmap(raw_bitmap);
  GpGraphics* raw_graphics = nullptr;
  if (GdipGetImageGraphicsContext(bitmap.get(), &raw_graphics) != Ok) return;
  gdi::GdipGraphics graphics(raw_graphics);

  if (const auto background = static_cast<uint32_t>(Int(control, kLabelBackgroundIndex)); background != 0) {
    GpSolidFill* brush = nullptr;
    if (GdipCreateSolidFill(background, &brush) == Ok) {
      gdi::GdipBrush owner(brush);
      GdipFillRectangleI(graphics.get(), brush, 0, 0, width, height);
    }
  }
  if (auto look = ControlSkinLook(control)) {
    PaintSkinElement(graphics.get(), *look, 0, {0, 0, static_cast<REAL>(width), static_cast<REAL>(height)});
  }

  LabelTextRequest request;
  request.text = TextToWide(control.properties[kLabelTextIndex].text);
  if (request.text.empty()) return;
  request.font = LabelFontOf(control.properties[kLabelFontIndex].bytes);
  request.colour = static_cast<uint32_t>(Int(control, kLabelTextColourIndex));
  request.effect = ResolveLabelEffect(request.font, request.colour);
  request.alignment = Int(control, kLabelAlignmentIndex);
  request.scale = control.scale;
  const int32_t degrees = Int(control, kLabelRotationIndex);
  const BoxSize box = TextBoxForRotation(width, height, degrees);
  const TextLayer layer = DrawLabelText(request, box.width, box.height);
  if (degrees % 360 == 0) {
    graphics.reset();  // the pixels are laid over directly
    LayOver(layer, picture);
    return;
  }
  // Turned about the label's centre.
  GpBitmap* raw_layer = nullptr;
  if (GdipCreateBitmapFromScan0(layer.width, layer.height, layer.width * 4, PixelFormat32bppPARGB,
                                reinterpret_cast<BYTE*>(const_cast<uint32_t*>(layer.pixels.data())), &raw_layer) != Ok)
    return;
  gdi::GdipBitmap turned(raw_layer);
  GdipSetInterpolationMode(graphics.get(), InterpolationModeHighQualityBilinear);
  GdipSetPixelOffsetMode(graphics.get(), PixelOffsetModeHalf);
  GdipTranslateWorldTransform(graphics.get(), width / 2.0f, height / 2.0f, MatrixOrderPrepend);
  GdipRotateWorldTransform(graphics.get(), static_cast<REAL>(degrees % 360), MatrixOrderPrepend);
  GdipDrawImageRectI(graphics.get(), turned.get(), -layer.width / 2, -layer.height / 2, layer.width, layer.height);
}

}  // namespace

void InstallLabelView() {
  KindView view;
  view.paint = &PaintLabel;
  view.keeps_alpha = true;
  RegisterKindView(kKindLabel, view);
}

}  // namespace lumo::engine
