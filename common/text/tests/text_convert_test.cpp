#include "common/text/text_convert.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

// "中文" in code page 936, written as bytes so the test does not depend on the literal charset.
const std::string kChinese936 = "\xD6\xD0\xCE\xC4";

TEST(TextConvert, CodePage936BothWays) {
  struct Case {
    std::string ansi;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {kChinese936, u"\u4E2D\u6587"},
      {"a" + kChinese936 + "z", u"a\u4E2D\u6587z"},
      {"\x80", u"\u20AC"},  // the euro sign of code page 936
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToUtf16(c.ansi), c.utf16);
    EXPECT_EQ(Utf16ToText(c.utf16), c.ansi);
  }
}

TEST(TextConvert, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToText(u"a\u0E01b"), "a?b");  // Thai letter: not in code page 936
  EXPECT_EQ(Utf16ToText(u"x\U0001F600y"), "x??y");  // one "?" per unit of a surrogate pair
  EXPECT_EQ(Utf16ToText(std::u16string(u"ab\0cd", 5)), "ab");  // up to the first zero unit
}

TEST(TextConvert, Utf8CodePage) {
  EXPECT_EQ(TextToUtf16("\xE4\xB8\xAD", kCodePageUtf8), u"\u4E2D");
  EXPECT_EQ(Utf16ToText(u"\u4E2D", kCodePageUtf8), "\xE4\xB8\xAD");
}

TEST(TextConvert, ByteFormsCarryTerminator) {
  EXPECT_EQ(AnsiToUtf16(""), (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(Utf16ToAnsi(std::vector<uint8_t>{0, 0}), "");
  EXPECT_EQ(AnsiToUtf16("A" + kChinese936),
            (std::vector<uint8_t>{0x41, 0x00, 0x2D, 0x4E, 0x87, 0x65, 0x00, 0x00}));
  EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16("face " + kChinese936)), "face " + kChinese936);
  // Reading stops at the first zero unit; an odd last byte is ignored.
  EXPECT_EQ(Utf16ToAnsi(std::vector<uint8_t>{0x41, 0, 0, 0, 0x42, 0}), "A");
  EXPECT_EQ(Utf16ToAnsi(std::vector<uint8_t>{0x41, 0, 0x42}), "A");
  EXPECT_EQ(Utf16ToAnsi(std::vector<uint8_t>{}), "");
}

}  // namespace
}  // namespace lumo
