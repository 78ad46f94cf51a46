// What a system edit box is given of a control's content: the same length, and only what the
// system's text layout can take.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "engine/controls/combining_marks.h"
#include "engine/controls/edit_text_display.h"

namespace lumo::engine {
namespace {

using G = GlyphClass;

// The directions the system gives the characters of the cases (marks are told by their table).
G ClassOf(char16_t unit) {
  switch (unit) {
    case u'a': case u'b': case 0x6828: case 0x0BE6: return G::kLeftToRight;
    case 0x05D0: case 0x0627: case 0xFD33: return G::kRightToLeft;
    default: return G::kOther;
  }
}

std::u16string Shown(std::u16string_view text) {
  std::vector<G> classes;
  for (const char16_t unit : text) classes.push_back(ClassOf(unit));
  return ShowableEditText(text, classes);
}

TEST(EditTextDisplayTest, ReplacesWhatTheBoxCannotShowUnitForUnit) {
  constexpr char16_t X = 0xFFFD;
  struct Case {
    const char* what;
    std::u16string text;
    std::u16string shown;
  } cases[] = {
      {"plain text with lines and a tab", u"ab\r\n\t中文", u"ab\r\n\t中文"},
      {"a surrogate pair", u"a\xD83D\xDE00" u"b", u"a\xD83D\xDE00" u"b"},
      {"an unpaired high surrogate", u"a\xD83D" u"b", u"a\xFFFD" u"b"},
      {"an unpaired low surrogate", u"\xDE00" u"a", u"\xFFFD" u"a"},
      {"a high surrogate at the end", u"a\xD83D", u"a\xFFFD"},
      {"noncharacters", u"\xFFFE\xFFFF", std::u16string{X, X}},
      {"controls", u"\x01\x1B\x7F\x85", std::u16string{X, X, X, X}},
      {"a Latin accent on a Latin letter", u"a\x0301\x0301", u"a\x0301\x0301"},
      {"Arabic marks on an Arabic letter", u"\x0627\x064B\x066C", u"\x0627\x064B\x066C"},
      {"a Hebrew point on a Hebrew letter", u"\x05D0\x05B0", u"\x05D0\x05B0"},
      {"an Arabic mark on nothing", u"\x064B\x066C", u"\xFFFD\x066C"},
      {"an Arabic mark on a Latin letter", u"a\x064B\x066C", u"a\xFFFD\x066C"},
      {"a Hebrew point at a line start", u"a\r\n\x05B0\x0660", u"a\r\n\xFFFD\x0660"},
      {"an Arabic mark after a space", u"\x0627 \x064B", u"\x0627 \xFFFD"},
      {"marks after a replaced unit", u"\xFD33\xD8A7\x0ECD\x1B00", std::u16string{0xFD33, X, X, X}},
      {"a Lao mark on an Arabic letter", u"\xFD33\x0ECD", u"\xFD33\xFFFD"},
      {"a Lao vowel sign on a Tamil digit", u"\x0BE6\x0EB8", u"\x0BE6\xFFFD"},
      {"Lao and Devanagari signs on their letters", u"\x0E81\x0EB8\x0915\x093F\x0903",
       u"\x0E81\x0EB8\x0915\x093F\x0903"},
      {"a Latin accent on a digit", u"1\x0301", u"1\xFFFD"},
      {"a variation selector on an ideograph", u"\x6828\xFE0F", u"\x6828\xFE0F"},
      {"a mark on a pair", u"\xD83D\xDE00\x0301", u"\xD83D\xDE00\xFFFD"},
      {"empty", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shown(c.text), c.shown);
  }
}

TEST(EditTextDisplayTest, MissingClassesCountAsNeutral) {
  EXPECT_EQ(ShowableEditText(u"a\x0301", {}), u"a\xFFFD");  // no strong letter under the accent
  EXPECT_EQ(ShowableEditText(u"\x0915\x093F", {}), u"\x0915\x093F");  // a sign on its script's letter
}

TEST(EditTextDisplayTest, CombiningMarksAndTheirBlocks) {
  struct Case {
    char16_t unit;
    std::optional<std::pair<char16_t, char16_t>> block;
  } cases[] = {
      {0x0301, std::pair{u'\x0300', u'\x036F'}}, {0x064B, std::pair{u'\x0600', u'\x06FF'}},
      {0x0903, std::pair{u'\x0900', u'\x097F'}}, {0x0EB8, std::pair{u'\x0E80', u'\x0EFF'}},
      {0xFE0F, std::pair{u'\xFE00', u'\xFE0F'}}, {0xFE2F, std::pair{u'\xFE20', u'\xFE2F'}},
      {0x0915, std::nullopt}, {u'a', std::nullopt}, {0x066C, std::nullopt}, {0xFFFD, std::nullopt},
      {0x0000, std::nullopt}, {0xFFFF, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    const auto block = BlockOfCombiningMark(c.unit);
    ASSERT_EQ(block.has_value(), c.block.has_value());
    if (block) {
      EXPECT_EQ(std::pair(block->first, block->last), *c.block);
    }
  }
}

// Random units, as a damaged text file gives them: the same length, every unit kept or replaced,
// no unpaired surrogate left, and showing again changes nothing.
TEST(EditTextDisplayTest, RandomUnitsGiveAShowableTextOfTheSameLength) {
  std::mt19937 random(40);
  for (int round = 0; round < 200; ++round) {
    std::u16string text(1 + random() % 300, u'\0');
    for (char16_t& unit : text) unit = static_cast<char16_t>(random());
    const std::u16string shown = Shown(text);
    ASSERT_EQ(shown.size(), text.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      ASSERT_TRUE(shown[i] == text[i] || shown[i] == 0xFFFD) << i;
      const bool high = shown[i] >= 0xD800 && shown[i] <= 0xDBFF;
      const bool low = shown[i] >= 0xDC00 && shown[i] <= 0xDFFF;
      ASSERT_FALSE(low) << i;  // a low unit is only ever taken with its high one
      if (high) {
        ASSERT_TRUE(i + 1 < shown.size() && shown[i + 1] >= 0xDC00 && shown[i + 1] <= 0xDFFF) << i;
        ++i;
      }
    }
    ASSERT_EQ(Shown(shown), shown);
  }
}

}  // namespace
}  // namespace lumo::engine
