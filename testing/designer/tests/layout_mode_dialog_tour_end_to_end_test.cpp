// The real-input tour of the position-mode dialog ("布局编辑器", LayoutModeDialog), which the
// parameter panel opens for a "布局模式" row: the element-list sample's chosen item clicked for
// real in the item tree, the picker button of its row 2 clicked for real, then each position box
// of the dialog and its "确定" and "取消" clicked for real. The effect is the word the row shows
// once the dialog has closed. (Its system caption's close box is drawn by a window manager, which
// the test display has none of: no real click reaches it.)
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/abi/control_properties.h"
#include "forms/item_list_editor_window.h"
#include "forms/layout_mode_dialog.h"
#include "forms/layout_position_boxes.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/tour_run.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr int32_t kElementListType = 17;
constexpr int kLayoutModeRow = 2;   // the element-list sample's chosen item: its "布局模式" row
constexpr int kTreeSelection = 16;  // the tree list's selected item
const std::string kItemWindow = std::to_string(forms::kItemListEditorIds.window);
const std::string kItemTree = std::to_string(forms::kItemListEditorIds.item_tree);
const std::string kDialog = std::to_string(forms::LayoutModeDialogIds::kWindow);
const std::string kOk = std::to_string(forms::LayoutModeDialogIds::kOkButton);
const std::string kCancel = std::to_string(forms::LayoutModeDialogIds::kCancelButton);

const ItemWindowSample& Sample() {
  return *std::find_if(std::begin(kItemWindowSamples), std::end(kItemWindowSamples),
                       [](const ItemWindowSample& s) { return s.edit_type == kElementListType; });
}

// The item-list window on the element-list sample, its chosen item's layout-mode row shown and the
// row's picker button clicked for real: the dialog is open. The row's edit in `field`.
bool OpenDialog(TourRun& run, std::optional<RowField>& field) {
  const int item = Sample().chosen_item;
  std::optional<RowButton> button;
  return run.started() && run.Until([&] { return run.Get(kItemWindow, kItemTree, kTreeSelection).has_value(); }) &&
         run.ClickPart(kItemWindow, kItemTree, item) &&
         run.Until([&] { return run.Get(kItemWindow, kItemTree, kTreeSelection) == std::to_string(item); }) &&
         run.Until([&] {
           return (field = FindRowField(run.client(), kLayoutModeRow)).has_value() &&
                  (button = FindRowButton(run.client(), kLayoutModeRow)).has_value();
         }) &&
         run.Click(button->window, button->control) && run.Until([&] { return run.Shows(kDialog, kOk); });
}

bool Ticked(TourRun& run, std::string_view box) {
  return run.Get(kDialog, std::string(box), props::ChoiceboxEx::kTicked) == "1";
}

// The word the ticked boxes stand for.
int32_t WordOfTicks(TourRun& run) {
  int32_t word = 0;
  for (const forms::PositionBox& box : forms::kPositionBoxes) {
    if (Ticked(run, box.name)) word |= box.bit;
  }
  return word;
}

enum class Ending { kOk, kCancel };

struct DialogCase {
  const char* name;
  int row;  // the boxes of this row (forms::PositionBox::row) are clicked in turn; -1 none
  Ending ending;
};

const DialogCase kDialogCases[] = {
    {"LeftRowThenOk", 0, Ending::kOk},        {"TopRowThenOk", 1, Ending::kOk},
    {"WidthRowThenOk", 2, Ending::kOk},       {"HeightRowThenOk", 3, Ending::kOk},
    {"CustomBoxThenOk", 4, Ending::kOk},      {"OkWithoutAChange", -1, Ending::kOk},
    {"LeftRowThenCancel", 0, Ending::kCancel}, {"HeightRowThenCancel", 3, Ending::kCancel},
};

class LayoutModeDialogTour : public ::testing::TestWithParam<DialogCase> {};

// Each box of the row clicked for real turns its tick over; "确定" then gives the row the word of
// the ticked boxes, "取消" leaves the row's word as it was.
TEST_P(LayoutModeDialogTour, TheBoxesAndTheWayOutSetTheRowsWord) {
  const DialogCase& c = GetParam();
  TourRun run(kElementListType, golden::Hex(Sample().sample));
  std::optional<RowField> field;
  ASSERT_TRUE(OpenDialog(run, field)) << "the dialog did not open";
  const std::optional<std::string> before = run.Get(field->window, field->control, field->text_property);
  ASSERT_TRUE(before);
  ASSERT_EQ(std::to_string(WordOfTicks(run)), *before) << "the dialog opens on the row's word";
  for (const forms::PositionBox& box : forms::kPositionBoxes) {
    if (box.row != c.row) continue;
    SCOPED_TRACE(std::string(box.name));
    const bool was = Ticked(run, box.name);
    ASSERT_TRUE(run.Click(kDialog, std::string(box.name)));
    EXPECT_TRUE(run.Until([&] { return Ticked(run, box.name) != was; }));
  }
  const int32_t ticked = WordOfTicks(run);
  ASSERT_TRUE(run.Click(kDialog, c.ending == Ending::kOk ? kOk : kCancel));
  ASSERT_TRUE(run.Until([&] { return !run.Shows(kDialog, kOk); })) << "the dialog stayed open";
  const std::string expected = c.ending == Ending::kOk ? std::to_string(ticked) : *before;
  EXPECT_TRUE(run.Until([&] { return run.Get(field->window, field->control, field->text_property) == expected; }))
      << "the row shows " << run.Get(field->window, field->control, field->text_property).value_or("nothing");
}

INSTANTIATE_TEST_SUITE_P(Dialog, LayoutModeDialogTour, ::testing::ValuesIn(kDialogCases),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumo::designer
