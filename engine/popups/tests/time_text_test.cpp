// The time box's text form, read and written.
#include "engine/popups/time_text.h"

#include <gtest/gtest.h>

namespace lumo::engine {
namespace {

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

TEST(TimeText, RefusesTextsWithoutAValidDate) {
  TimeFields kept{2000, 1, 1, 0, 0, 0};
  for (std::u16string_view text : {u"", u"现在", u"2024年3月", u"2023年2月29日", u"2024年13月1日",
                                   u"2024年1月1日24时", u"1600年1月1日", u"99999999999年1月1日"}) {
    TimeFields fields = kept;
    EXPECT_FALSE(ParseTimeText(text, &fields)) << std::string(text.begin(), text.end()).size();
    EXPECT_EQ(fields, kept);
  }
  TimeFields leap;
  EXPECT_TRUE(ParseTimeText(u"2024-02-29 23:59:59", &leap));
  EXPECT_EQ(leap, (TimeFields{2024, 2, 29, 23, 59, 59}));
}

}  // namespace
}  // namespace lumo::engine
