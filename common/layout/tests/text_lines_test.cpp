#include <gtest/gtest.h>

#include <vector>

#include "common/layout/text_lines.h"

namespace lumo {
namespace {

// The extents of n characters of 12 pixels each.
std::vector<int> Wide(int n) {
  std::vector<int> ends;
  for (int i = 1; i <= n; ++i) ends.push_back(12 * i);
  return ends;
}

TEST(TextLines, EachLineTakesWhatFitsAndAtLeastOneCharacter) {
  struct Case {
    int characters, width;
    std::vector<size_t> breaks;
  };
  const Case cases[] = {
      {0, 75, {0}},           // nothing: one empty line
      {6, 75, {6}},           // 72 pixels fit 75
      {7, 75, {6, 7}},        // the seventh goes down
      {9, 72, {6, 9}},        // exactly full
      {13, 75, {6, 12, 13}},  // three lines
      {3, 5, {1, 2, 3}},      // narrower than one character: one a line
  };
  for (const Case& c : cases) EXPECT_EQ(BreakTextLines(Wide(c.characters), c.width), c.breaks) << c.characters;
  // Characters of mixed widths: the line ends where the next would pass the width.
  const std::vector<int> mixed{12, 24, 30, 42, 54, 66, 72};
  EXPECT_EQ(BreakTextLines(mixed, 66), (std::vector<size_t>{6, 7}));
}

TEST(TextLines, ATwoLineTitleSplitsNearItsMiddle) {
  EXPECT_EQ(SplitTitleInTwo(Wide(8), 71), 4u);   // "编辑鼠标" / "指针素材", not 5 and 3
  EXPECT_EQ(SplitTitleInTwo(Wide(7), 71), 4u);   // the longer half first
  EXPECT_EQ(SplitTitleInTwo(Wide(5), 71), 0u);   // one line
  EXPECT_EQ(SplitTitleInTwo(Wide(13), 71), 0u);  // three lines
  EXPECT_EQ(SplitTitleInTwo({}, 71), 0u);
  // A narrow first half and a wide second: the middle split leaves the second too wide.
  const std::vector<int> lopsided{2, 4, 6, 8, 28, 48, 68, 88};
  EXPECT_EQ(SplitTitleInTwo(lopsided, 60), 6u);
}

}  // namespace
}  // namespace lumo
