// The text a system edit box is given for any content and any character classes: the same length,
// every unit kept or replaced by U+FFFD, no unpaired surrogate, and showing it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/controls/edit_text_display.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::engine;
  // Each three bytes: a unit and its class.
  std::u16string text;
  std::vector<GlyphClass> classes;
  for (size_t i = 0; i + 2 < size; i += 3) {
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    classes.push_back(static_cast<GlyphClass>(data[i + 2] % 3));
  }
  const std::u16string shown = ShowableEditText(text, classes);
  if (shown.size() != text.size()) std::abort();
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != text[i] && shown[i] != 0xFFFD) std::abort();
    const bool high = shown[i] >= 0xD800 && shown[i] <= 0xDBFF;
    const bool low = shown[i] >= 0xDC00 && shown[i] <= 0xDFFF;
    if (low) std::abort();  // a low unit is only ever taken with its high one
    if (high) {
      if (i + 1 >= shown.size() || shown[i + 1] < 0xDC00 || shown[i + 1] > 0xDFFF) std::abort();
      ++i;
    }
  }
  if (ShowableEditText(shown, classes) != shown) std::abort();
  return 0;
}
