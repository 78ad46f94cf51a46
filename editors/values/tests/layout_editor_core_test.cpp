/*
 * Tests the layout editor's helpers that need no window. It covers the mapping between a position
 * mode word and its check boxes, the information text giving a component's share of its parent in
 * ten-thousandths, the help text listing every layout bit in groups, and the drop-down texts with
 * the values read back from them. Each case pins exact strings or numbers, so a change to the
 * tables or the arithmetic shows up here.
 */
#include <gtest/gtest.h>

#include <set>

#include "editors/values/layout_choices.h"
#include "editors/values/layout_information_text.h"
#include "editors/values/layout_position_ticks.h"

namespace lumo::editors {
namespace {

using forms::kPositionBoxes;

// Turns ticks into box names, so a failure prints readable sets instead of index positions.
std::set<std::string_view> TickedNames(const PositionTicks& ticks) {
  std::set<std::string_view> names;
  for (size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i]) names.insert(kPositionBoxes[i].name);
  }
  return names;
}

TEST(LayoutPositionTicksTest, WordsTickTheirBoxesAndTheAbsoluteBoxesOfEmptyRows) {
  // The boxes every case expects from the rows it leaves without a bit: top, width and height each
  // tick their absolute box.
  const std::set<std::string_view> other_rows_absolute{"顶边_居上选择框EX", "宽度_绝对选择框EX",
                                                       "高度_绝对宽度选择框EX16"};
  struct Case {
    int32_t mode;
    std::set<std::string_view> left_row;
  } cases[] = {
      {4 | 1, {"左边_万分比_选择框EX4", "左边_居中选择框EX"}},
      {4 | 2, {"左边_万分比_选择框EX4", "左边_居右选择框EX"}},
      {0, {"左边_居左选择框"}},
  };
  // Each case also checks the way back: ModeOfTicks of the ticks gives the same mode word.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    std::set<std::string_view> expected = other_rows_absolute;
    expected.insert(c.left_row.begin(), c.left_row.end());
    const PositionTicks ticks = TicksOfMode(c.mode);
    EXPECT_EQ(TickedNames(ticks), expected);
    EXPECT_EQ(ModeOfTicks(ticks), c.mode);
  }
}

TEST(LayoutPositionTicksTest, EveryBitRoundTripsAndUnknownBitsLiveOnlyThroughCancel) {
  for (const auto& bit : LayoutPositionBits()) {
    EXPECT_EQ(ModeOfTicks(TicksOfMode(bit.value)), bit.value) << bit.value;
  }
  // 0x7FFF sets all 15 low bits at once and still round-trips.
  EXPECT_EQ(ModeOfTicks(TicksOfMode(0x7FFF)), 0x7FFF);
  // 32768 is outside the known bits. It survives only when the dialog gives no ticks back; on OK
  // the word is rebuilt from the boxes, leaving 4.
  const int32_t input = 32768 | 4;
  EXPECT_EQ(ModeAfterDialog(input, TicksOfMode(input)), 4);   // "确定"
  EXPECT_EQ(ModeAfterDialog(input, std::nullopt), input);     // "取消" or closed
  EXPECT_EQ(ModeAfterDialog(input, PositionTicks{}), 0);      // nothing ticked
  // A word with a bit in every row still ticks the custom box and no absolute box.
  EXPECT_EQ(TickedNames(TicksOfMode(1 | 8 | 64 | 256 | 1024)),
            (std::set<std::string_view>{"左边_居中选择框EX", "顶边_居中选择框EX", "宽度_相对父宽选择框EX",
                                        "高度_相对父高度选择框EX14", "自定义布局选择框EX19"}));
}

// Each share is the component value times 10000 over the parent's width (x, width) or height (y,
// height): 30 over 500 gives 600 and 100 over 400 gives 2500. A zero parent width gives 0, -7 over
// 3 gives -23333, and 2147483647 over 3 reads 2147483647.
TEST(LayoutInformationTextTest, RectanglesAndTheirShareOfTheParent) {
  struct Case {
    LayoutRect component, parent;
    std::string lines;
  } cases[] = {
      {{30, 40, 200, 100}, {10, 20, 500, 400},
       "当前组件矩形:30,40,200,100\r\n相对父组件万分比:600,1000,4000,2500\r\n父组件矩形:10,20,500,400"},
      {{30, 40, 200, 100}, {10, 20, 0, 400},
       "当前组件矩形:30,40,200,100\r\n相对父组件万分比:0,1000,0,2500\r\n父组件矩形:10,20,0,400"},
      {{0, 0, 600, 600}, {0, 0, 600, 600},
       "当前组件矩形:0,0,600,600\r\n相对父组件万分比:0,0,10000,10000\r\n父组件矩形:0,0,600,600"},
      {{-7, 1, 2147483647, -3}, {0, 0, 3, 1},
       "当前组件矩形:-7,1,2147483647,-3\r\n相对父组件万分比:-23333,10000,2147483647,-30000\r\n父组件矩形:0,0,3,1"},
  };
  for (const auto& c : cases) {
    // The expected text is the three lines followed by the whole help text.
    EXPECT_EQ(LayoutInformationText(c.component, c.parent), c.lines + LayoutHelpText());
  }
}

TEST(LayoutInformationTextTest, HelpNamesEveryBitWithItsValueInGroups) {
  const std::string& help = LayoutHelpText();
  // The help opens with a line break, then the line for 0.
  EXPECT_TRUE(help.starts_with("\r\n0:布局模式_无\r\n"));
  EXPECT_NE(help.find("\r\n8192:布局模式_高度_父宽高最小值\r\n"), std::string::npos);
  size_t last = 0;
  // Every bit's "value:name" line must appear, and in the order LayoutPositionBits lists them.
  for (const auto& bit : LayoutPositionBits()) {
    const size_t at = help.find(std::to_string(bit.value) + ":" + std::string(bit.name) + "\r\n");
    ASSERT_NE(at, std::string::npos) << bit.value;
    EXPECT_GT(at, last == 0 ? 0 : last);
    last = at;
  }
  // Groups: left, top, width, height, custom, smaller-side width, smaller-side height.
  size_t empty_lines = 0;
  // Seven groups are separated by six blank lines, each a doubled CRLF. The search resumes 4
  // characters past each hit, so one blank line counts once.
  for (size_t at = help.find("\r\n\r\n", 2); at != std::string::npos; at = help.find("\r\n\r\n", at + 4)) ++empty_lines;
  EXPECT_EQ(empty_lines, 6u);
}

TEST(LayoutChoicesTest, DropDownTextsShowAndReadBack) {
  struct Case {
    int32_t field;
    std::string_view text;
    int32_t value;
  } reads[] = {
      {16, "3", 0},          {9, "3", 3},          {9, "1.弹性布局器", 1}, {16, "3.从下往上", 3},
      {35, "1.换行", 1},     {20, "12.x", 12},     {10, " -45px", -45},    {32, "abc", 0},
      {18, "-2.", -2},       {34, "1e3", 1},       {17, "", 0},
  };
  // The leading integer is read, skipping leading spaces and ignoring what follows: " -45px" gives
  // -45, "12.x" gives 12, "1e3" gives 1, "abc" and "" give 0. The field matters too: field 16
  // reads "3" as 0 but field 9 reads it as 3.
  for (const auto& c : reads) EXPECT_EQ(LayoutFieldValue(c.field, c.text), c.value) << c.field << " " << c.text;

  struct Shown {
    int32_t field;
    int32_t value;
    std::string text;
  } shown[] = {{18, 7, "7.缩放填充"}, {19, 3, "3.保留"}, {16, 9, "9"}, {9, 1, "1.弹性布局器"},
               {10, -5, "-5"},       {35, 0, "0.不换行"}};
  // Fields with titled choices show number, dot and title; field 16's value 9 and field 10's -5
  // show as bare numbers.
  for (const auto& c : shown) EXPECT_EQ(LayoutFieldText(c.field, c.value), c.text) << c.field;
  EXPECT_EQ(ComboValueTitle(2, kWebContentModes), "2.网页源码");  // the first item that carries it
}

}  // namespace
}  // namespace lumo::editors
