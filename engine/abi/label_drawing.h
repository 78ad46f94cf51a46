#pragma once
// How a label (`LabelEx`) draws its text: the numbers of its font's render modes, what the two
// render parameters of a `FontBlob` mean for each mode, the alignment values and the unit of the
// rotation angle. The font editor, the text-to-picture generator and the skin editors pass these
// numbers through; the engine reads them here.
#include <array>
#include <cstdint>

namespace lumo::engine::label {

// Render modes 0 to 5 are the text rendering hints (system default, one bit per pixel fitted to
// the pixel grid, one bit per pixel, anti-aliased fitted, anti-aliased, ClearType fitted); the
// system default follows the system's font smoothing setting (off: 1, standard: 3, ClearType: 5).
// Modes 6 to 10 are drawn effects on anti-aliased glyph outlines.
enum RenderMode : int32_t {
  kRenderSystemDefault = 0,
  kRenderSingleBitGridFit = 1,
  kRenderSingleBit = 2,
  kRenderAntiAliasGridFit = 3,
  kRenderAntiAlias = 4,
  kRenderClearTypeGridFit = 5,
  kRenderGlow = 6,      // "发光字": a halo fading outward around the glyphs
  kRenderOutline = 7,   // "描边": the glyphs filled and stroked around
  kRenderShadow = 8,    // "阴影": a copy of the glyphs moved down and right, under them
  kRenderGradient = 9,  // "渐变": the glyphs filled from the text colour (top) to a second colour (bottom)
  kRenderHollow = 10,   // "镂空": only the glyphs' outlines, their inside left empty
};
inline constexpr int32_t kRenderModeCount = 11;

// The two render parameters of an effect. Parameter 1 is a size in pixels, 0 to 64 (values
// outside are clamped; 0 takes the default); parameter 2 an `ArgbColour` (0 takes the default;
// kUseTextColour: the label's text colour). Modes 0 to 5 read neither.
inline constexpr uint32_t kUseTextColour = 0;
inline constexpr int32_t kEffectSizeLimit = 64;

struct EffectParameters {
  int32_t mode;
  int32_t default_size;     // parameter 1 when it is 0; 0 when the effect has no size
  uint32_t default_colour;  // parameter 2 when it is 0
};

// | mode | parameter 1 (pixels)           | parameter 2 (ARGB)                        |
// | 6    | halo width, default 4          | halo colour, default 0xFF3399FF           |
// | 7    | outline width, default 2       | outline colour, default 0xFFFFFFFF        |
// | 8    | shadow offset, default 2       | shadow colour, default 0x80000000         |
// | 9    | not used                       | bottom colour, default 0xFFFFFFFF         |
// | 10   | outline width, default 1       | outline colour, default the text colour   |
inline constexpr std::array<EffectParameters, 5> kEffectParameters = {{
    {kRenderGlow, 4, 0xFF3399FFu},
    {kRenderOutline, 2, 0xFFFFFFFFu},
    {kRenderShadow, 2, 0x80000000u},
    {kRenderGradient, 0, 0xFFFFFFFFu},
    {kRenderHollow, 1, kUseTextColour},
}};

// Text alignment (property 16): the text block is centred vertically and placed across by this
// value; any other value counts as left.
enum Alignment : int32_t {
  kAlignLeft = 0,
  kAlignCentre = 1,
  kAlignRight = 2,
};

// Rotation (property 21) is in degrees, clockwise on the screen, about the label's centre. For
// angles nearer 90 or 270 than 0 or 180 the text is laid out in the label's box with its width
// and height swapped, so a tall label holds a line turned by 90.
// Background colour (property 17): 0 leaves the label transparent; its picture keeps the alpha.
// A font (property 18) that is no 84-byte `FontBlob`, or a size of 0 or less, draws in 宋体 9.

}  // namespace lumo::engine::label
