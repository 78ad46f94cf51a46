#pragma once
// What a UTF-16 text holds when it is text: every surrogate in a pair, no control characters but
// tab, CR and LF, and neither of the noncharacters U+FFFE and U+FFFF. Random or damaged bytes
// read as UTF-16 almost never pass (4096 random bytes hold about 60 lone surrogates).
#include <string_view>

namespace lumo {

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A unit that stands for a character of a text on its own (a surrogate does not).
constexpr bool IsPlainTextUnit(char16_t unit) {
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit) || unit == 0xFFFE || unit == 0xFFFF) return false;
  if (unit == u'\t' || unit == u'\r' || unit == u'\n') return true;
  return unit >= 0x20 && !(unit >= 0x7F && unit <= 0x9F);
}

bool IsPlainText(std::u16string_view text);

}  // namespace lumo
