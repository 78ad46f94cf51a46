#include "engine/controls/edit_text_display.h"

#include "common/text/plain_text.h"
#include "engine/controls/combining_marks.h"

namespace lumo::engine {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The blocks of marks that combine with any script.
bool CombinesWithAnyScript(const CombiningMarkBlock& block) {
  constexpr char16_t kAnyScript[] = {0x0300, 0x1AB0, 0x1DC0, 0x20D0, 0xFE00, 0xFE20};
  for (const char16_t first : kAnyScript)
    if (block.first == first) return true;
  return false;
}

// The character the marks that follow sit on.
struct Base {
  char16_t unit = 0;  // 0: none (a line start, a replaced unit, a surrogate pair)
  bool strong = false;
};

}  // namespace

std::u16string ShowableEditText(std::u16string_view text, std::span<const GlyphClass> classes) {
  std::u16string shown(text);
  Base base;
  for (size_t i = 0; i < shown.size(); ++i) {
    const char16_t unit = shown[i];
    if (IsHighSurrogate(unit) && i + 1 < shown.size() && IsLowSurrogate(shown[i + 1])) {
      ++i;
      base = {};
      continue;
    }
    if (!IsPlainTextUnit(unit)) {  // a surrogate pair was taken above
      shown[i] = kReplacement;
      base = {};
      continue;
    }
    const std::optional<CombiningMarkBlock> mark = BlockOfCombiningMark(unit);
    if (!mark) {
      const GlyphClass kind = i < classes.size() ? classes[i] : GlyphClass::kOther;
      base = {unit, kind != GlyphClass::kOther};
      continue;
    }
    const bool sits = CombinesWithAnyScript(*mark) ? base.strong : base.unit != 0 && mark->Holds(base.unit);
    if (!sits) {
      shown[i] = kReplacement;
      base = {};
    }
  }
  return shown;
}

}  // namespace lumo::engine
