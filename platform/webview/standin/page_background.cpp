/*
 * Finds the first "<body" in a page, ignoring ASCII case, and reads a hex colour from a bgcolor
 * inside that tag, which runs up to the next '>'. After bgcolor it skips spaces, one '=', spaces,
 * one quote and one '#', then takes exactly three or six hex digits and packs them as 0x00RRGGBB.
 */
#include "platform/webview/standin/page_background.h"

namespace lumo {
namespace {

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  c = Lower(c);
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Position of `word` (lower case ASCII) in `text` from `from`, ignoring case; npos when absent.
size_t FindNoCase(std::u16string_view text, std::u16string_view word, size_t from) {
  if (word.size() > text.size()) return std::u16string_view::npos;
  // The bound i + word.size() <= text.size() keeps every compared unit inside the text.
  for (size_t i = from; i + word.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < word.size() && Lower(text[i + k]) == word[k]) ++k;
    if (k == word.size()) return i;
  }
  return std::u16string_view::npos;
}

}  // namespace

std::optional<uint32_t> PageBackground(std::u16string_view html) {
  size_t body = FindNoCase(html, u"<body", 0);
  if (body == std::u16string_view::npos) return std::nullopt;
  size_t end = html.find(u'>', body);
  // With no closing '>', the tag runs to the end of the text.
  std::u16string_view tag = html.substr(body, end == std::u16string_view::npos ? html.size() - body : end - body);
  size_t at = FindNoCase(tag, u"bgcolor", 0);
  if (at == std::u16string_view::npos) return std::nullopt;
  // 7 is the length of "bgcolor", so i starts just past the name.
  size_t i = at + 7;
  while (i < tag.size() && IsSpace(tag[i])) ++i;
  if (i >= tag.size() || tag[i] != u'=') return std::nullopt;
  ++i;
  while (i < tag.size() && IsSpace(tag[i])) ++i;
  if (i < tag.size() && (tag[i] == u'"' || tag[i] == u'\'')) ++i;
  if (i < tag.size() && tag[i] == u'#') ++i;
  int digits[6];
  int n = 0;
  while (n < 6 && i < tag.size() && HexDigit(tag[i]) >= 0) digits[n++] = HexDigit(tag[i++]);
  if (i < tag.size() && HexDigit(tag[i]) >= 0) return std::nullopt;  // more than six digits
  if (n == 6) {
    return static_cast<uint32_t>((digits[0] * 16 + digits[1]) << 16 | (digits[2] * 16 + digits[3]) << 8 |
                                 (digits[4] * 16 + digits[5]));
  }
  // Each short digit is doubled by multiplying by 17. For example, 'a' = 10 gives 170 = 0xAA, so
  // "#abc" becomes 0xAABBCC.
  if (n == 3) return static_cast<uint32_t>(digits[0] * 17 << 16 | digits[1] * 17 << 8 | digits[2] * 17);
  return std::nullopt;
}

}  // namespace lumo
