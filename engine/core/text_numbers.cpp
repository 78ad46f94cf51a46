/*
 * Reads numbers from UTF-16LE engine texts and truncates reals to integers for the record getters.
 * Each reader first narrows the text to an ASCII string without leading blanks. Integers then go
 * to the shared decimal parsers, and reals to std::from_chars with the sign taken off beforehand.
 * The truncation helpers check the range before casting, so an out-of-range value never reaches
 * the cast.
 */
#include "engine/core/text_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "common/text/decimal_numbers.h"

namespace lumo::engine {
namespace {

// The text's leading ASCII characters after blanks (a number never needs more than this).
std::string AsciiPrefix(std::span<const uint8_t> utf16le) {
  std::string out;
  bool leading = true;
  // Works on two-byte units; an odd final byte is ignored.
  for (size_t i = 0; i + 1 < utf16le.size(); i += 2) {
    unsigned unit = utf16le[i] | (utf16le[i + 1] << 8);
    // Stops at the terminator or at the first non-ASCII unit.
    if (unit == 0 || unit > 0x7F) break;
    // Blanks are the space and the characters from '\t' through '\r'.
    bool blank = unit == ' ' || (unit >= '\t' && unit <= '\r');
    if (leading && blank) continue;
    leading = false;
    // Keeps at most 1024 characters.
    if (out.size() >= 1024) break;
    out.push_back(static_cast<char>(unit));
  }
  return out;
}

}  // namespace

int32_t LeadingInt32(std::span<const uint8_t> utf16le) { return lumo::LeadingInt32(AsciiPrefix(utf16le)); }
int64_t LeadingInt64(std::span<const uint8_t> utf16le) { return lumo::LeadingInt64(AsciiPrefix(utf16le)); }

double LeadingDouble(std::span<const uint8_t> utf16le) {
  std::string text = AsciiPrefix(utf16le);
  size_t at = 0;
  bool negative = false;
  // from_chars takes no '+', so the sign is read here and applied at the end.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // A second sign, as in "+-5", means no number.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) return 0;
  double value = 0;
  const char* first = text.data() + at;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end == first) return 0;
  // On this error from_chars leaves value untouched. A negative exponent, as in "1e-999", marks an
  // underflow and gives 0; otherwise, as with "1e999", the result is infinity.
  if (error == std::errc::result_out_of_range) {
    std::string_view number(first, static_cast<size_t>(end - first));
    size_t exponent = number.find_first_of("eE");
    bool tiny = exponent != std::string_view::npos ? number.substr(exponent + 1).starts_with('-')
                                                   : number.find_first_of("123456789") >= number.find('.');
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

int32_t TruncateToInt32(double value) {
  // The exclusive bounds let -2147483648.9 truncate to the lowest int32. NaN fails both
  // comparisons.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int64_t TruncateToInt64(double value) {
  if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace lumo::engine
