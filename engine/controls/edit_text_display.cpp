#include "engine/controls/edit_text_display.h"

#include "common/text/plain_text.h"

namespace lumo::engine {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

bool InRightToLeftBlock(char16_t unit) {
  return (unit >= 0x0590 && unit <= 0x08FF) || (unit >= 0xFB1D && unit <= 0xFDFF) || (unit >= 0xFE70 && unit <= 0xFEFF);
}

std::u16string ShowableEditText(std::u16string_view text, std::span<const GlyphClass> classes) {
  std::u16string shown(text);
  // The class of the character the marks that follow sit on.
  GlyphClass base = GlyphClass::kOther;
  for (size_t i = 0; i < shown.size(); ++i) {
    const char16_t unit = shown[i];
    if (IsHighSurrogate(unit) && i + 1 < shown.size() && IsLowSurrogate(shown[i + 1])) {
      ++i;
      base = GlyphClass::kOther;
      continue;
    }
    if (!IsPlainTextUnit(unit)) {  // a surrogate pair was taken above
      shown[i] = kReplacement;
      base = GlyphClass::kOther;
      continue;
    }
    const GlyphClass kind = i < classes.size() ? classes[i] : GlyphClass::kOther;
    if (kind != GlyphClass::kMark) {
      base = kind;
      continue;
    }
    const GlyphClass wanted = InRightToLeftBlock(unit) ? GlyphClass::kRightToLeft : GlyphClass::kLeftToRight;
    if (base != wanted) {
      shown[i] = kReplacement;
      base = GlyphClass::kOther;
    }
  }
  return shown;
}

}  // namespace lumo::engine
