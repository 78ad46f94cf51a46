/*
 * Checks the panel's pure layout and text helpers without opening any window. The helpers cover
 * the row geometry and scroll plan (from a row count, a viewport height and a bar width), the
 * child layouts inside a row, and the "row|column" tags that name each clone. They also cover the
 * drop-down plan, the data-length caption, and conversion between font text and font blob. Each
 * test feeds fixed inputs and compares the result with literal numbers, so a changed constant in
 * the layout header fails here first.
 */
#include "editors/params/param_panel_layout.h"

#include <gtest/gtest.h>

#include "common/text/text_convert.h"
#include "itemdata/font_description.h"

namespace lumo::editors {
namespace {

// Three rows in a 528-pixel viewport need 116 content pixels, so no bar shows. Row tops start at 5
// and step by 35, and the order value counts down by 5 from the first row.
TEST(PanelGeometry, ThreeRowsStackThirtyFiveApart) {
  const PanelGeometry g = PlanPanelGeometry(3, 528, 20);
  EXPECT_EQ(g.contentHeight, 116);
  EXPECT_FALSE(g.scrollShown);
  EXPECT_EQ(g.contentLayout.positionMode, 64);
  EXPECT_EQ(g.contentLayout.height, 116);
  EXPECT_EQ(g.contentLayout.width, 0);
  EXPECT_EQ((std::array{RowTop(1), RowTop(2), RowTop(3)}), (std::array{5, 40, 75}));
  EXPECT_EQ((std::array{RowOrder(1, 3), RowOrder(2, 3), RowOrder(3, 3)}), (std::array{115, 110, 105}));
}

// This is the boundary case: a viewport exactly as tall as the 116-pixel content hides the bar.
// One pixel less shows the bar with a maximum of 116 - 115 = 1, and the content width becomes -20,
// the bar width given.
TEST(PanelGeometry, ScrollBarShowsOnlyWhenTheRowsOverflow) {
  EXPECT_FALSE(PlanPanelGeometry(3, 116, 20).scrollShown);
  const PanelGeometry g = PlanPanelGeometry(3, 115, 20);
  EXPECT_TRUE(g.scrollShown);
  EXPECT_EQ(g.scrollMaximum, 1);
  EXPECT_EQ(g.contentLayout.width, -20);
}

// A focus row outside 1..rows, whether past the end (7 of 5) or 0, falls back to row 1. A row
// inside the range keeps its number, the last row included.
TEST(PanelGeometry, FocusFallsBackToTheFirstRow) {
  struct Case {
    int32_t focusRow, rows, expected;
  };
  for (const Case c : {Case{7, 5, 1}, Case{0, 5, 1}, Case{5, 5, 5}, Case{2, 3, 2}})
    EXPECT_EQ(FocusRowAfterBuild(c.focusRow, c.rows), c.expected) << c.focusRow << " of " << c.rows;
}

// A value control sits at left 81 and at the given top, 30 high. Its width is -84, the same
// negative form the content width takes (-20) when the bar shows. The packed record is always 164
// bytes.
TEST(PanelGeometry, ChildLayoutsOfARow) {
  const LayoutRecord value = ValueLayout(40);
  EXPECT_EQ((std::array{value.positionMode, value.left, value.top, value.width, value.height}),
            (std::array{64, 81, 40, -84, 30}));
  EXPECT_EQ(PickerLayout().positionMode, 266);
  EXPECT_EQ(PickerLayout().width, 75);
  EXPECT_EQ(SwatchLayout().positionMode, 2314);
  EXPECT_EQ(SwatchLayout().left, -75);
  EXPECT_EQ(PackLayoutRecord(value).size(), 164u);
}

// Reading a tag is lenient: an empty tag gives 0,0, and an unreadable row part gives row 0 while
// the column still reads. A tag with no bar gives column 0.
TEST(RowTags, WriteAndReadBack) {
  EXPECT_EQ(RowTag(12, 3), "12|3");
  struct Case {
    const char* tag;
    int32_t row, column;
  };
  for (const Case c : {Case{"12|3", 12, 3}, Case{"4|0", 4, 0}, Case{"", 0, 0}, Case{"x|2", 0, 2}, Case{"7", 7, 0}}) {
    const RowCell cell = ReadRowTag(c.tag);
    EXPECT_EQ(cell.row, c.row) << c.tag;
    EXPECT_EQ(cell.column, c.column) << c.tag;
  }
}

// Choices are "||"-separated entries, each led by its number. A matching value shows its entry and
// takes nothing. No match shows the first entry and hands back that entry's number (0, or -2) for
// the row to take. No entries show the placeholder and keep the value.
TEST(DropDownPlan, ShownEntryTakenValueAndListHeight) {
  struct Case {
    const char* choices;
    int32_t value;
    const char* shown;
    std::optional<int32_t> taken;
    int32_t listHeight;
  };
  const Case cases[] = {
      {"0.图片||1.文本", 1, "1.文本", std::nullopt, 75},
      {"0.图片||1.文本", 9, "0.图片", 0, 75},  // no match: the first entry, which the row takes
      {"-2.负||3.正", 7, "-2.负", -2, 75},
      {"", 5, "待选择", std::nullopt, 15},  // no entries: the value stays
  };
  for (const Case& c : cases) {
    const DropDownPlan plan = PlanDropDown(c.choices, c.value, 1080);
    EXPECT_EQ(plan.shown, c.shown) << c.choices;
    EXPECT_EQ(plan.takenValue, c.taken) << c.choices;
    EXPECT_EQ(plan.listHeight, c.listHeight) << c.choices;
  }
}

// Eleven entries: the cases fit 15 pixels plus 30 per entry, which gives 345 here. A 600-pixel
// screen caps that at a third, 200; at 1200 the cap is 400, so 345 stands.
TEST(DropDownPlan, ListHeightIsCappedAtAThirdOfTheScreen) {
  std::string choices;
  for (int i = 0; i < 11; ++i) choices += (i ? "||" : "") + std::to_string(i) + ".项";
  EXPECT_EQ(PlanDropDown(choices, 0, 600).listHeight, 200);
  EXPECT_EQ(PlanDropDown(choices, 0, 1200).listHeight, 345);
}

TEST(DataLength, WithAndWithoutColon) {
  EXPECT_EQ(DataLengthText(1234, false), "数据长度1234");
  EXPECT_EQ(DataLengthText(0, true), "数据长度:0");
}

// Font text is face,size,style,render mode,param1,param2. Missing parts become 0, a fractional
// size truncates (9.7 gives 9), and a seventh part (99) is dropped.
TEST(FontText, PartsBecomeAFontBlob) {
  itemdata::FontDescription font;
  const auto blob = FontTextToBlob("宋体,9");
  ASSERT_EQ(blob.size(), 84u);
  font.LoadFontBlob(blob);
  EXPECT_EQ(font.FaceName(), u"宋体");
  const itemdata::FontRecord& r = font.GetFontDescription();
  EXPECT_EQ((std::array{r.size, r.style, r.render_mode, r.render_param1, r.render_param2}),
            (std::array{9, 0, 0, 0, 0}));

  font.LoadFontBlob(FontTextToBlob("黑体,9.7,1,2,3,4,99"));
  const itemdata::FontRecord& s = font.GetFontDescription();
  EXPECT_EQ(font.FaceName(), u"黑体");
  EXPECT_EQ((std::array{s.size, s.style, s.render_mode, s.render_param1, s.render_param2}),
            (std::array{9, 1, 2, 3, 4}));
}

// Converting back always yields six parts, keeping negatives. A blob shorter than 84 bytes,
// whether 83 bytes or empty, shows an empty face and five zeros.
TEST(FontText, BlobShowsAsSixParts) {
  EXPECT_EQ(FontBlobToText(FontTextToBlob("宋体,9,1,-2,3,4")), "宋体,9,1,-2,3,4");
  EXPECT_EQ(FontBlobToText(std::vector<uint8_t>(83, 1)), ",0,0,0,0,0");
  EXPECT_EQ(FontBlobToText({}), ",0,0,0,0,0");
}

}  // namespace
}  // namespace lumo::editors
