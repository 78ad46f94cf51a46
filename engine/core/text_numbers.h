#pragma once
// Numbers read from engine texts and reals cut to integers, as the record getters convert them.
// The texts are UTF-16LE bytes; reading stops at the terminator or at the end of the bytes.
#include <cstdint>
#include <span>

namespace lumo::engine {

// Leading blanks, an optional sign, then decimal digits; no digits: 0. Out of range: the
// nearest limit of the type (a Windows `long` is 32 bits).
int32_t LeadingInt32(std::span<const uint8_t> utf16le);
int64_t LeadingInt64(std::span<const uint8_t> utf16le);
// Leading blanks, then a decimal number with optional sign, fraction and exponent (also "inf" and
// "nan"); none: 0. Overflow gives an infinity, underflow 0. The decimal point is always '.'.
double LeadingDouble(std::span<const uint8_t> utf16le);

// Truncation toward 0; NaN and values out of range give the lowest value of the type (the
// answer of the x86 conversion instruction), never undefined behaviour.
int32_t TruncateToInt32(double value);
int64_t TruncateToInt64(double value);

}  // namespace lumo::engine
