#include "common/text/text_helpers.h"

#include "common/text/text_convert.h"

namespace lumo {
namespace {

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ExpandQuoteMarker(std::string_view marker) {
  static const std::string_view kQuoteWord = "#引号";
  std::string result;
  size_t at = 0;
  while (at < marker.size()) {
    size_t found = marker.find(kQuoteWord, at);
    if (found == std::string_view::npos) {
      result.append(marker.substr(at));
      break;
    }
    result.append(marker.substr(at, found - at));
    result.push_back('"');
    at = found + kQuoteWord.size();
  }
  return result;
}

bool MatchesAt(std::string_view text, size_t at, std::string_view marker, bool ignoreCase) {
  // Requires at <= text.size(). The only caller passes at < size, so the subtraction never wraps.
  if (text.size() - at < marker.size()) return false;
  for (size_t i = 0; i < marker.size(); ++i) {
    char a = text[at + i];
    char b = marker[i];
    if (ignoreCase ? FoldAscii(a) != FoldAscii(b) : a != b) return false;
  }
  return true;
}

// Finds the marker at or after `from`, stepping over double-byte characters as units.
size_t FindMarker(std::string_view text, std::string_view marker, size_t from, bool ignoreCase) {
  if (marker.empty()) return std::string_view::npos;
  size_t at = from;
  while (at < text.size()) {
    if (MatchesAt(text, at, marker, ignoreCase)) return at;
    // A lead byte with another byte after it moves two places. A lead byte at the very end moves
    // one and ends the loop.
    at += (IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size()) ? 2 : 1;
  }
  return std::string_view::npos;
}

}  // namespace

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

int ReadHexPair(char16_t high, char16_t low) {
  int first = HexDigit(high);
  if (first < 0) return 0;
  int second = HexDigit(low);
  // A non-hex second digit leaves the first alone: ('4','g') gives 4, while ('g','4') gives 0.
  if (second < 0) return first;
  return first * 16 + second;
}

std::string EscapeToUnicodeText(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::u16string units = TextToUtf16(text);
  std::string result;
  result.reserve(units.size() * 6);
  for (char16_t unit : units) {
    result += "\\u";
    result.push_back(kHex[(unit >> 12) & 0xF]);
    result.push_back(kHex[(unit >> 8) & 0xF]);
    result.push_back(kHex[(unit >> 4) & 0xF]);
    result.push_back(kHex[unit & 0xF]);
  }
  return result;
}

std::string UnescapeUnicodeText(std::string_view text) {
  std::u16string units = TextToUtf16(text);
  // Without a backslash, the input comes back byte for byte and never passes through the
  // conversion.
  if (units.find(u'\\') == std::u16string::npos) return std::string(text);
  std::u16string result;
  result.reserve(units.size());
  size_t at = 0;
  while (at < units.size()) {
    char16_t c = units[at];
    // With fewer than five units after the backslash, it and what follows are copied as they are.
    if (c != u'\\' || units.size() - at < 6) {
      result.push_back(c);
      ++at;
      continue;
    }
    int high = ReadHexPair(units[at + 2], units[at + 3]);
    int low = ReadHexPair(units[at + 4], units[at + 5]);
    if (high != 0 || low != 0) result.push_back(static_cast<char16_t>(high * 256 + low));
    at += 6;
  }
  return Utf16ToText(result);
}

std::string TextBetween(std::string_view text, std::string_view startMarker,
                        std::string_view endMarker, int startPosition, bool ignoreCase) {
  std::string start = ExpandQuoteMarker(startMarker);
  std::string end = ExpandQuoteMarker(endMarker);
  // Converts the 1-based position to a 0-based offset: 3 gives offset 2, so in "ab<span" the
  // marker at offset 2 is still found, while 4 starts past it.
  size_t from = startPosition > 1 ? static_cast<size_t>(startPosition - 1) : 0;
  size_t found = FindMarker(text, start, from, ignoreCase);
  if (found == std::string_view::npos) return {};
  size_t contentStart = found + start.size();
  size_t endFound = FindMarker(text, end, contentStart, ignoreCase);
  if (endFound == std::string_view::npos) return {};
  return std::string(text.substr(contentStart, endFound - contentStart));
}

}  // namespace lumo
