// The real-input tour of the item-list window ("项目编辑"), which edits lists, trees, menus, tabs and
// toolbar buttons: every button of its three toolbars clicked for real at the place the channel
// gives for it, and the keys of its key map pressed for real in a parameter row clicked for real.
// Each case is checked by its effect; the channel only finds, reads and waits.
//
// Contents:
//   helpers: the samples, the tree read through the channel, the window's controls
//   ItemToolbarTour: the item toolbar's six buttons on an item of each edit type
//   CommandBarTour: the command toolbar's nine buttons
//   LibraryToolbarTour: the library tree's six buttons (library_tour.h)
//   ItemKeyTour: the key map, Ctrl held, in a clicked row
//   TreeAgreementTour: a press that slips off its item; keys in a row; typing after a click
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/clipboard_data.h"
#include "forms/item_list_editor_window.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/library_tour.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/tour_commands.h"
#include "testing/designer/tour_run.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr auto& kIds = forms::kItemListEditorIds;
const std::string kWindow = std::to_string(kIds.window);
const std::string kItemTree = std::to_string(kIds.item_tree);
const std::string kItemBar = std::to_string(kIds.item_toolbar);
const std::string kCommandBar = std::to_string(kIds.command_bar);
const std::string kLibraryTree = std::to_string(kIds.library_tree);
const std::string kLibraryBar = std::to_string(kIds.library_toolbar);
constexpr int kTreeSelection = 16;  // the tree list's selected item
enum Command { kSave, kChoose, kCopy, kPaste, kFavourite, kCopyCode, kPlaceholder, kOk, kCancel };
enum ItemButton { kAdd, kInsertBefore, kInsertAfter, kDelete, kMoveUp, kMoveDown };

constexpr int32_t kListType = 9;
std::vector<uint8_t> Sample(int32_t edit_type) { return golden::Hex(ItemWindowSampleOf(edit_type).sample); }
std::vector<uint8_t> Changed(int32_t edit_type) { return golden::Hex(ItemWindowSampleOf(edit_type).changed); }

// The titles of a tree list's items, once what was sent before has run.
std::vector<std::string> TreeTitles(TourRun& run, const std::string& tree) {
  std::vector<std::string> titles;
  if (!run.client().Sync(kEndToEndWaitMs)) return titles;
  for (;;) {
    const auto answer = run.client().Request({"title", kWindow, tree, std::to_string(titles.size())});
    if (!AnsweredOk(answer) || answer->size() < 2) return titles;
    titles.push_back((*answer)[1]);
  }
}

int TreeCount(TourRun& run, const std::string& tree) { return static_cast<int>(TreeTitles(run, tree).size()); }

// The tree's items, numbered, for a failure's message.
std::string Described(const std::vector<std::string>& titles) {
  std::string text;
  for (size_t i = 0; i < titles.size(); ++i) text += " " + std::to_string(i) + ":" + titles[i];
  return text;
}

int Selected(TourRun& run) {
  const std::optional<std::string> selected = run.Get(kWindow, kItemTree, kTreeSelection);
  return selected ? std::stoi(*selected) : -2;
}

// The window is there once its item tree shows the item the load selects.
bool WindowReady(TourRun& run) {
  return run.started() && run.Until([&] { return Selected(run) >= 0; });
}

// The edit ended with `status` and the data file holding `bytes`.
void ExpectResult(TourRun& run, WPARAM status, const std::vector<uint8_t>& bytes) {
  const auto result = run.Result();
  ASSERT_TRUE(result.has_value()) << "the host was not told the edit ended";
  EXPECT_EQ(result->first.wparam, status);
  EXPECT_EQ(golden::ToHex(result->second), golden::ToHex(bytes));
}

std::string TypeName(int32_t edit_type) {
  switch (edit_type) {
    case 6: return "Tabs";
    case 7: return "ToolbarButtons";
    case 9: return "List";
    case 19: return "Tree";
    case 27: return "Menu";
    default: return "Type" + std::to_string(edit_type);
  }
}

// ---- the item toolbar ------------------------------------------------------------------------

class ItemToolbarTour : public ::testing::TestWithParam<int32_t> {};

// The sample's item clicked in the tree, then each button of the item toolbar clicked: "新增"
// adds an item and selects it, "上移" selects the one before it (their records changed places),
// "下移" the one after again, "前插" puts a new item in its place, "后插" one after it, "删除"
// takes one away. "取消" at the end leaves the value as it came.
TEST_P(ItemToolbarTour, EachButtonActsOnTheClickedItem) {
  const int32_t edit_type = GetParam();
  TourRun run(edit_type, Sample(edit_type));
  ASSERT_TRUE(WindowReady(run));
  const int chosen = ItemWindowSampleOf(edit_type).chosen_item;
  ASSERT_TRUE(run.ClickPart(kWindow, kItemTree, chosen));
  ASSERT_TRUE(run.Until([&] { return Selected(run) == chosen; })) << "selected " << Selected(run);

  struct Step {
    const char* name;
    ItemButton button;
    std::function<bool(int count_before, int count, int selected_before, int selected)> effect;
  };
  const Step steps[] = {
      {"新增", kAdd, [](int c0, int c, int, int) { return c > c0; }},
      {"上移", kMoveUp, [](int c0, int c, int s0, int s) { return c == c0 && s >= 0 && s < s0; }},
      {"下移", kMoveDown, [](int c0, int c, int s0, int s) { return c == c0 && s > s0; }},
      {"前插", kInsertBefore, [](int c0, int c, int s0, int s) { return c > c0 && s == s0; }},
      {"后插", kInsertAfter, [](int c0, int c, int s0, int s) { return c > c0 && s > s0; }},
      {"删除", kDelete, [](int c0, int c, int, int) { return c < c0; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const int count = TreeCount(run, kItemTree), selected = Selected(run);
    ASSERT_TRUE(run.ClickPart(kWindow, kItemBar, step.button));
    EXPECT_TRUE(run.Until([&] { return step.effect(count, TreeCount(run, kItemTree), selected, Selected(run)); }))
        << "items " << count << " -> " << TreeCount(run, kItemTree) << ", selected " << selected << " -> "
        << Selected(run) << "; the tree:" << Described(TreeTitles(run, kItemTree));
  }
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kCancel));
  ExpectResult(run, 0, Sample(edit_type));
}

INSTANTIATE_TEST_SUITE_P(ItemWindows, ItemToolbarTour, ::testing::Values(9, 19, 27, 6, 7),
                         [](const ::testing::TestParamInfo<int32_t>& info) { return TypeName(info.param); });

// ---- the command toolbar ---------------------------------------------------------------------

const std::string kListClipboardName = "ListDataEx";

// "确定" clicked for real; the host gets `bytes` as the confirmed value.
void ConfirmGives(TourRun& run, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
  ExpectResult(run, 1, bytes);
}

void CancelLeaves(TourRun& run) {
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kCancel));
  ExpectResult(run, 0, Sample(kListType));
}

std::vector<TourCommandCase> CommandCases() {
  const std::string changed_on_clipboard = ClipboardDataText(kListClipboardName, Changed(kListType), "");
  return {
      {"SaveToFile", kSave, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         EXPECT_TRUE(run.Until([&] { return framework::ReadFileBytes(around.file()) == Sample(kListType); }));
         CancelLeaves(run);
       },
       true},
      {"ChooseFromFile", kChoose, Changed(kListType), "",
       [](TourRun& run, CommandSurroundings&) { ConfirmGives(run, Changed(kListType)); }, true},
      {"Copy", kCopy, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         const std::string copied = ClipboardDataText(kListClipboardName, Sample(kListType), "");
         EXPECT_EQ(around.clipboard().WaitForText(copied, kEndToEndWaitMs), copied);
         CancelLeaves(run);
       }},
      {"Paste", kPaste, {}, changed_on_clipboard,
       [](TourRun& run, CommandSurroundings&) { ConfirmGives(run, Changed(kListType)); }},
      {"Ok", kOk, {}, "", [](TourRun& run, CommandSurroundings&) { ExpectResult(run, 1, Sample(kListType)); }},
      {"Cancel", kCancel, {}, "", [](TourRun& run, CommandSurroundings&) { ExpectResult(run, 0, Sample(kListType)); }},
  };
}

class CommandBarTour : public ::testing::TestWithParam<TourCommandCase> {};

// Each command button the window shows clicked for real on the list sample. The file dialogs
// answer from a script (the chosen file holds the changed list; the saved file is read back);
// "粘贴" finds the changed list on the clipboard and "复制" leaves the sample there; "确定" and
// "取消" end the edit.
TEST_P(CommandBarTour, TheButtonDoesWhatItSays) {
  RunTourCommandCase(GetParam(), kListType, Sample(kListType), [](TourRun& run) { ASSERT_TRUE(WindowReady(run)); },
                     kWindow, kCommandBar);
}

INSTANTIATE_TEST_SUITE_P(ItemWindow, CommandBarTour, ::testing::ValuesIn(CommandCases()), &TourCaseName);

// "收藏配置", "复制命令代码" and "占位" do nothing and are not shown: they take no room, so no click
// can reach them.
TEST(CommandBarTourHidden, ButtonsThatDoNothingAreNotShown) {
  TourRun run(kListType, Sample(kListType));
  ASSERT_TRUE(WindowReady(run));
  for (const Command hidden : {kFavourite, kCopyCode, kPlaceholder}) {
    EXPECT_TRUE(run.PartHidden(kWindow, kCommandBar, hidden)) << hidden;
  }
  EXPECT_TRUE(ControlPartScreenRect(run.client(), kWindow, kCommandBar, kOk).has_value());
  CancelLeaves(run);
}

// ---- the library toolbar ---------------------------------------------------------------------

class LibraryToolbarTour : public ::testing::TestWithParam<LibraryCase> {};

// Each button of the library tree's toolbar clicked for real (library_tour.h), in the list's
// library folder; "取消" then leaves the value as it came.
TEST_P(LibraryToolbarTour, TheButtonChangesTheLibrary) {
  const LibraryWindow window{kListType,
                             Sample(kListType),
                             [](TourRun& run) { ASSERT_TRUE(WindowReady(run)); },
                             [](TourRun& run) { CancelLeaves(run); },
                             kWindow,
                             kLibraryTree,
                             kLibraryBar,
                             "ListDataEx",
                             ".ListDataEx"};
  RunLibraryCase(window, GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(ItemWindow, LibraryToolbarTour, ::testing::ValuesIn(kLibraryCases), &LibraryCaseName);

// ---- the key map -----------------------------------------------------------------------------

// What a key of the item editor's key map does to the tree.
enum class TreeEffect { kOneMore, kOneLess, kSelects };

struct ItemKeyCase {
  const char* name;
  WORD key;  // pressed with Ctrl held
  int item;  // the item whose row is clicked: the sample's chosen item when -1
  TreeEffect effect;
  int selects = -1;  // the item selected afterwards, for kSelects
};

// The list sample's two items are tree items 3 and 7, its one element attribute item 1.
constexpr ItemKeyCase kItemKeyCases[] = {
    {"CtrlEnterInsertsBefore", VK_RETURN, -1, TreeEffect::kOneMore},
    {"CtrlPlusInsertsAfter", VK_ADD, -1, TreeEffect::kOneMore},
    {"CtrlDeleteDeletes", VK_DELETE, -1, TreeEffect::kOneLess},
    {"CtrlMinusDeletes", VK_SUBTRACT, -1, TreeEffect::kOneLess},
    {"CtrlDashDeletes", VK_OEM_MINUS, -1, TreeEffect::kOneLess},
    {"CtrlUpSelectsThePreviousSibling", VK_UP, 7, TreeEffect::kSelects, 3},
    {"CtrlDownSelectsTheNextSibling", VK_DOWN, 3, TreeEffect::kSelects, 7},
    {"CtrlUpOnTheFirstSiblingStays", VK_UP, 3, TreeEffect::kSelects, 3},
};

class ItemKeyTour : public ::testing::TestWithParam<ItemKeyCase> {};

// The item clicked for real in the tree, its first row clicked for real, then Ctrl and the key
// pressed for real; the tree shows the key's effect, and "取消" leaves the value as it came.
TEST_P(ItemKeyTour, TheKeyActsFromAClickedRow) {
  const ItemKeyCase& c = GetParam();
  TourRun run(kListType, Sample(kListType));
  ASSERT_TRUE(WindowReady(run));
  const int item = c.item >= 0 ? c.item : ItemWindowSampleOf(kListType).chosen_item;
  ASSERT_TRUE(run.ClickPart(kWindow, kItemTree, item));
  ASSERT_TRUE(run.Until([&] { return Selected(run) == item; }));
  std::optional<RowField> row;
  ASSERT_TRUE(run.Until([&] { return (row = FindRowField(run.client(), 1)).has_value(); }))
      << "the tree:" << Described(TreeTitles(run, kItemTree));
  const int before = TreeCount(run, kItemTree);
  ASSERT_GT(before, 0);
  SCOPED_TRACE("the tree:" + Described(TreeTitles(run, kItemTree)));
  ASSERT_TRUE(run.Click(row->window, row->control));
  ASSERT_TRUE(run.Until([&] { return HasFocus(run.client(), row->window, row->control); }));
  ASSERT_TRUE(run.Keys({c.key}, VK_CONTROL));
  switch (c.effect) {
    case TreeEffect::kOneMore: EXPECT_TRUE(run.Until([&] { return TreeCount(run, kItemTree) > before; })); break;
    case TreeEffect::kOneLess: EXPECT_TRUE(run.Until([&] { return TreeCount(run, kItemTree) < before; })); break;
    case TreeEffect::kSelects:
      EXPECT_TRUE(run.Until([&] { return Selected(run) == c.selects; })) << "selected " << Selected(run);
      EXPECT_EQ(TreeCount(run, kItemTree), before);
      break;
  }
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kCancel));
  ExpectResult(run, 0, Sample(kListType));
}

INSTANTIATE_TEST_SUITE_P(KeyMap, ItemKeyTour, ::testing::ValuesIn(kItemKeyCases),
                         [](const ::testing::TestParamInfo<ItemKeyCase>& info) { return std::string(info.param.name); });

// ---- the tree, the rows and the keyboard agree ------------------------------------------------

// The left button pressed for real on `from` and let go over `to`, as a hand slips.
[[nodiscard]] bool PressAndSlip(POINT from, POINT to) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (!MovePointerTo(from)) return false;
  input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  if (SendInput(1, &input, sizeof(input)) != 1) return false;
  if (!MovePointerTo(to)) return false;
  input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  return SendInput(1, &input, sizeof(input)) == 1;
}

// The list sample's item 0 (tree item 3) clicked, then the mouse pressed on item 1 (tree item 7)
// and let go over tree item 5: the highlight stays on the item the rows show, and "删除" deletes
// that item (tree items 3 to 6), not the one the press slipped from.
TEST(TreeAgreementTour, APressThatSlipsOffMovesNothingAndDeleteTakesTheShownItem) {
  TourRun run(kListType, Sample(kListType));
  ASSERT_TRUE(WindowReady(run));
  ASSERT_TRUE(run.ClickPart(kWindow, kItemTree, 3));
  ASSERT_TRUE(run.Until([&] { return Selected(run) == 3; }));
  const std::vector<std::string> before = TreeTitles(run, kItemTree);
  ASSERT_GE(before.size(), 8u) << Described(before);
  const std::optional<RECT> pressed = ControlPartScreenRect(run.client(), kWindow, kItemTree, 7);
  const std::optional<RECT> released = ControlPartScreenRect(run.client(), kWindow, kItemTree, 5);
  ASSERT_TRUE(pressed && released);
  ASSERT_TRUE(PressAndSlip(Middle(*pressed), Middle(*released)));
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  EXPECT_EQ(Selected(run), 3) << "the highlight moved to an item the rows do not show";
  ASSERT_TRUE(run.ClickPart(kWindow, kItemBar, kDelete));
  // Titles lead with their place among their siblings, which a deletion renumbers.
  const auto unnumbered = [](std::vector<std::string> titles) {
    for (std::string& title : titles) title.erase(0, title.find('.') + 1);
    return titles;
  };
  std::vector<std::string> expected(before.begin(), before.begin() + 3);
  expected.insert(expected.end(), before.begin() + 7, before.end());
  EXPECT_TRUE(run.Until([&] { return unnumbered(TreeTitles(run, kItemTree)) == unnumbered(expected); }))
      << "the tree:" << Described(TreeTitles(run, kItemTree)) << "; expected:" << Described(expected);
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kCancel));
  ExpectResult(run, 0, Sample(kListType));
}

// The control the system's keyboard focus is in, as the channel names it.
std::string KeysAreWith(TourRun& run) {
  std::string named;
  for (const std::string& field : run.client().Request({"focus"}).value_or(std::vector<std::string>{}))
    named += field + " ";
  return named;
}

// The field of row 1 holds the keyboard; its text then.
std::optional<std::string> FocusedRowText(TourRun& run) {
  std::optional<RowField> row;
  if (!run.Until([&] { return (row = FindRowField(run.client(), 1)).has_value(); })) return std::nullopt;
  if (!run.Until([&] { return HasFocus(run.client(), row->window, row->control); })) {
    const auto focus = run.client().Request({"focus"});
    std::string named;
    for (const std::string& field : focus.value_or(std::vector<std::string>{})) named += field + " ";
    ADD_FAILURE() << "the keys are with " << named << "not with row 1 (" << row->window << " " << row->control << ")";
    return std::nullopt;
  }
  return run.Get(row->window, row->control, row->text_property);
}

// Item 0's row 1 clicked for real, then four Ctrl keys in a row: each reaches the rows the panel
// rebuilt for the one before (the rebuild destroys the row that took the key, inside its key-down).
TEST(TreeAgreementTour, CtrlKeysInARowAllAct) {
  TourRun run(kListType, Sample(kListType));
  ASSERT_TRUE(WindowReady(run));
  ASSERT_TRUE(run.ClickPart(kWindow, kItemTree, 3));
  ASSERT_TRUE(run.Until([&] { return Selected(run) == 3; }));
  std::optional<RowField> row;
  ASSERT_TRUE(run.Until([&] { return (row = FindRowField(run.client(), 1)).has_value(); }));
  ASSERT_TRUE(run.Click(row->window, row->control));
  const int count = TreeCount(run, kItemTree);
  struct Step {
    const char* name;
    WORD key;
    std::function<bool()> effect;
  };
  const Step steps[] = {
      {"Ctrl+Down", VK_DOWN, [&] { return Selected(run) == 7; }},
      {"Ctrl+Up", VK_UP, [&] { return Selected(run) == 3; }},
      {"Ctrl+numpad plus", VK_ADD, [&] { return TreeCount(run, kItemTree) > count; }},
      {"Ctrl+Delete", VK_DELETE, [&] { return TreeCount(run, kItemTree) == count; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(run.Keys({step.key}, VK_CONTROL));
    EXPECT_TRUE(run.Until(step.effect)) << "the key did nothing: selected " << Selected(run) << ", items "
                                        << TreeCount(run, kItemTree) << "; the keys are with " << KeysAreWith(run);
  }
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kCancel));
  ExpectResult(run, 0, Sample(kListType));
}

// A click on an item, a click on "新增": the row the panel marks focused takes a typed digit
// (after the click the keys were with the tree; after "新增" with nothing, the row that had them
// rebuilt away).
TEST(TreeAgreementTour, ATypedDigitReachesTheFocusedRow) {
  TourRun run(kListType, Sample(kListType));
  ASSERT_TRUE(WindowReady(run));
  for (const bool add : {false, true}) {
    SCOPED_TRACE(add ? "after 新增" : "after a click on item 7");
    if (add) {
      ASSERT_TRUE(run.ClickPart(kWindow, kItemBar, kAdd));
    } else {
      ASSERT_TRUE(run.ClickPart(kWindow, kItemTree, 7));
      ASSERT_TRUE(run.Until([&] { return Selected(run) == 7; }));
    }
    const std::optional<std::string> before = FocusedRowText(run);
    ASSERT_TRUE(before);
    ASSERT_TRUE(run.Keys({'7'}));
    EXPECT_NE(FocusedRowText(run).value_or(*before).find('7'), std::string::npos)
        << "the row still reads \"" << *before << "\"";
  }
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kCancel));
  ExpectResult(run, 0, Sample(kListType));
}

}  // namespace
}  // namespace lumo::designer
