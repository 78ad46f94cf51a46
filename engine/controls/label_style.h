#pragma once
// What a label draws, read from its properties: the font of its `FontBlob` (84 bytes: the face
// name as UTF-16LE in a 64-byte field, then size, style bits, render mode and the two render
// parameters, little-endian int32), the effect of the render mode with its parameters resolved
// by the table of engine/abi/label_drawing.h, and the box the text is laid out in for a rotation.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/abi/control_kinds.h"

namespace lumo::engine {

// A label's own properties by index (window layout number - 8).
inline constexpr int32_t kLabelAlignmentIndex = 8;
inline constexpr int32_t kLabelBackgroundIndex = 9;
inline constexpr int32_t kLabelFontIndex = 10;
inline constexpr int32_t kLabelTextColourIndex = 11;
inline constexpr int32_t kLabelTextIndex = 12;
inline constexpr int32_t kLabelRotationIndex = 13;
// A new label's text colour: opaque black (0 would draw no text).
inline constexpr uint32_t kLabelDefaultTextColour = 0xFF000000u;

inline constexpr size_t kFontBlobSize = 84;

// Style bits of a font.
inline constexpr int32_t kFontBold = 1;
inline constexpr int32_t kFontItalic = 2;
inline constexpr int32_t kFontUnderline = 4;
inline constexpr int32_t kFontStrikeout = 8;

struct LabelFont {
  std::u16string face;  // up to its first zero code unit, at most 32 units
  int32_t size = 0;     // in points
  int32_t style = 0;
  int32_t render_mode = 0;
  int32_t render_param1 = 0;
  int32_t render_param2 = 0;
};

// The font of a `FontBlob`; nothing for any other length.
std::optional<LabelFont> ReadFontBlob(std::span<const uint8_t> bytes);

// The font a label draws with: its own, or 宋体 9 when it has none; a size of 0 or less, or a
// face name that is empty, takes the default's.
LabelFont LabelFontOf(std::span<const uint8_t> font_property);

// A render mode's drawing with both parameters resolved: size in pixels (0 to 64), colour ARGB.
struct LabelEffect {
  int32_t mode = 0;  // 0 to 10; other modes draw as 0
  int32_t size = 0;
  uint32_t colour = 0;
};
LabelEffect ResolveLabelEffect(const LabelFont& font, uint32_t text_colour);

// The render mode 0 stands for: 1, 3 or 5 by the system's font smoothing (off, standard, ClearType).
int32_t SystemDefaultRenderMode(bool smoothing_on, bool cleartype);

// The size of the box the text is laid out in before it is turned by `degrees` about the
// label's centre: the label's own size, or its width and height swapped when the angle is
// nearer 90 or 270 than 0 or 180.
struct BoxSize {
  int32_t width = 0, height = 0;
  bool operator==(const BoxSize&) const = default;
};
BoxSize TextBoxForRotation(int32_t width, int32_t height, int32_t degrees);

// Where a line of `line_width` starts across a box of `box_width` for an alignment value.
int32_t AlignedLineStart(int32_t alignment, int32_t box_width, int32_t line_width);

}  // namespace lumo::engine
