// The real-input tour of the nested item-list window ("项目编辑" opened from inside another
// editor): a dialog skin's cursor-set element (icon 2, "窗口光标") clicked for real in the skin
// editor and Enter pressed for real open it; then each button its command toolbar shows is
// clicked for real. Each case is checked by its effect: the file, the clipboard, the window
// closing, and the skin the host gets after the skin editor's "确定" or "取消", clicked for real.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "dispatch/clipboard_data.h"
#include "forms/item_list_editor_window.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/services.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/tour_commands.h"
#include "testing/designer/tour_run.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr int32_t kSkinType = 3;
constexpr int kCursorSetIcon = 2;
const std::string kSkinWindow = std::to_string(forms::kSkinEditorIds.window);
const std::string kSkinIcons = std::to_string(forms::kSkinEditorIds.icon_list);
const std::string kSkinBar = std::to_string(forms::kSkinEditorIds.command_bar);
const std::string kWindow = std::to_string(forms::kNestedItemEditorIds.window);
const std::string kItemTree = std::to_string(forms::kNestedItemEditorIds.item_tree);
const std::string kCommandBar = std::to_string(forms::kNestedItemEditorIds.command_bar);
enum Command { kSave, kChoose, kCopy, kPaste, kFavourite, kCopyCode, kPlaceholder, kOk, kCancel };
enum SkinCommand { kSkinOk = 8, kSkinCancel = 9 };

const std::vector<uint8_t> kDialogSkin = EmptyDialogSkinSample();

// A cursor set in the form the window writes.
std::vector<uint8_t> CursorSet() { return golden::Hex(ItemWindowSampleOf(10).sample); }

void OpenNestedWindow(TourRun& run) {
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Until([&] { return run.Get(kSkinWindow, kSkinIcons, 16) == "0"; }));
  ASSERT_TRUE(run.ClickPart(kSkinWindow, kSkinIcons, kCursorSetIcon));
  ASSERT_TRUE(run.Keys({VK_RETURN}));
  ASSERT_TRUE(run.Until([&] { return run.Shows(kWindow, kItemTree); })) << "the nested window did not open";
}

// The nested window has closed; the skin editor's `button` clicked for real: the skin the host gets.
std::optional<std::vector<uint8_t>> SkinAfter(TourRun& run, SkinCommand button) {
  if (!run.Until([&] { return !run.Shows(kWindow, kItemTree); })) {
    ADD_FAILURE() << "the nested window stayed open";
    return std::nullopt;
  }
  if (!run.ClickPart(kSkinWindow, kSkinBar, button)) return std::nullopt;
  const auto result = run.Result();
  if (!result) return std::nullopt;
  EXPECT_EQ(result->first.wparam, button == kSkinOk ? 1u : 0u);
  return result->second;
}

// The nested window closed with `button`, the skin confirmed: the element's new value changed the skin.
void ClosedWithChange(TourRun& run, Command button) {
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, button));
  const auto skin = SkinAfter(run, kSkinOk);
  ASSERT_TRUE(skin);
  EXPECT_NE(*skin, kDialogSkin);
}

// The nested window closed with `button`, the skin editor cancelled: the host gets the skin as it came.
void ClosedThenCancelled(TourRun& run, Command button) {
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, button));
  EXPECT_EQ(SkinAfter(run, kSkinCancel), kDialogSkin);
}

std::vector<TourCommandCase> CommandCases() {
  return {
      {"SaveToFile", kSave, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         EXPECT_TRUE(run.Until([&] { return !framework::ReadFileBytes(around.file()).value_or(std::vector<uint8_t>{}).empty(); }));
         ClosedThenCancelled(run, kCancel);
       },
       true},
      {"ChooseFromFileThenOk", kChoose, CursorSet(), "", [](TourRun& run, CommandSurroundings&) { ClosedWithChange(run, kOk); },
       true},
      {"Copy", kCopy, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         EXPECT_TRUE(around.clipboard().WaitFor(
             [](const std::string& text) { return text.starts_with(R"({"LumoDataType":"CurEx")"); }, kEndToEndWaitMs));
         ClosedThenCancelled(run, kCancel);
       }},
      {"PasteThenOk", kPaste, {}, ClipboardDataText("CurEx", CursorSet(), ""),
       [](TourRun& run, CommandSurroundings&) { ClosedWithChange(run, kOk); }},
      {"Ok", kOk, {}, "", [](TourRun& run, CommandSurroundings&) { EXPECT_TRUE(SkinAfter(run, kSkinCancel)); }},
      {"Cancel", kCancel, {}, "",
       [](TourRun& run, CommandSurroundings&) { EXPECT_EQ(SkinAfter(run, kSkinOk), kDialogSkin); }},
  };
}

class NestedItemCommandTour : public ::testing::TestWithParam<TourCommandCase> {};

// Each command button the nested window shows clicked for real: the file dialogs answer from a
// script with the case's file, the clipboard holds the case's text.
TEST_P(NestedItemCommandTour, TheButtonDoesWhatItSays) {
  RunTourCommandCase(GetParam(), kSkinType, kDialogSkin, OpenNestedWindow, kWindow, kCommandBar);
}

INSTANTIATE_TEST_SUITE_P(NestedItemWindow, NestedItemCommandTour, ::testing::ValuesIn(CommandCases()), &TourCaseName);

// "收藏配置", "复制命令代码" and "占位" do nothing and are not shown: no click reaches them.
TEST(NestedItemCommandTourHidden, ButtonsThatDoNothingAreNotShown) {
  TourRun run(kSkinType, kDialogSkin);
  ASSERT_NO_FATAL_FAILURE(OpenNestedWindow(run));
  for (const Command hidden : {kFavourite, kCopyCode, kPlaceholder}) {
    EXPECT_TRUE(run.PartHidden(kWindow, kCommandBar, hidden)) << hidden;
  }
  ClosedThenCancelled(run, kCancel);
}

}  // namespace
}  // namespace lumo::designer
