#include "common/text/text_helpers.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

const std::string kChinese936 = "\xD6\xD0\xCE\xC4";  // 中文

TEST(UnicodeEscape, EscapeWritesUpperCaseUnits) {
  EXPECT_EQ(EscapeToUnicodeText("A"), "\\u0041");
  EXPECT_EQ(EscapeToUnicodeText(kChinese936), "\\u4E2D\\u6587");
  EXPECT_EQ(EscapeToUnicodeText(""), "");
}

TEST(UnicodeEscape, UnescapeCases) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"\\u4e2d\\u6587", kChinese936},
      {"abc", "abc"},
      {"\\u0000x", "x"},
      {"\\u0041\\u0042", "AB"},
      {"\\x0041", "A"},          // any character after the backslash starts an escape
      {"\\u0g41", "A"},         // a pair reads hex digits up to the first other character
      // A short escape at the end stays as it is; nothing is read past the text.
      {"a\\", "a\\"},
      {"a\\u12", "a\\u12"},
      {"\\u0041\\u004", "A\\u004"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnescapeUnicodeText(c.in), c.out) << c.in;
  EXPECT_EQ(UnescapeUnicodeText(EscapeToUnicodeText("path\\" + kChinese936)),
            "path\\" + kChinese936);
}

TEST(TextBetween, Cases) {
  const std::string page = "ab<span p-id=12</span>";
  struct Case {
    std::string text, start, end;
    int position;
    bool ignoreCase;
    std::string result;
  } cases[] = {
      {page, "<span p-id=", "</span>", 0, false, "12"},
      {page, "<span p-id=", "</span>", 1, false, "12"},
      {page, "<span p-id=", "</span>", 3, false, "12"},
      {page, "<span p-id=", "</span>", 4, false, ""},
      {page, "<SPAN P-ID=", "</SPAN>", 0, true, "12"},
      {page, "<SPAN P-ID=", "</SPAN>", 0, false, ""},
      {page, "<span p-id=", "</div>", 0, false, ""},
      {"<a></a>", "<a>", "</a>", 0, false, ""},
      {"{\"id\":\"42\",\"x\":1}", "#引号id#引号:#引号", "#引号", 0, false, "42"},
      // The second byte of 中 (D6 D0) is never taken as the start of a match.
      {"\xD6\xD0" "x", "\xD0" "x", "", 0, false, ""},
      {"\xD6\xD0[v]", "[", "]", 0, false, "v"},
      {"short", "s", "t", 99, false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextBetween(c.text, c.start, c.end, c.position, c.ignoreCase), c.result)
        << c.text << " " << c.start;
  }
}

}  // namespace
}  // namespace lumo
