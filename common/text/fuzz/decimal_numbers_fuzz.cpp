// Decimal numbers are read from the program's channels, users' texts and files. Every reader stays
// inside the text and holds its range; a whole-text number reads back from its own printing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/text/decimal_numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto number = lumo::ParseDecimalInt32(text)) {
    if (std::to_string(*number) != text && text != "-0") {
      // Leading zeros are the only other spelling of the same number.
      if (lumo::ParseDecimalInt32(std::to_string(*number)) != number) std::abort();
    }
    if (lumo::LeadingInt32(text) != *number) std::abort();
  }
  static_cast<void>(lumo::LeadingInt32(text));
  static_cast<void>(lumo::LeadingInt64(text));
  static_cast<void>(lumo::LeadingDecimalInt32(text));
  static_cast<void>(lumo::LeadingNumber(text));
  return 0;
}
