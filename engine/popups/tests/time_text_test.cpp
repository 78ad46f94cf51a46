// The time box's text form, read and written.
#include "engine/popups/time_text.h"

#include <gtest/gtest.h>

namespace lumo::engine {
namespace {

// The cases run both ways: each fields value must format to the shown text, and that text must
// parse back to the same fields. The last case shows that a non-zero second forces the zero hour
// and minute to be written too.
TEST(TimeText, WritesTheShortestFormByTheLastNonZeroField) {
  struct Case {
    TimeFields fields;
    std::u16string text;
  };
  const Case cases[] = {
      {{2024, 3, 9, 14, 5, 7}, u"2024年3月9日14时5分7秒"},
      {{2024, 3, 9, 14, 5, 0}, u"2024年3月9日14时5分"},
      {{2024, 3, 9, 14, 0, 0}, u"2024年3月9日14时"},
      {{2024, 3, 9, 0, 0, 0}, u"2024年3月9日"},
      {{2024, 3, 9, 0, 0, 7}, u"2024年3月9日0时0分7秒"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTimeText(c.fields), c.text);
    TimeFields back;
    ASSERT_TRUE(ParseTimeText(c.text, &back));
    EXPECT_EQ(back, c.fields);
  }
}

// Each refused text must leave `fields` exactly as it was (2000-01-01 here). The texts cover: no
// digits, only two numbers, 29 February of a non-leap year, month 13, hour 24, a year below 1601,
// and a number longer than five digits.
TEST(TimeText, RefusesTextsWithoutAValidDate) {
  TimeFields kept{2000, 1, 1, 0, 0, 0};
  for (std::u16string_view text : {u"", u"现在", u"2024年3月", u"2023年2月29日", u"2024年13月1日",
                                   u"2024年1月1日24时", u"1600年1月1日", u"99999999999年1月1日"}) {
    TimeFields fields = kept;
    EXPECT_FALSE(ParseTimeText(text, &fields)) << std::string(text.begin(), text.end()).size();
    EXPECT_EQ(fields, kept);
  }
  // Any non-digit separates numbers, so dashes and colons read as well as the unit characters.
  // 2024 is a leap year, so day 29 of February passes.
  TimeFields leap;
  EXPECT_TRUE(ParseTimeText(u"2024-02-29 23:59:59", &leap));
  EXPECT_EQ(leap, (TimeFields{2024, 2, 29, 23, 59, 59}));
}

TEST(TimeText, StepsTheNumberAtTheCaretWithinItsRange) {
  struct Case {
    std::u16string_view text;
    size_t caret;
    int32_t step;
    std::u16string stepped;
    size_t caret_after;
  };
  const Case cases[] = {
      {u"2024年3月9日14时5分7秒", 0, 1, u"2025年3月9日14时5分7秒", 4},       // before the year
      {u"2024年3月9日14时5分7秒", 4, -1, u"2023年3月9日14时5分7秒", 4},      // right after it
      {u"2024年12月9日", 6, 1, u"2024年1月9日0时0分0秒", 6},                 // the month goes round
      {u"2024年3月31日", 6, -1, u"2024年2月29日0时0分0秒", 6},               // into a shorter month
      {u"2023年3月1日", 9, -1, u"2023年3月31日0时0分0秒", 9},                // the day goes round its month
      {u"2024年3月9日23时", 13, 1, u"2024年3月9日0时0分0秒", 10},            // the hour
      {u"2024年3月9日14时5分7秒", 20, -1, u"2024年3月9日14时5分6秒", 15},    // past the end: the last number
      {u"2024-03-09 14:05:59", 18, 1, u"2024年3月9日14时5分0秒", 15},        // any separators
      {u"30827年1月1日", 2, 1, u"30827年1月1日0时0分0秒", 5},                // the last year stays
  };
  // Worked case: in "2024年3月9日23时" the caret at 13 lies past the end, so the hour (the last run)
  // moves. 23+1 wraps to 0, and the caret lands after "2024年3月9日0", at 10.
  for (const auto& c : cases) {
    const auto stepped = StepTimeText(c.text, c.caret, c.step);
    ASSERT_TRUE(stepped.has_value()) << c.caret;
    EXPECT_EQ(*stepped, (SteppedTime{c.stepped, c.caret_after})) << c.caret;
  }
  // A text with no digits parses to no date, so stepping gives nothing.
  EXPECT_FALSE(StepTimeText(u"明天下午", 0, 1).has_value());
}

}  // namespace
}  // namespace lumo::engine
