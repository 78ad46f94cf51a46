// The time box's text is typed by the user and set by programs. Reading stays inside the text; a
// text that reads as a time prints to one that reads the same; stepping a field keeps a valid
// date and a caret inside the new text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/popups/time_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::engine;
  if (size < 2) return 0;
  std::u16string text((size - 2) / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 + 2 * i] | (data[3 + 2 * i] << 8));
  TimeFields fields;
  if (ParseTimeText(text, &fields)) {
    TimeFields again;
    if (!ParseTimeText(FormatTimeText(fields), &again) || !(again == fields)) std::abort();
  }
  const size_t caret = text.empty() ? 0 : data[0] % (text.size() + 1);
  const int32_t step = static_cast<int8_t>(data[1]);
  if (auto stepped = StepTimeText(text, caret, step)) {
    TimeFields moved;
    if (!ParseTimeText(stepped->text, &moved) || stepped->caret > stepped->text.size()) std::abort();
  }
  return 0;
}
