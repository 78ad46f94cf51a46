#pragma once
// The texts of the pop-ups (menus, drop lists, boxes, the tip) drawn the way a label draws its
// text (engine/controls/win/label_text.h), so a font's render mode and its two parameters apply
// there too. Texts are measured and wrapped with the same GDI font the drawing lays them out in.
#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/label_style.h"

namespace lumo::engine {

struct PopupFont {
  LabelFont font;     // face, size in points, style bits, render mode and its parameters
  gdi::Font measure;  // the font as GDI lays it out
  HFONT get() const;  // `measure`, else the engine's font
};

// The font of a FontBlob; the engine's font (SimSun 9) for other bytes, an empty face or a size
// outside 1 to 400.
PopupFont PopupFontFromBlob(std::span<const uint8_t> blob);

// The font of an engine record that holds one as a FontBlob loads into it (face text, size,
// style, render mode, two parameters); the engine's font for any other handle.
PopupFont PopupFontFromRecord(int32_t record);

// The font of a description; the engine's font for an empty face or a size outside 1 to 400.
PopupFont PopupFontOf(const LabelFont& font);

// The size `text` takes as DrawPopupText lays it out with `format` (DT_WORDBREAK: wrapped at
// `wrap_width`).
SIZE MeasurePopupText(const PopupFont& font, std::wstring_view text, UINT format, int wrap_width = 0);

// Draws `text` into `box` in `colour` (a GDI colour, drawn opaque). `format` takes these DrawText
// bits: DT_CENTER or DT_RIGHT across (else left); DT_SINGLELINE with DT_VCENTER (one line centred
// down; without them the lines start at the top); DT_WORDBREAK (wrapped at the box's width);
// DT_END_ELLIPSIS (a single line that does not fit ends in "..."); DT_NOPREFIX (else "&" marks
// the next character and is not drawn, "&&" draws one "&").
void DrawPopupText(HDC dc, const RECT& box, std::wstring_view text, const PopupFont& font, COLORREF colour,
                   UINT format);

}  // namespace lumo::engine
