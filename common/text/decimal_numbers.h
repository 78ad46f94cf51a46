#pragma once
// Decimal integers read from (ASCII) text: one reader for the whole-number fields of the program's
// own channels and one for the leading number of a user's or a file's text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

// The whole text as a decimal int32 ("-12"); nothing for anything else (blanks, "+", other
// characters, out of range).
[[nodiscard]] std::optional<int32_t> ParseDecimalInt32(std::string_view text);

// Leading blanks (space, tab to carriage return), an optional sign, then decimal digits; what
// follows is ignored. No digits: 0. Out of range: the nearest limit of the type.
int32_t LeadingInt32(std::string_view text);
int64_t LeadingInt64(std::string_view text);

// Leading blanks, then the longest leading part that forms a decimal number (sign, digits, a
// fraction, an exponent: "-1.5e3"), cut toward zero. No number: 0. Out of range: the nearest
// limit of int32, so "1e20" gives 2147483647.
int32_t LeadingDecimalInt32(std::string_view text);

// A drop-down item's number: the text up to and including its first "." read as LeadingInt32
// ("3.从下往上" gives 3); 0 when the text holds no ".", so a typed "3" gives 0.
int32_t LeadingNumber(std::string_view text);

// What a number field shows for the text typed into it: digits with at most one leading minus,
// within int32, written as the number it stores ("05" shows "5"); an empty field and a lone minus
// stay while the number is being typed. Nothing when the text holds anything else or more than
// the value can hold: the typing is refused.
[[nodiscard]] std::optional<std::string> NumberFieldText(std::string_view typed);

}  // namespace lumo
