// The lenient JSON reader: single quotes, unquoted keys, trailing and missing commas and empty
// array elements are accepted; every number keeps the text it was written with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/json/json_node.h"

namespace lumo {

enum JsonParseOptions : int32_t {
  kJsonDecodeUnicodeEscapes = 1,  // "\u" escapes are decoded; otherwise they stay as written
  kJsonSkipOuterText = 2,         // text outside the top-level object or array is skipped
};

enum JsonParseError : int32_t {
  kJsonParseOk = 0,
  kJsonParseNoText = -2,     // no node, or a text of no bytes at all
  kJsonParseNoMemory = -3,   // memory ran out, a value could not be attached, or nesting too deep
  kJsonParseMisplaced = -4,  // a bracket, colon, comma or key where it is not allowed
  kJsonParseUnclosed = -5,   // the text ended while an object or array was open
  kJsonParseBadValue = -6,   // not a valid scalar, or an unclosed or misplaced quoted value
  kJsonParseOpenQuote = -7,  // the text ended inside quotes
};

struct JsonParseResult {
  int32_t error = 0;
  int32_t stopPosition = 0;
};

// Replaces the contents of `node` with the value of the text (UTF-16, read up to its first zero
// unit). A null `text` is a text of no bytes at all. On failure the node is left cleared, its
// type kept.
JsonParseResult ParseJsonText(JsonNode* node, const char16_t* text, size_t length, int32_t options);
// The same for a text of ASCII bytes only (each byte one UTF-16 unit), read without widening it
// first: same tree, error and stop position as ParseJsonText on the widened text.
JsonParseResult ParseJsonAsciiText(JsonNode* node, const char* text, size_t length, int32_t options);

// Decodes the escapes of a string token (with its quotes) or a key, in place.
void UnescapeJsonString(std::u16string& text, bool decodeUnicode);

}  // namespace lumo
