#include "common/text/decimal_numbers.h"

#include <charconv>
#include <limits>

namespace lumo {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <typename T>
T LeadingInteger(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // Accumulate as a negative number so the lowest value is reachable.
  T value = 0;
  bool overflow = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    const T digit = text[at] - '0';
    if (value < (std::numeric_limits<T>::min() + digit) / 10) {
      overflow = true;
    } else {
      value = value * 10 - digit;
    }
  }
  if (overflow) return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  if (negative) return value;
  return value == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -value;
}

}  // namespace

std::optional<int32_t> ParseDecimalInt32(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int32_t LeadingInt32(std::string_view text) { return LeadingInteger<int32_t>(text); }
int64_t LeadingInt64(std::string_view text) { return LeadingInteger<int64_t>(text); }

}  // namespace lumo
