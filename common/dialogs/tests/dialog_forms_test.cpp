/*
 * Checks the UTF-16 forms against known buffers. These cover filter lists, multiple-selection
 * results (including ones cut at the first double zero or lacking it), surrogate-safe cutting, and
 * the mapping of the font dialog's record.
 */
#include "common/dialogs/dialog_forms.h"

#include <gtest/gtest.h>

#include "common/text/text_convert.h"

namespace lumo {
namespace {

using namespace std::string_literals;

TEST(FilterForDialog, BarsBecomeZeroTerminatedTextsAndAnExtraZero) {
  const std::u16string list = FilterForDialog("cur(*.Cur)|*.cur|所有文件(*.*)|*.*");
  // The s suffix keeps the embedded zeros; a plain literal would end at the first one.
  EXPECT_EQ(list, u"cur(*.Cur)\0*.cur\0所有文件(*.*)\0*.*\0\0"s);
}

TEST(FilterForDialog, SecondByteThatLooksLikeABarIsKept) {
  // 亅 is 81 7C in code page 936: its second byte is the byte of "|".
  const std::string filter = "\x81\x7C(*.a)|*.a";
  EXPECT_EQ(FilterForDialog(filter), u"亅(*.a)\0*.a\0\0"s);
}

TEST(JoinChosenFiles, OneOrSeveralFiles) {
  struct Case {
    std::u16string buffer;
    std::u16string joined;
  };
  // The first case has no zero before its double zero, so it is one full path and the text after
  // it is dropped. In the fourth case only the names before the first double zero count, so b.png
  // is lost.
  const Case cases[] = {
      {u"C:\\x\\a.png\0\0garbage"s, u"C:\\x\\a.png"},
      {u"C:\\x\0a.png\0b.png\0\0"s, u"C:\\x\\a.png\r\nC:\\x\\b.png"},
      {u"C:\\\0a.png\0b.png\0\0"s, u"C:\\a.png\r\nC:\\b.png"},
      {u"C:\\x\0a.png\0\0b.png\0\0"s, u"C:\\x\\a.png"},
      {u"C:\\x\\a.png", u"C:\\x\\a.png"},  // no terminator at all
      {u"\0\0"s, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinChosenFiles(c.buffer), c.joined);
}

TEST(CutToUnits, KeepsSurrogatePairsWhole) {
  // A text already within the limit comes back whole. In the emoji cases, four units would end on
  // the pair's first half, so three are kept, while a pair that fits within four units stays.
  EXPECT_EQ(CutToUnits(u"abcdef", 4), u"abcd");
  EXPECT_EQ(CutToUnits(u"ab", 4), u"ab");
  EXPECT_EQ(CutToUnits(u"abc\U0001F600", 4), u"abc");
  EXPECT_EQ(CutToUnits(u"ab\U0001F600", 4), u"ab\U0001F600");
}

TEST(FontChoiceFromDialog, BoldOnlyAtWeight700AndSizeTruncated) {
  ChosenFont chosen{.weight = 600, .italic = true, .point_size_tenths = 125, .face = u"微软雅黑"};
  FontChoice choice = FontChoiceFromDialog(chosen);
  EXPECT_FALSE(choice.bold);
  EXPECT_TRUE(choice.italic);
  EXPECT_EQ(choice.size, 12);
  EXPECT_EQ(choice.face, "微软雅黑");
  chosen.weight = 700;
  chosen.strikeout = chosen.underline = true;
  choice = FontChoiceFromDialog(chosen);
  EXPECT_TRUE(choice.bold && choice.strikeout && choice.underline);
  // 800 is heavier than 700 yet not bold, since only exactly 700 counts.
  chosen.weight = 800;
  EXPECT_FALSE(FontChoiceFromDialog(chosen).bold);
}

TEST(FontStyleBitsOf, MatchesTheStyleButtons) {
  EXPECT_EQ(FontStyleBitsOf({}), 0);
  // Bold 1 plus underline 4 gives 5, and bold with strikeout 8 gives 9.
  EXPECT_EQ(FontStyleBitsOf({.bold = true, .underline = true}), 5);
  EXPECT_EQ(FontStyleBitsOf({.bold = true, .strikeout = true}), 9);
  EXPECT_EQ(FontStyleBitsOf({.bold = true, .italic = true, .strikeout = true, .underline = true}), 15);
}

TEST(FontChoice, DefaultsAreTheCancelledDialogsRecord) {
  const FontChoice choice;
  EXPECT_EQ(choice.size, 9);
  EXPECT_EQ(choice.face, "\xCB\xCE\xCC\xE5");  // 宋体
  EXPECT_EQ(FontStyleBitsOf(choice), 0);
}

}  // namespace
}  // namespace lumo
