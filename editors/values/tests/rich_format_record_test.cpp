/*
 * Checks the conversion between a rich-text format record's bytes and its JSON-style text, for the
 * character format (116 bytes) and the paragraph format (188 bytes). The tests cover the text
 * shown for an empty value, round trips of a shown value, where each written member lands in the
 * bytes and how it is cut to width, the face-name limit, the bounds on the stored block size, and
 * how a text that is no object is located. At reads stored fields back little-endian, and Narrow
 * makes failure messages printable.
 */
#include "editors/values/rich_format_record.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "testing/golden_bytes.h"

namespace lumo::editors {
namespace {

// Reads `width` bytes from `offset`, lowest byte first. For example, bytes BC 02 at offset 90 with
// width 2 give 0x02BC, which is 700. bytes.at throws when the field runs past the end.
uint32_t At(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = (value << 8) | bytes.at(offset + i);
  return value;
}

// Every non-ASCII unit becomes '?', so a mismatch in the first EXPECT prints readably; the second
// EXPECT then compares the real UTF-16.
std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

TEST(RichFormatRecordTest, EmptyCharacterFormatText) {
  const std::u16string text = RichFormatToText({}, kEditTypeCharFormat);
  // dwMask is printed signed: 0xF800003F read as an int32 is 4160749631 - 2^32 = -134217665.
  std::u16string expected =
      u"{\r\n\t\"cbSize\":116,\r\n\t\"dwMask\":-134217665,\r\n\t\"dwEffects\":0,\r\n\t\"yHeight\":0,\r\n"
      u"\t\"yOffset\":0,\r\n\t\"crTextColor\":0,\r\n\t\"bCharSet\":0,\r\n\t\"bPitchAndFamily\":0,\r\n"
      u"\t\"szFaceName\":\"\",\r\n\t\"wWeight\":0,\r\n\t\"sSpacing\":0,\r\n\t\"crBackColor\":0,\r\n"
      u"\t\"lcid\":0,\r\n\t\"dwReserved_Or_dwCookie\":0,\r\n\t\"sStyle\":0,\r\n\t\"wKerning\":0,\r\n"
      u"\t\"bUnderlineType\":0,\r\n\t\"bAnimation\":0,\r\n\t\"bRevAuthor\":0,\r\n\t\"bUnderlineColor\":0,\r\n"
      u"\t\"百度CHARFORMAT2查看说明\":\"各属性取值参考文档\"\r\n}";
  EXPECT_EQ(Narrow(text), Narrow(expected));
  EXPECT_EQ(text, expected);
}

// Showing sets the full mask and the record's size; the text then stores exactly those bytes.
TEST(RichFormatRecordTest, ShownValueComesBackInNormalForm) {
  struct Case {
    int32_t edit_type;
    size_t size;
    uint32_t mask;
  } cases[] = {{kEditTypeCharFormat, 116, 0xF800003F}, {kEditTypeParaFormat, 188, 0x8001003F}};
  for (const auto& c : cases) {
    std::vector<uint8_t> value(c.size);
    // A pattern of i*7+1 gives neighbouring offsets different bytes, so a field written to the
    // wrong place breaks the hex comparison.
    for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<uint8_t>(i * 7 + 1);
    if (c.edit_type == kEditTypeCharFormat) value[94] = value[95] = 0;  // the unused pair
    // The first eight bytes get the record size and the full mask, little-endian, as showing sets
    // them; otherwise the round trip could not match.
    for (size_t i = 0; i < 4; ++i) {
      value[i] = static_cast<uint8_t>(c.size >> (8 * i));
      value[4 + i] = static_cast<uint8_t>(c.mask >> (8 * i));
    }
    if (c.edit_type == kEditTypeCharFormat) {
      // The face name starts at offset 26 and has 32 two-byte units, so 88 is its last unit. It
      // must be zero here because the text keeps at most 31 characters.
      value[88] = value[89] = 0;  // the face name's terminator
    }
    const std::u16string text = RichFormatToText(value, c.edit_type);
    EXPECT_EQ(golden::ToHex(TextToRichFormat(text, c.edit_type)), golden::ToHex(value)) << c.edit_type;
  }
}

TEST(RichFormatRecordTest, ShortInputReadsZeroAndShowsTheDefaults) {
  const std::vector<uint8_t> three{0x10, 0x20, 0x30};
  // Three input bytes are too short for any field. They read as zero, and storing the shown text
  // still gives a full 116-byte record with only the size and mask set.
  const auto stored = TextToRichFormat(RichFormatToText(three, kEditTypeCharFormat), kEditTypeCharFormat);
  ASSERT_EQ(stored.size(), 116u);
  EXPECT_EQ(At(stored, 0, 4), 116u);
  EXPECT_EQ(At(stored, 4, 4), 0xF800003Fu);
  for (size_t i = 8; i < stored.size(); ++i) EXPECT_EQ(stored[i], 0) << i;
  // The paragraph mask 0x8001003F printed as a signed value is -2147418049.
  EXPECT_NE(Narrow(RichFormatToText({}, kEditTypeParaFormat)).find("\"dwMask\":-2147418049"), std::string::npos);
  // Edit type 2 is neither format, so both directions give nothing.
  EXPECT_TRUE(RichFormatToText(three, 2).empty());
  EXPECT_TRUE(TextToRichFormat(u"{}", 2).empty());
}

TEST(RichFormatRecordTest, TextMembersLandAtTheirOffsets) {
  struct Case {
    int32_t edit_type;
    std::u16string_view member;
    size_t offset;
    size_t width;
    uint32_t expected;
  } cases[] = {
      {kEditTypeCharFormat, u"\"wWeight\": 700", 90, 2, 0x02BC},
      {kEditTypeCharFormat, u"\"sSpacing\": -2", 92, 2, 0xFFFE},
      {kEditTypeCharFormat, u"\"bRevAuthor\": 9", 114, 1, 9},
      {kEditTypeCharFormat, u"\"bCharSet\": 300", 24, 1, 0x2C},
      {kEditTypeCharFormat, u"\"dwMask\": 0", 4, 4, 0xFEFFFFFF},
      {kEditTypeCharFormat, u"\"cbSize\": 0", 0, 4, 116},
      {kEditTypeCharFormat, u"\"yHeight\": 4294967297", 12, 4, 1},
      {kEditTypeParaFormat, u"\"dwMask\": 0", 4, 4, 0xD0FFFDFF},
      {kEditTypeParaFormat, u"\"cbSize\": 0", 0, 4, 188},
      {kEditTypeParaFormat, u"\"wBorders\": 65537", 186, 2, 1},
      {kEditTypeParaFormat, u"\"rgxTabs\": [1, 2, 3, 4, 5]", 28 + 4 * 4, 4, 5},
      {kEditTypeParaFormat, u"\"rgxTabs\": [1, 2, 3, 4, 5]", 28 + 5 * 4, 4, 0},  // missing rgxTabs[5]
      {kEditTypeParaFormat, u"\"bOutlineLevel\": 7", 171, 1, 7},
  };
  for (const auto& c : cases) {
    const auto stored = TextToRichFormat(u"{" + std::u16string(c.member) + u"}", c.edit_type);
    EXPECT_EQ(At(stored, c.offset, c.width), c.expected) << Narrow(std::u16string(c.member));
  }
}

TEST(RichFormatRecordTest, FaceNameKeepsItsFirst31Characters) {
  const std::u16string forty(40, u'字');
  const auto stored = TextToRichFormat(u"{\"szFaceName\": \"" + forty + u"\"}", kEditTypeCharFormat);
  // Each of the 40 characters takes one UTF-16 unit. Units 0 to 30 are kept, and the unit at 26 +
  // 62 is the zero terminator.
  for (size_t i = 0; i < 31; ++i) EXPECT_EQ(At(stored, 26 + 2 * i, 2), u'字') << i;
  EXPECT_EQ(At(stored, 26 + 62, 2), 0u);
  const auto shown = RichFormatToText(stored, kEditTypeCharFormat);
  EXPECT_NE(shown.find(u"\"szFaceName\":\"" + std::u16string(31, u'字') + u"\""), std::u16string::npos);
}

// The block is cbSize long only within the record's size and 64 KB; the field keeps the number.
TEST(RichFormatRecordTest, BlockSizeIsBounded) {
  struct Case {
    int32_t edit_type;
    std::u16string_view text;
    size_t size;
    uint32_t field;
  } cases[] = {
      {kEditTypeCharFormat, u"{\"cbSize\": 200}", 200, 200},
      {kEditTypeCharFormat, u"{\"cbSize\": 65536}", 65536, 65536},
      {kEditTypeCharFormat, u"{\"cbSize\": 65537}", 116, 65537},
      {kEditTypeCharFormat, u"{\"cbSize\": 2147483647}", 116, 0x7FFFFFFF},
      {kEditTypeCharFormat, u"{\"cbSize\": 60}", 116, 60},
      {kEditTypeCharFormat, u"{\"cbSize\": -5}", 116, 0xFFFFFFFB},
      {kEditTypeParaFormat, u"{\"cbSize\": 200}", 200, 200},
      {kEditTypeParaFormat, u"{\"cbSize\": 116}", 188, 116},
      {kEditTypeParaFormat, u"not json", 188, 188},
  };
  for (const auto& c : cases) {
    const auto stored = TextToRichFormat(c.text, c.edit_type);
    ASSERT_EQ(stored.size(), c.size) << Narrow(std::u16string(c.text));
    EXPECT_EQ(At(stored, 0, 4), c.field);
    for (size_t i = static_cast<size_t>(c.edit_type == kEditTypeCharFormat ? 116 : 188); i < stored.size(); ++i)
      ASSERT_EQ(stored[i], 0) << i;
  }
  // A text that does not parse still yields a full default record, with the mask 0xFEFFFFFF.
  EXPECT_EQ(At(TextToRichFormat(u"not json", kEditTypeCharFormat), 4, 4), 0xFEFFFFFFu);
}

// A text that is no JSON object is said so at the place where it stops; the shown text of a value
// and a hand-written object are fine.
TEST(RichFormatRecordTest, TextThatIsNoObjectIsFoundWithItsPlace) {
  const std::u16string shown = RichFormatToText(std::vector<uint8_t>(kCharFormatSize, 0), kEditTypeCharFormat);
  EXPECT_EQ(FindRichFormatTextFault(shown), std::nullopt);
  EXPECT_EQ(FindRichFormatTextFault(u"{\"cbSize\":116}"), std::nullopt);
  // The streamed message reads as an explanation: an empty text counts as the empty object and so
  // has no fault.
  EXPECT_EQ(FindRichFormatTextFault(u""), std::nullopt) << "an empty text is the empty object";
  const struct {
    std::u16string text;
    std::optional<RichFormatTextFault> fault;
  } cases[] = {
      {shown + u"42", RichFormatTextFault{static_cast<int32_t>(std::count(shown.begin(), shown.end(), u'\n')) + 1,
                                          static_cast<int32_t>(shown.size() - shown.rfind(u'\n'))}},
      {u"{\"cbSize\":116}\r\n x", RichFormatTextFault{2, 2}},
      {u"42", RichFormatTextFault{1, 1}},
      {u"[1,2]", RichFormatTextFault{1, 1}},
      {u"{\"cbSize\":116", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto fault = FindRichFormatTextFault(c.text);
    ASSERT_TRUE(fault.has_value()) << std::string(c.text.begin(), c.text.end());
    if (c.fault) {
      EXPECT_EQ(*fault, *c.fault) << std::string(c.text.begin(), c.text.end());
    }
  }
  // The message carries the fault's line and column in that order.
  EXPECT_EQ(RichFormatTextFaultMessage({3, 7}), "格式文本不是有效的 JSON 对象，无法读取：第 3 行第 7 列。请改正后再试。");
}

}  // namespace
}  // namespace lumo::editors
