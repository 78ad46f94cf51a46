/*
 * Walks the UTF-16 units, stepping over each high-low surrogate pair, and fails at the first unit
 * IsPlainTextUnit refuses.
 */
#include "common/text/plain_text.h"

namespace lumo {

bool IsPlainText(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
    } else if (!IsPlainTextUnit(text[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace lumo
