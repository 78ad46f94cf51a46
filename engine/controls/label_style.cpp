/*
 * Decodes a label's 84-byte font blob, fills in default font values, and resolves the parameters
 * of the chosen render effect, plus two small layout helpers. ReadFontBlob reads the face up to
 * its first zero unit within a 64-byte field, then five int32 values. LabelFontOf replaces a
 * missing blob, an empty face or a size of 0 or less with 宋体 9. ResolveLabelEffect sends an
 * unknown render mode to the system default. It takes size and colour from the matching row of
 * kEffectParameters wherever the font's own parameter is 0.
 */
#include "engine/controls/label_style.h"

#include <algorithm>

#include "common/bytes/byte_reader.h"
#include "engine/abi/label_drawing.h"

namespace lumo::engine {
namespace {

constexpr size_t kFaceField = 64;
constexpr int32_t kDefaultSize = 9;
constexpr char16_t kDefaultFace[] = u"宋体";

}  // namespace

std::optional<LabelFont> ReadFontBlob(std::span<const uint8_t> bytes) {
  if (bytes.size() != kFontBlobSize) return std::nullopt;
  ByteReader in(bytes);
  LabelFont font;
  // The whole 64-byte field is taken as a sub-reader, so the size is read after the full field
  // even when the name ends early.
  ByteReader face = in.ReadSub(kFaceField);
  while (!face.at_end()) {
    const char16_t unit = face.ReadUint16();
    if (unit == 0) break;
    font.face.push_back(unit);
  }
  font.size = in.ReadInt32();
  font.style = in.ReadInt32();
  font.render_mode = in.ReadInt32();
  font.render_param1 = in.ReadInt32();
  font.render_param2 = in.ReadInt32();
  return font;
}

LabelFont LabelFontOf(std::span<const uint8_t> font_property) {
  LabelFont font = ReadFontBlob(font_property).value_or(LabelFont{});
  if (font.face.empty()) font.face = kDefaultFace;
  if (font.size <= 0) font.size = kDefaultSize;
  return font;
}

LabelEffect ResolveLabelEffect(const LabelFont& font, uint32_t text_colour) {
  LabelEffect effect;
  const bool known = font.render_mode >= 0 && font.render_mode < label::kRenderModeCount;
  effect.mode = known ? font.render_mode : label::kRenderSystemDefault;
  for (const label::EffectParameters& row : label::kEffectParameters) {
    if (row.mode != effect.mode) continue;
    // A parameter above kEffectSizeLimit is cut to it, and a negative one becomes 0 and so falls
    // back to the row's default size.
    const int32_t size = std::clamp(font.render_param1, 0, label::kEffectSizeLimit);
    effect.size = size != 0 ? size : row.default_size;
    const auto colour = static_cast<uint32_t>(font.render_param2);
    effect.colour = colour != 0 ? colour : row.default_colour;
    // Whether it comes from the font or from the row, a colour equal to kUseTextColour stands for
    // the label's own text colour.
    if (effect.colour == label::kUseTextColour) effect.colour = text_colour;
  }
  return effect;
}

int32_t SystemDefaultRenderMode(bool smoothing_on, bool cleartype) {
  if (!smoothing_on) return label::kRenderSingleBitGridFit;
  return cleartype ? label::kRenderClearTypeGridFit : label::kRenderAntiAliasGridFit;
}

BoxSize TextBoxForRotation(int32_t width, int32_t height, int32_t degrees) {
  // Quarter turns 1 and 3 (45 to 135 and 225 to 315 degrees, the lower bounds included) swap.
  const int32_t turned = ((degrees % 360) + 360) % 360;
  // The double modulo also maps negative and large angles: -90 gives 270, which swaps, while 400
  // gives 40, which does not.
  const bool across = (turned >= 45 && turned < 135) || (turned >= 225 && turned < 315);
  return across ? BoxSize{height, width} : BoxSize{width, height};
}

int32_t AlignedLineStart(int32_t alignment, int32_t box_width, int32_t line_width) {
  switch (alignment) {
    case label::kAlignCentre: return (box_width - line_width) / 2;
    case label::kAlignRight: return box_width - line_width;
    default: return 0;
  }
}

}  // namespace lumo::engine
