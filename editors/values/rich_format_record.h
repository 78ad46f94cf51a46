// The values of edit types 13 and 14: a rich edit control's character format (CHARFORMAT2W,
// 116 bytes) and paragraph format (PARAFORMAT2, 188 bytes), read and written field by field at
// their published offsets, and their JSON text: one member per field in record order, then a
// note member that reading ignores.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::editors {

inline constexpr int32_t kEditTypeCharFormat = 13;
inline constexpr int32_t kEditTypeParaFormat = 14;
inline constexpr int32_t kCharFormatSize = 116;
inline constexpr int32_t kParaFormatSize = 188;
// The largest block a text's "cbSize" may ask for; a larger or smaller-than-the-record size gives
// a block of the record's own size.
inline constexpr int32_t kLargestFormatBlock = 65536;

// The JSON text of a value (missing bytes read as 0). The shown "dwMask" and "cbSize" are always
// the full mask and the record's size. Any other edit type: empty text.
std::u16string RichFormatToText(std::span<const uint8_t> bytes, int32_t edit_type);

// The value built from a JSON text: numbers cut to their field's width, a missing member or a text
// that is no JSON reads 0; "cbSize" 0 and "dwMask" 0 take the defaults. Any other edit type: empty.
std::vector<uint8_t> TextToRichFormat(std::u16string_view text, int32_t edit_type);

// Where a format's text stops being a JSON object (1-based line and column, counted in UTF-16
// units); nothing when it is one. The editor hands back, copies or saves no text that is not.
struct RichFormatTextFault {
  int32_t line = 1;
  int32_t column = 1;
  bool operator==(const RichFormatTextFault&) const = default;
};
[[nodiscard]] std::optional<RichFormatTextFault> FindRichFormatTextFault(std::u16string_view text);
// What the editor says of such a text, naming the place.
std::string RichFormatTextFaultMessage(const RichFormatTextFault& fault);

// Whether a value of the edit type is a whole record (its size exactly, or no bytes: an empty value).
[[nodiscard]] ReadFailure CheckRichFormat(std::span<const uint8_t> bytes, int32_t edit_type);

}  // namespace lumo::editors
