// The sample values of the item-list windows' end-to-end runs and the bytes of the one change
// those runs make through the window (select an item, type into one of its rows, "新增"), computed
// here by the editor alone.
#include <gtest/gtest.h>

#include <string>

#include "itemdata/tests/hex.h"
#include "itemdata/type_catalog.h"
#include "itemdata/tests/item_editor_fixtures.h"
#include "testing/designer/samples/item_window_samples.h"

namespace lumo::itemdata::test {
namespace {

using ::lumo::golden::ToHex;
using ::lumo::designer::kItemWindowSamples;

void Act(ItemDataEditor& e, int32_t item, int32_t button_index) {
  e.ChooseTreeItem(item);
  e.RunToolbarButton(button_index);
}

// An item under the first group, two under the second, and for a super list a column and rows.
Bytes MakeSample(int32_t edit_type) {
  ItemDataEditor e = EditorFor(edit_type);
  e.LoadItemData({});
  Act(e, 0, 0);
  const int32_t groups = e.Tree.NextSibling(0);
  if (groups > 0) {
    Act(e, groups, 0);
    Act(e, groups, 0);
    if (edit_type == 16) {
      const int32_t rows = e.Tree.NextSibling(e.Tree.NextSibling(0));
      Act(e, rows, 0);
      Act(e, rows, 0);
    }
  }
  return e.CommitItemData().value();
}

TEST(ItemWindowStepsTest, SamplesAreMadeByThePackerAndTheChangeGivesTheGoldenBytes) {
  for (const auto& s : kItemWindowSamples) {
    SCOPED_TRACE(s.edit_type);
    testing_hooks::ResetRotatingCounters();
    const Bytes sample = MakeSample(s.edit_type);
    EXPECT_EQ(ToHex(sample), ToHex(Hex(s.sample)));
    // No change: the commit gives the loaded bytes back.
    ItemDataEditor unchanged = EditorFor(s.edit_type);
    unchanged.LoadItemData(sample);
    EXPECT_EQ(ToHex(unchanged.CommitItemData().value()), ToHex(sample));
    // The change as a program just started makes it: chart items draw palette colours.
    ItemDataEditor e = EditorFor(s.edit_type);
    testing_hooks::ResetRotatingCounters();
    e.LoadItemData(sample);
    e.ChooseTreeItem(s.chosen_item);
    // What the panel reads back from the typed row: the leading number of its text.
    ASSERT_GE(s.typed_row, 1);
    ASSERT_LE(static_cast<size_t>(s.typed_row), e.Rows.size());
    ParamRow& typed = e.Rows[static_cast<size_t>(s.typed_row - 1)];
    EXPECT_TRUE(typed.kind == "整数" || typed.kind == "颜色" || typed.kind == "不可编辑待选数值型") << typed.kind;
    const Bytes before = typed.value;
    typed.value = Int32Bytes(std::stoi(std::string(s.typed_text)));
    EXPECT_NE(typed.value, before) << "the typed text changes the row";
    e.RunToolbarButton(0);
    EXPECT_EQ(ToHex(e.CommitItemData().value()), ToHex(Hex(s.changed)));
  }
}

}  // namespace
}  // namespace lumo::itemdata::test
