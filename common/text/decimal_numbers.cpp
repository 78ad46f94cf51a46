/*
 * Reads decimal numbers from ASCII text in three ways: an exact whole-text int32 through
 * std::from_chars, a leading integer gathered digit by digit and saturated to its type, and a
 * leading decimal number. For the last, DecimalNumberLength finds its extent, from_chars reads it
 * as a double and SaturatedInt32 cuts it to int32. LeadingNumber and NumberFieldText build on the
 * first two readers.
 */
#include "common/text/decimal_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lumo {
namespace {

// Space, plus the ASCII range from tab to carriage return (9 to 13).
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at` on; returns the first position after them.
size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// The length of the decimal number at the start of `text` (digits, an optional fraction, an
// optional exponent that has digits); 0 when it starts with none. A sign is not part of it.
size_t DecimalNumberLength(std::string_view text) {
  const size_t whole_end = SkipDigits(text, 0);
  size_t end = whole_end;
  if (end < text.size() && text[end] == '.') end = SkipDigits(text, end + 1);
  // A dot with no digits on either side is no number; ".5" passes, since end is then 2.
  if (end == 1 && whole_end == 0) return 0;  // a lone "."
  if (end == 0) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t exponent_end = SkipDigits(text, exponent);
    // An exponent with no digits, as in "7e" or "7e+", is left out, so those read 7.
    if (exponent_end > exponent) end = exponent_end;
  }
  return end;
}

int32_t SaturatedInt32(double value) {
  if (std::isnan(value)) return 0;
  // The value is clamped before the cast, because converting a double outside the int32 range to
  // int32 is undefined.
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(value));  // within range: exact after the cut
}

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
    // value * 10 - digit stays at or above the minimum only when value >= (min + digit) / 10. For
    // int32, after 214748364 (value -214748364), digit 8 gives a bound of -214748364 and reaches
    // the minimum. Digit 9 gives -214748363 and overflows.
    if (value < (std::numeric_limits<T>::min() + digit) / 10) {
      overflow = true;
    } else {
      value = value * 10 - digit;
    }
  }
  // Once overflow is set, the remaining digits are still consumed but no longer added.
  if (overflow) return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  if (negative) return value;
  // A positive text equal to the minimum's magnitude, such as "2147483648" for int32, has no
  // positive form and gives the maximum.
  return value == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -value;
}

}  // namespace

std::optional<int32_t> ParseDecimalInt32(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts a leading minus but no plus or blank; stop != end refuses any trailing
  // characters.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int32_t LeadingInt32(std::string_view text) { return LeadingInteger<int32_t>(text); }
int64_t LeadingInt64(std::string_view text) { return LeadingInteger<int64_t>(text); }

int32_t LeadingDecimalInt32(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // The sign is taken here because DecimalNumberLength measures only the unsigned part.
  const std::string_view number = text.substr(at, DecimalNumberLength(text.substr(at)));
  if (number.empty()) return 0;
  double value = 0;
  const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // On result_out_of_range, from_chars leaves value untouched, so the exponent's sign picks the
  // magnitude. "1e-999" gives 0; "1e999" gives HUGE_VAL, which SaturatedInt32 turns into the
  // limit.
  if (error == std::errc::result_out_of_range) {
    // Too large, or so small that it is 0: the exponent's sign tells which.
    const size_t exponent = number.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  } else if (error != std::errc()) {
    return 0;
  }
  return SaturatedInt32(negative ? -value : value);
}

int32_t LeadingNumber(std::string_view text) {
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) return 0;
  // The cut keeps the dot, but LeadingInt32 stops there anyway; the dot only has to exist.
  return LeadingInt32(text.substr(0, dot + 1));
}

std::optional<std::string> NumberFieldText(std::string_view typed) {
  if (typed.empty() || typed == "-") return std::string(typed);
  const std::string_view digits = typed.front() == '-' ? typed.substr(1) : typed;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const std::optional<int32_t> value = ParseDecimalInt32(typed);
  if (!value) return std::nullopt;
  // Printing the parsed value rewrites "05" as "5" and "-0" as "0".
  return std::to_string(*value);
}

}  // namespace lumo
