#pragma once
// Decimal integers read from (ASCII) text: one reader for the whole-number fields of the program's
// own channels and one for the leading number of a user's or a file's text.
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumo {

// The whole text as a decimal int32 ("-12"); nothing for anything else (blanks, "+", other
// characters, out of range).
[[nodiscard]] std::optional<int32_t> ParseDecimalInt32(std::string_view text);

// Leading blanks (space, tab to carriage return), an optional sign, then decimal digits; what
// follows is ignored. No digits: 0. Out of range: the nearest limit of the type.
int32_t LeadingInt32(std::string_view text);
int64_t LeadingInt64(std::string_view text);

}  // namespace lumo
