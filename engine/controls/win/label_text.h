#pragma once
// A label's text drawn into a transparent layer of premultiplied ARGB pixels, unturned: the
// text rendering hints (render modes 0 to 5) from the font's glyph bitmaps of that kind, the
// effects (6 to 10) from the glyphs' outlines with GDI+.
#include <cstdint>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/label_style.h"

namespace lumo::engine {

struct LabelTextRequest {
  std::wstring text;  // lines split at CR LF, LF or CR
  LabelFont font;
  LabelEffect effect;
  uint32_t colour = 0;    // ARGB
  int32_t alignment = 0;  // engine/abi/label_drawing.h
  float scale = 1.0f;     // the control's display scale
};

struct TextLayer {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB, rows top-down
};

// The GDI font the text is laid out in (its size in points at 96 pixels per inch, times the
// scale), for measuring text the way DrawLabelText places it; null when the system refuses it.
gdi::Font MakeLabelFont(const LabelFont& font, float scale);

// The layer of the given size with the text laid out and drawn in it; all transparent when the
// font cannot be made.
TextLayer DrawLabelText(const LabelTextRequest& request, int32_t width, int32_t height);

}  // namespace lumo::engine
