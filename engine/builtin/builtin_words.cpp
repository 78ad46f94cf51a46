// The words of a built-in data description line (builtin_words.h).
#include "engine/builtin/builtin_words.h"

#include <sstream>

namespace lumo::builtin {

// Splits on any whitespace, so runs of spaces give no empty words, and a blank line gives none at
// all.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool ParseInt(const std::string& text, int64_t& value) {
  if (text.empty()) return false;
  try {
    size_t used = 0;
    // Eight hex digits with at least one letter are read as hex without a prefix: "FF000000" is
    // hex, while "12345678" falls through to a decimal C literal.
    if (text.size() == 8 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos &&
        text.find_first_of("abcdefABCDEF") != std::string::npos) {
      value = static_cast<int64_t>(std::stoull(text, &used, 16));
    } else if (text.rfind("0x", 0) == 0 || text.rfind("#", 0) == 0) {
      std::string digits = text.substr(text[0] == '#' ? 1 : 2);
      value = static_cast<int64_t>(std::stoull(digits, &used, 16));
      // `used` counts only the digits, so the prefix length is added back for the whole-text check
      // below.
      used += text.size() - digits.size();
    } else {
      // Base 0 follows C rules: "0x" is hex and a leading 0 is octal, so "010" is 8.
      value = std::stoll(text, &used, 0);
    }
    // Trailing characters make the parse fail. No digits, or overflow, makes stoll/stoull throw,
    // which the catch turns into false.
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// Wraps to 32 bits through unsigned: 0xFFFFFFFF becomes -1.
int32_t ToInt32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Colours are written as 8 hex digits (AARRGGBB): always hex, even when all digits are numerals.
bool ParseColour(const std::string& text, int32_t& value) {
  // Anything that is not exactly eight hex digits falls back to ParseInt, so "0xFF00" or "255"
  // still work.
  if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    int64_t v;
    if (!ParseInt(text, v)) return false;
    value = ToInt32(v);
    return true;
  }
  // Unlike ParseInt, eight numerals are read as hex here: "12345678" is 0x12345678.
  value = ToInt32(static_cast<int64_t>(std::stoull(text, nullptr, 16)));
  return true;
}

// Takes the text after the first occurrence of the keyword, trimming spaces, tabs and a trailing
// carriage return: "name  My Skin\r" with "name" gives "My Skin".
std::string RestOfLine(const std::string& line, const std::string& keyword) {
  size_t at = line.find(keyword);
  std::string rest = line.substr(at + keyword.size());
  size_t begin = rest.find_first_not_of(" \t");
  size_t end = rest.find_last_not_of(" \t\r");
  return begin == std::string::npos ? std::string() : rest.substr(begin, end - begin + 1);
}

}  // namespace lumo::builtin
