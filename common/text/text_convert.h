// Conversions between the program's code page 936 texts and UTF-16.
//
// Every conversion names its code page; nothing here depends on the machine's ANSI code page, so
// the program behaves the same on every locale. On Windows the conversions are the system's own
// (MultiByteToWideChar / WideCharToMultiByte); elsewhere iconv's "CP936", which gives the same
// bytes. Characters the target code page lacks become "?".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

inline constexpr int kCodePage936 = 936;
inline constexpr int kCodePageUtf8 = 65001;

// ANSI text to UTF-16. Failure or empty input gives the empty text.
std::u16string TextToUtf16(std::string_view text, int codePage = kCodePage936);
// UTF-16 text, read up to its first zero unit, to ANSI text. Failure gives "".
std::string Utf16ToText(std::u16string_view text, int codePage = kCodePage936);

// The byte forms that cross to the engine, the web view and stored UTF-16 fields: UTF-16LE units
// followed by one zero unit. Always code page 936.
std::vector<uint8_t> AnsiToUtf16(std::string_view text);
// Reads the UTF-16LE bytes up to the first zero unit (an odd last byte is ignored).
std::string Utf16ToAnsi(std::span<const uint8_t> bytes);

// UTF-16 text as UTF-16LE bytes with the 2-byte terminator, and back (up to the first zero unit).
std::vector<uint8_t> Utf16ToBytes(std::u16string_view text);
std::u16string BytesToUtf16(std::span<const uint8_t> bytes);

}  // namespace lumo
