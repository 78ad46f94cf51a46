/*
 * Checks ChoiceIndexOf against the two fixed choice tables: a value maps to the first item
 * carrying it, and a value no item carries falls back to item 0. It also checks that StoredBoxText
 * drops a box whose content starts with a zero unit and keeps any other content byte for byte.
 */
#include "editors/values/value_choices.h"

#include <gtest/gtest.h>

#include "editors/values/edit_box_text.h"

namespace lumo::editors {
namespace {

// A value shows as the first item that carries it, and is written back as that item's number.
TEST(ValueChoicesTest, ValueShowsAsTheFirstItemThatCarriesIt) {
  struct Case {
    std::span<const ValueChoice> choices;
    int32_t value;
    std::string_view title;
    int32_t written;
  } cases[] = {
      {kWebContentModes, 1, "1.文件路径", 1},       {kWebContentModes, 2, "2.网页源码", 2},
      {kWebContentModes, 7, "0.网页地址", 0},       {kWebContentModes, -1, "0.网页地址", 0},
      {kExtensionModes, 4, "4.网页扩展_源码及BaseUrl", 4}, {kExtensionModes, 9, "0.自绘扩展_组件", 0},
  };
  for (const auto& c : cases) {
    const ValueChoice& shown = c.choices[ChoiceIndexOf(c.choices, c.value)];
    EXPECT_EQ(shown.title, c.title) << c.value;
    EXPECT_EQ(shown.value, c.written) << c.value;
  }
}

TEST(ValueChoicesTest, EmptyBoxAddsNoBytes) {
  struct Case {
    std::vector<uint8_t> content;
    std::vector<uint8_t> stored;
  } cases[] = {
      {{}, {}},
      {{0, 0}, {}},
      {{0}, {}},
      {{0, 0, 'a', 0}, {}},
      {{'a', 0, 0, 0}, {'a', 0, 0, 0}},
      {{'a', 0}, {'a', 0}},
  };
  // An empty box, or a box whose first unit (or lone byte) is zero, stores nothing, even when
  // later units hold text. Other content keeps its terminator and any trailing zeros.
  for (const auto& c : cases) EXPECT_EQ(StoredBoxText(c.content), c.stored);
}

}  // namespace
}  // namespace lumo::editors
