/*
 * Tests the shared toolbar routines on an in-memory toolbar. The tests cover style bits as the OR
 * of the selected buttons' data, one render mode chosen across two toolbars, and shown values
 * selecting their buttons.
 */
#include "editors/common/toolbar_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumo::editors {
namespace {

// Keeps item data and selection in vectors. at() throws on a bad index, so a routine that steps
// past Count fails the test.
class FakeToolbar : public ToolbarButtons {
 public:
  explicit FakeToolbar(std::vector<int32_t> data) : data_(std::move(data)), selected_(data_.size(), false) {}
  int32_t Count() const override { return static_cast<int32_t>(data_.size()); }
  int32_t Data(int32_t index) const override { return data_.at(static_cast<size_t>(index)); }
  bool Selected(int32_t index) const override { return selected_.at(static_cast<size_t>(index)); }
  void SetSelected(int32_t index, bool selected) override { selected_.at(static_cast<size_t>(index)) = selected; }
  void Toggle(int32_t index) { SetSelected(index, !Selected(index)); }
  // Renders the selection as one character per button, x for selected and . for not, so expected
  // states fit in a short string.
  std::string Marks() const {
    std::string marks;
    for (bool s : selected_) marks += s ? 'x' : '.';
    return marks;
  }

 private:
  std::vector<int32_t> data_;
  std::vector<bool> selected_;
};

// Each style button carries one bit: 1, 2, 4 and 8.
FakeToolbar StyleBar() { return FakeToolbar({1, 2, 4, 8}); }
// The render modes are split over two toolbars, 0 to 4 and then 5 to 10, so each mode value sits
// on exactly one button.
FakeToolbar RenderBarA() { return FakeToolbar({0, 1, 2, 3, 4}); }
FakeToolbar RenderBarB() { return FakeToolbar({5, 6, 7, 8, 9, 10}); }

TEST(ToolbarButtonsTest, StyleBitsFollowTheSelectedButtons) {
  struct Case {
    std::vector<int32_t> clicks;
    int32_t bits;
  };
  // Clicks toggle, so a repeated click clears its button. For example, {2, 1, 2} leaves only
  // button 1 for bits 2, and {0, 3} gives 1 | 8 = 9.
  const Case cases[] = {
      {{}, 0}, {{0}, 1}, {{0, 0}, 0}, {{0, 3}, 9}, {{0, 1, 2, 3}, 15}, {{2, 1, 2}, 2},
  };
  for (const auto& c : cases) {
    FakeToolbar bar = StyleBar();
    for (int32_t click : c.clicks) bar.Toggle(click);
    EXPECT_EQ(FontStyleBits(bar), c.bits) << ::testing::PrintToString(c.clicks);
  }
}

TEST(ToolbarButtonsTest, OneRenderButtonAcrossBothToolbars) {
  // A click on one toolbar checks that button and clears the other toolbar, as the windows do.
  struct Case {
    int32_t toolbar;  // 0 the first, 1 the second
    int32_t index;
    int32_t mode;
    std::string first, second;
  };
  const Case cases[] = {
      {1, 2, 7, ".....", "..x..."},  // "描边"
      {0, 0, 0, "x....", "......"},
      {0, 4, 4, "....x", "......"},
      {1, 5, 10, ".....", ".....x"},
  };
  for (const auto& c : cases) {
    FakeToolbar a = RenderBarA();
    FakeToolbar b = RenderBarB();
    // Showing mode 0 first selects button 0 of the first bar, so each case also proves that the
    // click clears it.
    SelectButtonByValue(a, b, 0);  // "系统默认" shown
    // Passing -1 to the bar that was not clicked clears every button there, which is how a click
    // on one bar clears the other.
    CheckButtonByIndex(a, c.toolbar == 0 ? c.index : -1);
    CheckButtonByIndex(b, c.toolbar == 1 ? c.index : -1);
    EXPECT_EQ(a.Marks(), c.first);
    EXPECT_EQ(b.Marks(), c.second);
    // The mode read back is the clicked button's data; for example, index 2 of the second bar
    // holds 7.
    EXPECT_EQ(FirstCheckedButtonValue(a, b), c.mode);
  }
}

TEST(ToolbarButtonsTest, ShownValuesSelectTheirButtons) {
  struct Case {
    int32_t bits;
    std::string marks;
  };
  // Bits -1 has every bit set, so all four buttons select. 16 shares no bit, so all clear,
  // including button 1 that was preset.
  for (const Case& c : {Case{0, "...."}, Case{5, "x.x."}, Case{9, "x..x"}, Case{-1, "xxxx"}, Case{16, "...."}}) {
    FakeToolbar bar = FakeToolbar({1, 2, 4, 8});
    bar.SetSelected(1, true);
    SelectButtonsByBits(bar, c.bits);
    EXPECT_EQ(bar.Marks(), c.marks) << c.bits;
  }
  struct ModeCase {
    int32_t mode;
    std::string first, second;
    int32_t read;
  };
  // Modes 11 and -1 match no button, so both bars end cleared and read back as 0, the same value
  // an unselected pair gives.
  const ModeCase modes[] = {
      {3, "...x.", "......", 3}, {8, ".....", "...x..", 8}, {11, ".....", "......", 0}, {-1, ".....", "......", 0}};
  for (const auto& c : modes) {
    FakeToolbar a = RenderBarA();
    FakeToolbar b = RenderBarB();
    a.SetSelected(0, true);
    b.SetSelected(0, true);
    SelectButtonByValue(a, b, c.mode);
    EXPECT_EQ(a.Marks(), c.first) << c.mode;
    EXPECT_EQ(b.Marks(), c.second) << c.mode;
    EXPECT_EQ(FirstCheckedButtonValue(a, b), c.read) << c.mode;
  }
}

TEST(ToolbarButtonsTest, FirstSelectedOfTheFirstToolbarWins) {
  FakeToolbar a = RenderBarA();
  FakeToolbar b = RenderBarB();
  a.SetSelected(3, true);
  a.SetSelected(1, true);
  b.SetSelected(0, true);
  // The first argument's bar wins, and within a bar the lowest index wins: index 1 (data 1) comes
  // before index 3. Swapping the bars gives the other bar's button 0, data 5.
  EXPECT_EQ(FirstCheckedButtonValue(a, b), 1);
  EXPECT_EQ(FirstCheckedButtonValue(b, a), 5);
}

}  // namespace
}  // namespace lumo::editors
