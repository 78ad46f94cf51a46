// The skin editor's value slots under real input: a slot that holds a drawn element opened in its
// sub-editor (nested skin, font, cursor set, control buttons) and that editor cancelled leaves the
// element as it was; and edits that follow one another in one program each read their skin anew,
// so the second hands back none of the first skin's texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/skin_editor_window.h"
#include "skin/skin_info.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/tour_run.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr int32_t kSkinType = 3;
constexpr auto& kIds = forms::kSkinEditorIds;
const std::string kWindow = std::to_string(kIds.window);
const std::string kIcons = std::to_string(kIds.icon_list);
const std::string kCommandBar = std::to_string(kIds.command_bar);
constexpr int kIconSelection = 16;  // the icon list's selected item
constexpr int kOk = 8;

skin::SkinInfo SkinOf(const std::vector<uint8_t>& bytes) {
  static const bool bound = (testing::BindEngineModuleBesideProgram(), true);
  (void)bound;
  skin::SkinInfo skin;
  EXPECT_TRUE(skin.LoadSkinInfo(bytes));
  return skin;
}

// The editor has loaded its skin: its first icon is selected.
bool Loaded(TourRun& run) {
  return run.started() && run.Until([&] { return run.Get(kWindow, kIcons, kIconSelection) == "0"; });
}

// The index of the toolbar's button titled `title`; -1 when it has none.
int ButtonTitled(TourRun& run, const std::string& window, const std::string& bar, const std::string& title) {
  for (int i = 0;; ++i) {
    const auto answer = run.client().Request({"title", window, bar, std::to_string(i)});
    if (!AnsweredOk(answer) || answer->size() < 2) return -1;
    if ((*answer)[1] == title) return i;
  }
}

// A dialog-box skin (kind 700) whose value slots 1 to 4 hold drawn elements: packed kinds -2 to -5
// (rectangle, rounded rectangle, triangle, line), each with fields 1 to 14 = 1 to 14.
std::vector<uint8_t> DialogSkinWithDrawnSlots() {
  std::vector<uint8_t> bytes = EmptyDialogSkinSample();
  const size_t records_at = bytes.size() - 24 * 60;
  for (int element = 0; element < 4; ++element) {
    const size_t record = records_at + 60 * static_cast<size_t>(element);
    PutSkinInt(bytes, record, -2 - element);
    for (int field = 1; field < 15; ++field) PutSkinInt(bytes, record + 4 * static_cast<size_t>(field), field);
  }
  return bytes;
}

struct SubEditorCase {
  const char* name;
  int icon;  // the slot's icon: element icon + 1
  int32_t window;
  int32_t command_bar;
};

const SubEditorCase kSubEditorCases[] = {
    {"NestedSkin", 0, forms::kNestedSkinEditorIds.window, forms::kNestedSkinEditorIds.command_bar},
    {"Font", 1, forms::FontPropertyEditorIds::kWindow, forms::FontPropertyEditorIds::kCommandBar},
    {"CursorSet", 2, forms::kNestedItemEditorIds.window, forms::kNestedItemEditorIds.command_bar},
    {"ControlButtons", 3, forms::kNestedItemEditorIds.window, forms::kNestedItemEditorIds.command_bar},
};

class SkinSlotSubEditorTour : public ::testing::TestWithParam<SubEditorCase> {};

// The slot's icon clicked for real, Enter pressed for real: its sub-editor opens; its "取消"
// clicked for real, then the skin editor's "确定": the skin comes back as it was given, the drawn
// element in the slot with its kind and fields.
TEST_P(SkinSlotSubEditorTour, CancelLeavesTheDrawnElement) {
  const SubEditorCase& c = GetParam();
  const std::vector<uint8_t> skin = DialogSkinWithDrawnSlots();
  TourRun run(kSkinType, skin);
  ASSERT_TRUE(Loaded(run));
  ASSERT_TRUE(run.ClickPart(kWindow, kIcons, c.icon));
  ASSERT_TRUE(run.Until([&] { return run.Get(kWindow, kIcons, kIconSelection) == std::to_string(c.icon); }));
  ASSERT_TRUE(run.Keys({VK_RETURN}));
  const std::string window = std::to_string(c.window), bar = std::to_string(c.command_bar);
  ASSERT_TRUE(run.Until([&] { return run.Shows(window, bar); })) << "the sub-editor did not open";
  const int cancel = ButtonTitled(run, window, bar, "取消");
  ASSERT_GE(cancel, 0);
  ASSERT_TRUE(run.ClickPart(window, bar, cancel));
  ASSERT_TRUE(run.Until([&] { return !run.Shows(window, bar); }));
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
  const auto result = run.Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->first.wparam, 1u);
  EXPECT_EQ(golden::ToHex(result->second), golden::ToHex(skin));
}

INSTANTIATE_TEST_SUITE_P(SkinEditor, SkinSlotSubEditorTour, ::testing::ValuesIn(kSubEditorCases),
                         [](const ::testing::TestParamInfo<SubEditorCase>& info) { return std::string(info.param.name); });

// One program, two edits: the button skin (named "按钮" by "lumo") confirmed, then the kind code
// of a dialog-box skin alone (BC 02 00 00), confirmed unchanged. The second result is the
// dialog-box skin without a name or an author.
TEST(SkinEditsInOneProgram, TheSecondEditCarriesNoTextsOfTheFirst) {
  TourRun run(kSkinType, ButtonSkinSample());
  ASSERT_TRUE(Loaded(run));
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
  ASSERT_TRUE(run.Until([&] { return run.host().edits_done().size() == 1; }));
  EXPECT_EQ(run.host().ReadData(), ButtonSkinSample());

  ASSERT_TRUE(run.host().WriteData(golden::Hex("BC 02 00 00")));
  ASSERT_TRUE(StartHostModeEdit(run.host(), HostEditRequest(-kSkinType, run.host().window()), true));
  ASSERT_TRUE(Loaded(run));
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
  ASSERT_TRUE(run.Until([&] { return run.host().edits_done().size() == 2; }));
  EXPECT_EQ(run.host().edits_done()[1].wparam, 1u);
  const std::vector<uint8_t> data = run.host().ReadData();
  const skin::SkinInfo second = SkinOf(data);
  EXPECT_EQ(second.GetSkinKind(), 700);
  EXPECT_EQ(second.GetSkinName(), "");
  EXPECT_EQ(second.GetSkinAuthor(), "");
  EXPECT_EQ(golden::ToHex(data), golden::ToHex(EmptyDialogSkinSample()));
}

}  // namespace
}  // namespace lumo::designer
