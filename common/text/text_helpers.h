// Small text and byte helpers shared by several subsystems.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

// A code page 936 lead byte: it and the byte after it are one character, and that second byte
// may equal a backslash or a letter. 0x80 and 0xFF stand alone.
bool IsLeadByte(unsigned char c);

// Reads a two-character hexadecimal pair as StrToIntExW reads "0x" followed by it: hexadecimal
// digits up to the first character that is not one; none gives 0.
int ReadHexPair(char16_t high, char16_t low);

// Writes every UTF-16 unit of the (code page 936) text as \uXXXX, upper-case, high byte first.
std::string EscapeToUnicodeText(std::string_view text);
// Reads a text written as six-character escapes back: every backslash starts one, whatever
// follows it. \u0000 is dropped. A text without any backslash comes back unchanged; a backslash
// with fewer than five characters after it is left as it stands.
std::string UnescapeUnicodeText(std::string_view text);

// The text between the first start marker found from `startPosition` (1-based byte position; 0
// and 1 both mean the beginning) and the next end marker after it; "" when either is missing.
// "#引号" in a marker stands for a double quote. The search steps over double-byte characters, so
// a match never starts inside one; `ignoreCase` compares ASCII letters without case.
std::string TextBetween(std::string_view text, std::string_view startMarker,
                        std::string_view endMarker, int startPosition = 0,
                        bool ignoreCase = false);

}  // namespace lumo
