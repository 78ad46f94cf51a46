// The real-input tour of the skin editor and its nested twin: every button of their command
// toolbars clicked for real at the place the channel gives for it, the kind chooser answered by
// real clicks, and the keys of the element icons pressed for real after a real click on an icon.
// Each case is checked by its effect, mostly in the skin the host gets back; the channel only
// finds, reads and waits.
//
// Contents:
//   helpers: skins, the windows' controls, the kind chooser
//   SkinCommandTour: the skin editor's ten command buttons
//   NestedSkinCommandTour: the nested skin editor's nine, opened by Enter on a dialog skin's element
//   SkinLibraryToolbarTour: the skin library's toolbar (library_tour.h)
//   IconKeyTour: the element icons' keys
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/clipboard_data.h"
#include "forms/control_gallery_window.h"
#include "forms/material_editor_window.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "platform/framework/services.h"
#include "skin/element_list.h"
#include "skin/skin_info.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/library_tour.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/screenshot_step.h"
#include "testing/designer/real_input.h"
#include "testing/designer/tour_commands.h"
#include "testing/designer/tour_run.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr int32_t kSkinType = 3;
constexpr auto& kIds = forms::kSkinEditorIds;
constexpr auto& kNestedIds = forms::kNestedSkinEditorIds;
const std::string kWindow = std::to_string(kIds.window);
const std::string kIcons = std::to_string(kIds.icon_list);
const std::string kCommandBar = std::to_string(kIds.command_bar);
const std::string kNestedWindow = std::to_string(kNestedIds.window);
const std::string kNestedIcons = std::to_string(kNestedIds.icon_list);
const std::string kNestedBar = std::to_string(kNestedIds.command_bar);
const std::string kChooser = std::to_string(forms::kSkinKindChooserIds.window);
const std::string kKinds = std::to_string(forms::kSkinKindChooserIds.kind_list);
const std::string kChooserOk = std::to_string(forms::kSkinKindChooserIds.confirm_button);
const std::string kMaterialWindow = std::to_string(forms::MaterialEditorIds::kWindow);
const std::string kMaterialBar = std::to_string(forms::MaterialEditorIds::kCommandBar);
constexpr int kIconSelection = 16;  // the icon list's selected item
constexpr int kMaterialCancel = 11;
enum Command { kSave, kChoose, kCopy, kPaste, kPreview, kNewSkin, kChangeKind, kPlaceholder, kOk, kCancel };
// The nested editor has no preview switch: its buttons from "新建皮肤" on stand one place earlier.
enum NestedCommand { kNestedNewSkin = 4, kNestedChangeKind, kNestedPlaceholder, kNestedOk, kNestedCancel };

const std::vector<uint8_t> kButtonSkin = ButtonSkinSample();
const std::vector<uint8_t> kDialogSkin = EmptyDialogSkinSample();

// Skins and element lists are read and packed with the engine module beside the test.
void BindEngine() {
  static const bool bound = (testing::BindEngineModuleBesideProgram(), true);
  (void)bound;
}

skin::SkinInfo SkinOf(const std::vector<uint8_t>& bytes) {
  BindEngine();
  skin::SkinInfo skin;
  EXPECT_TRUE(skin.LoadSkinInfo(bytes));
  return skin;
}

// The element list a clipboard text of type "json" holds.
std::vector<skin::ElementRecord> ClipboardElements(const std::string& text) {
  BindEngine();
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(TypedClipboardBytes(text, "json"), pictures, records, 0, {});
  return records;
}

// A clipboard text of type "json" holding one drawn rectangle element per count.
std::string RectanglesOnClipboard(int count) {
  BindEngine();
  skin::ElementRecord rectangle{};
  rectangle[0] = 2;
  rectangle[3] = static_cast<int32_t>(0xFF336699);
  const skin::ByteBlock list =
      skin::PackElementList(std::vector<skin::ByteBlock>(count), std::vector<skin::ElementRecord>(count, rectangle), 0);
  return ClipboardDataText("json", list, "");
}

int Selected(TourRun& run, const std::string& window = kWindow, const std::string& icons = kIcons) {
  const std::optional<std::string> selected = run.Get(window, icons, kIconSelection);
  return selected ? std::stoi(*selected) : -2;
}

int IconCount(TourRun& run, const std::string& window, const std::string& icons) {
  if (!run.client().Sync(kEndToEndWaitMs)) return -1;
  int count = 0;
  while (AnsweredOk(run.client().Request({"has", window, icons, std::to_string(count)}))) ++count;
  return count;
}

// The editor has loaded its skin: its first icon is selected.
bool Loaded(TourRun& run, const std::string& window = kWindow, const std::string& icons = kIcons) {
  return run.started() && run.Until([&] { return Selected(run, window, icons) == 0; });
}

// The edit ended with `status`; the data file's bytes.
std::optional<std::vector<uint8_t>> Ended(TourRun& run, WPARAM status) {
  const auto result = run.Result();
  if (!result) {
    ADD_FAILURE() << "the host was not told the edit ended";
    return std::nullopt;
  }
  EXPECT_EQ(result->first.wparam, status);
  return result->second;
}

void ConfirmGives(TourRun& run, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
  EXPECT_EQ(golden::ToHex(Ended(run, 1).value_or(std::vector<uint8_t>{})), golden::ToHex(bytes));
}

void CancelLeaves(TourRun& run, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kCancel));
  EXPECT_EQ(golden::ToHex(Ended(run, 0).value_or(std::vector<uint8_t>{})), golden::ToHex(bytes));
}

// The kind chooser open over an editor: the kind `kind` clicked (its icon's title starts with the
// kind's number), then its "确认".
void ChooseKind(TourRun& run, int32_t kind) {
  ASSERT_TRUE(run.Until([&] { return run.Shows(kChooser, kKinds); })) << "the kind chooser did not open";
  const std::string prefix = std::to_string(kind) + ".";
  int icon = 0;
  for (;; ++icon) {
    const auto title = run.client().Request({"title", kChooser, kKinds, std::to_string(icon)});
    ASSERT_TRUE(AnsweredOk(title) && title->size() >= 2) << "no kind " << kind << " offered";
    if ((*title)[1].starts_with(prefix)) break;
  }
  ASSERT_TRUE(run.ClickPart(kChooser, kKinds, icon));
  ASSERT_TRUE(run.Until([&] { return Selected(run, kChooser, kKinds) == icon; }));
  ASSERT_TRUE(run.Click(kChooser, kChooserOk));
  ASSERT_TRUE(run.Until([&] { return !run.Shows(kChooser, kKinds); }));
}

// ---- the skin editor's command toolbar -------------------------------------------------------

std::vector<TourCommandCase> SkinCommandCases() {
  const std::string dialog_on_clipboard = ClipboardDataText("SkinEx", kDialogSkin, "");
  return {
      {"SaveToFile", kSave, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         EXPECT_TRUE(run.Until([&] { return framework::ReadFileBytes(around.file()) == kButtonSkin; }));
         CancelLeaves(run, kButtonSkin);
       },
       true},
      {"ChooseFromFile", kChoose, kDialogSkin, "",
       [](TourRun& run, CommandSurroundings&) {
         EXPECT_TRUE(run.Until([&] { return IconCount(run, kWindow, kIcons) == 24; }));
         ConfirmGives(run, kDialogSkin);
       },
       true},
      {"Copy", kCopy, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         const std::string copied = ClipboardDataText("SkinEx", kButtonSkin, "");
         EXPECT_EQ(around.clipboard().WaitForText(copied, kEndToEndWaitMs), copied);
         CancelLeaves(run, kButtonSkin);
       }},
      {"Paste", kPaste, {}, dialog_on_clipboard, [](TourRun& run, CommandSurroundings&) { ConfirmGives(run, kDialogSkin); }},
      {"NewSkin", kNewSkin, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         ChooseKind(run, 700);
         EXPECT_TRUE(run.Until([&] { return IconCount(run, kWindow, kIcons) == 24; }));
         // A new skin is shown, not made the value: "取消" hands back the value as it came.
         CancelLeaves(run, kButtonSkin);
       }},
      {"ChangeKind", kChangeKind, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         ChooseKind(run, 1000);
         ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
         const auto data = Ended(run, 1);
         ASSERT_TRUE(data);
         const skin::SkinInfo changed = SkinOf(*data);
         EXPECT_EQ(changed.GetSkinKind(), 1000);
         EXPECT_EQ(changed.GetElementValues(3)[0], 2) << "the elements stay";
       }},
      {"Ok", kOk, {}, "", [](TourRun& run, CommandSurroundings&) { EXPECT_EQ(Ended(run, 1), kButtonSkin); }},
      {"Cancel", kCancel, {}, "", [](TourRun& run, CommandSurroundings&) { EXPECT_EQ(Ended(run, 0), kButtonSkin); }},
  };
}

class SkinCommandTour : public ::testing::TestWithParam<TourCommandCase> {};

// Each command button clicked for real on the button skin: the file dialogs answer from a script,
// the clipboard holds the dialog skin where a case pastes it, the kind chooser is answered by real
// clicks; "确定" and "取消" end the edit, clicked for real too.
TEST_P(SkinCommandTour, TheButtonDoesWhatItSays) {
  RunTourCommandCase(GetParam(), kSkinType, kButtonSkin, [](TourRun& run) { ASSERT_TRUE(Loaded(run)); }, kWindow,
                     kCommandBar);
}

INSTANTIATE_TEST_SUITE_P(SkinEditor, SkinCommandTour, ::testing::ValuesIn(SkinCommandCases()), &TourCaseName);

// "关闭预览" on a copy of the program whose settings show the preview: the button then reads
// "开启预览" and the gallery is closed; clicked again, it reads "关闭预览" and the gallery is back.
TEST(SkinPreviewSwitchTour, TheSwitchClosesAndOpensTheGallery) {
  const std::string folder = ProgramCopyWithSettings("lumo_tour_preview_", "[编辑器配置]\r\n皮肤编辑预览=开\r\n");
  ASSERT_FALSE(folder.empty());
  TourRun run(kSkinType, kButtonSkin, folder + "LumoAttributeEditor_lumo.exe");
  ASSERT_TRUE(Loaded(run));
  const std::string gallery = std::to_string(forms::ControlGalleryIds::kWindow);
  const auto title = [&] {
    const auto answer = run.client().Request({"title", kWindow, kCommandBar, std::to_string(kPreview)});
    return AnsweredOk(answer) && answer->size() >= 2 ? (*answer)[1] : std::string();
  };
  const auto gallery_open = [&] { return run.Get(gallery, "0", 5).has_value(); };
  ASSERT_TRUE(run.Until(gallery_open));
  for (const auto& [shown, open] : {std::pair{"开启预览", false}, std::pair{"关闭预览", true}}) {
    SCOPED_TRACE(shown);
    ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kPreview));
    EXPECT_TRUE(run.Until([&] { return title() == shown; })) << title();
    EXPECT_TRUE(run.Until([&] { return gallery_open() == open; }));
  }
  CancelLeaves(run, kButtonSkin);
}

// ---- the nested skin editor's command toolbar ------------------------------------------------

// The skin the outer editor's "确定" hands back holds in element 1: the nested editor's result.
skin::SkinInfo NestedResult(TourRun& run) {
  const auto data = Ended(run, 1);
  if (!data) return {};
  const skin::SkinInfo outer = SkinOf(*data);
  skin::ElementRecord record{};
  skin::ByteBlock picture;
  outer.GetElement(1, record, picture, false, false);
  if (picture.empty()) return {};
  EXPECT_EQ(record[0], 0) << "element 1 holds the nested skin's bytes";
  return SkinOf(picture);
}

// The nested editor closed by its button `button`, then the outer editor's "确定" clicked.
skin::SkinInfo CloseNestedThenConfirm(TourRun& run, int button) {
  EXPECT_TRUE(run.ClickPart(kNestedWindow, kNestedBar, button));
  EXPECT_TRUE(run.Until([&] { return !run.Shows(kNestedWindow, kNestedIcons); }));
  EXPECT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
  return NestedResult(run);
}

std::vector<TourCommandCase> NestedCommandCases() {
  return {
      {"SaveToFile", kSave, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         EXPECT_TRUE(run.Until([&] { return !framework::ReadFileBytes(around.file()).value_or(skin::ByteBlock{}).empty(); }));
         EXPECT_EQ(SkinOf(*framework::ReadFileBytes(around.file())).GetSkinKind(), 0);
         CloseNestedThenConfirm(run, kNestedCancel);
       },
       true},
      {"ChooseFromFile", kChoose, kButtonSkin, "",
       [](TourRun& run, CommandSurroundings&) {
         EXPECT_EQ(CloseNestedThenConfirm(run, kNestedOk).PackSkinInfo(), kButtonSkin);
       },
       true},
      {"Copy", kCopy, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         const std::optional<std::string> copied = around.clipboard().NextText(kEndToEndWaitMs);
         ASSERT_TRUE(copied);
         EXPECT_EQ(SkinOf(TypedClipboardBytes(*copied, "SkinEx")).GetSkinKind(), 0);
         CloseNestedThenConfirm(run, kNestedCancel);
       }},
      {"Paste", kPaste, {}, ClipboardDataText("SkinEx", kButtonSkin, ""),
       [](TourRun& run, CommandSurroundings&) {
         EXPECT_EQ(CloseNestedThenConfirm(run, kNestedOk).PackSkinInfo(), kButtonSkin);
       }},
      {"NewSkin", kNestedNewSkin, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         ChooseKind(run, 1600);
         EXPECT_EQ(CloseNestedThenConfirm(run, kNestedOk).GetSkinKind(), 1600);
       }},
      {"ChangeKind", kNestedChangeKind, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         ChooseKind(run, 1600);
         EXPECT_EQ(CloseNestedThenConfirm(run, kNestedOk).GetSkinKind(), 1600);
       }},
      {"Ok", kNestedOk, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         EXPECT_TRUE(run.Until([&] { return !run.Shows(kNestedWindow, kNestedIcons); }));
         ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
         EXPECT_EQ(NestedResult(run).GetSkinKind(), 0);
       }},
      {"Cancel", kNestedCancel, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         EXPECT_TRUE(run.Until([&] { return !run.Shows(kNestedWindow, kNestedIcons); }));
         ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
         const auto data = Ended(run, 1);
         ASSERT_TRUE(data);
         skin::ElementRecord record{};
         skin::ByteBlock picture;
         SkinOf(*data).GetElement(1, record, picture, false, false);
         EXPECT_TRUE(picture.empty()) << "the element keeps its empty skin";
       }},
  };
}

class NestedSkinCommandTour : public ::testing::TestWithParam<TourCommandCase> {};

// The dialog skin's element 1 (a window skin) clicked for real, Enter pressed for real: the nested
// editor opens on its empty skin. Then each of its command buttons clicked for real.
TEST_P(NestedSkinCommandTour, TheButtonDoesWhatItSays) {
  const auto open_nested = [](TourRun& run) {
    ASSERT_TRUE(Loaded(run));
    ASSERT_TRUE(run.ClickPart(kWindow, kIcons, 0));
    ASSERT_TRUE(run.Keys({VK_RETURN}));
    ASSERT_TRUE(run.Until([&] { return run.Shows(kNestedWindow, kNestedIcons); })) << "the nested editor did not open";
  };
  RunTourCommandCase(GetParam(), kSkinType, kDialogSkin, open_nested, kNestedWindow, kNestedBar);
}

INSTANTIATE_TEST_SUITE_P(NestedSkinEditor, NestedSkinCommandTour, ::testing::ValuesIn(NestedCommandCases()),
                         &TourCaseName);

// "占位" does nothing and is not shown in either editor: it takes no room, so no click reaches it.
TEST(SkinCommandTourHidden, ThePlaceholderIsNotShown) {
  TourRun run(kSkinType, kDialogSkin);
  ASSERT_TRUE(Loaded(run));
  EXPECT_TRUE(run.PartHidden(kWindow, kCommandBar, kPlaceholder));
  ASSERT_TRUE(run.ClickPart(kWindow, kIcons, 0));
  ASSERT_TRUE(run.Keys({VK_RETURN}));
  ASSERT_TRUE(run.Until([&] { return run.Shows(kNestedWindow, kNestedIcons); })) << "the nested editor did not open";
  EXPECT_TRUE(run.PartHidden(kNestedWindow, kNestedBar, kNestedPlaceholder));
  CloseNestedThenConfirm(run, kNestedCancel);
}

class SkinLibraryToolbarTour : public ::testing::TestWithParam<LibraryCase> {};

// Each button of the skin library's toolbar clicked for real (library_tour.h), in the skin
// library folder; "取消" then hands back the skin as it came.
TEST_P(SkinLibraryToolbarTour, TheButtonChangesTheLibrary) {
  const LibraryWindow window{kSkinType,
                             kButtonSkin,
                             [](TourRun& run) { ASSERT_TRUE(Loaded(run)); },
                             [](TourRun& run) { CancelLeaves(run, kButtonSkin); },
                             kWindow,
                             std::to_string(kIds.library_tree),
                             std::to_string(kIds.library_bar),
                             "skinList",
                             ".SkinEx"};
  RunLibraryCase(window, GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(SkinEditor, SkinLibraryToolbarTour, ::testing::ValuesIn(kLibraryCases), &LibraryCaseName);

// ---- the element icons' keys -----------------------------------------------------------------

struct IconKeyCase {
  const char* name;
  bool dialog;             // the dialog skin's 24 icons, else the button skin's 4
  int icon;                // clicked for real first
  WORD held;               // Ctrl, Shift or 0
  WORD key;
  std::string clipboard;   // the clipboard's text at the start
  std::function<void(TourRun&, ClipboardWatch&)> check;
};

// The icon selected after the key; "取消" then ends the edit.
std::function<void(TourRun&, ClipboardWatch&)> Selects(int icon) {
  return [icon](TourRun& run, ClipboardWatch&) {
    EXPECT_TRUE(run.Until([&] { return Selected(run) == icon; })) << "selected " << Selected(run);
    CancelLeaves(run, kDialogSkin);
  };
}

// The button skin with element `element` emptied, as "清除" leaves it.
std::vector<uint8_t> ButtonSkinCleared(int element) {
  std::vector<uint8_t> cleared = kButtonSkin;
  const size_t record = kButtonSkinRecordsAt + 60 * static_cast<size_t>(element - 1);
  PutSkinInt(cleared, record, -1);
  for (size_t field = 1; field < 15; ++field) PutSkinInt(cleared, record + 4 * field, 0);
  return cleared;
}

// The copy-count box answered with "复制4帧": the clipboard then holds elements 1 to 4.
void CopiesFour(TourRun& run, ClipboardWatch& clipboard) {
  ASSERT_EQ(WaitForBoxes(run.client()).size(), 1u) << "the copy-count box did not open";
  ASSERT_TRUE(run.client().AnswerMessageBox("复制4帧"));
  const std::optional<std::string> copied = clipboard.NextText(kEndToEndWaitMs);
  ASSERT_TRUE(copied);
  EXPECT_EQ(ClipboardElements(*copied).size(), 4u);
  CancelLeaves(run, kButtonSkin);
}

// Two rectangles pasted from element 3 on: elements 3 and 4 become rectangles.
void PastesTwo(TourRun& run, ClipboardWatch&) {
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
  const auto data = Ended(run, 1);
  ASSERT_TRUE(data);
  const skin::SkinInfo pasted = SkinOf(*data);
  EXPECT_EQ(pasted.GetElementValues(3)[0], 2);
  EXPECT_EQ(pasted.GetElementValues(4)[0], 2);
  EXPECT_EQ(pasted.GetElementValues(4)[3], static_cast<int32_t>(0xFF336699));
}

std::vector<IconKeyCase> IconKeyCases() {
  const std::string two_rectangles = RectanglesOnClipboard(2);
  return {
      {"RightSelectsTheNext", true, 0, 0, VK_RIGHT, "", Selects(1)},
      {"DownSelectsTheRowBelow", true, 0, 0, VK_DOWN, "", Selects(4)},
      {"LeftSelectsTheOneBefore", true, 5, 0, VK_LEFT, "", Selects(4)},
      {"UpSelectsTheRowAbove", true, 5, 0, VK_UP, "", Selects(1)},
      {"UpOnTheFirstRowSelectsTheFirst", true, 2, 0, VK_UP, "", Selects(0)},
      {"EnterEditsTheElement", false, 0, 0, VK_RETURN, "",
       [](TourRun& run, ClipboardWatch&) {
         ASSERT_TRUE(run.Until([&] { return run.Shows(kMaterialWindow, kMaterialBar); })) << "no material editor";
         ASSERT_TRUE(run.ClickPart(kMaterialWindow, kMaterialBar, kMaterialCancel));
         EXPECT_TRUE(run.Until([&] { return !run.Shows(kMaterialWindow, kMaterialBar); }));
         CancelLeaves(run, kButtonSkin);
       }},
      {"DeleteClears", false, 1, 0, VK_DELETE, "",
       [](TourRun& run, ClipboardWatch&) { ConfirmGives(run, ButtonSkinCleared(2)); }},
      {"CtrlCCopies", false, 2, VK_CONTROL, 'C', "",
       [](TourRun& run, ClipboardWatch& clipboard) {
         const std::optional<std::string> copied = clipboard.NextText(kEndToEndWaitMs);
         ASSERT_TRUE(copied);
         const auto elements = ClipboardElements(*copied);
         ASSERT_EQ(elements.size(), 1u);
         EXPECT_EQ(elements[0][0], 2) << "element 3, the rectangle";
         CancelLeaves(run, kButtonSkin);
       }},
      {"CtrlXCopiesThenClears", false, 2, VK_CONTROL, 'X', "",
       [](TourRun& run, ClipboardWatch& clipboard) {
         const std::optional<std::string> copied = clipboard.NextText(kEndToEndWaitMs);
         ASSERT_TRUE(copied);
         EXPECT_EQ(ClipboardElements(*copied).size(), 1u);
         ConfirmGives(run, ButtonSkinCleared(3));
       }},
      {"CtrlVPastesOne", false, 2, VK_CONTROL, 'V', two_rectangles,
       [](TourRun& run, ClipboardWatch&) {
         ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kOk));
         const auto data = Ended(run, 1);
         ASSERT_TRUE(data);
         EXPECT_EQ(SkinOf(*data).GetElementValues(4)[0], SkinOf(kButtonSkin).GetElementValues(4)[0])
             << "only element 3 is pasted";
       }},
      {"CtrlQCopiesN", false, 0, VK_CONTROL, 'Q', "", &CopiesFour},
      {"ShiftCCopiesN", false, 0, VK_SHIFT, 'C', "", &CopiesFour},
      {"ShiftQCopiesN", false, 0, VK_SHIFT, 'Q', "", &CopiesFour},
      {"CtrlWPastesN", false, 2, VK_CONTROL, 'W', two_rectangles, &PastesTwo},
      {"ShiftVPastesN", false, 2, VK_SHIFT, 'V', two_rectangles, &PastesTwo},
      {"ShiftWPastesN", false, 2, VK_SHIFT, 'W', two_rectangles, &PastesTwo},
  };
}

class IconKeyTour : public ::testing::TestWithParam<IconKeyCase> {};

// An icon clicked for real, then the key pressed for real (with Ctrl or Shift held for real).
TEST_P(IconKeyTour, TheKeyActsOnTheClickedIcon) {
  const IconKeyCase& c = GetParam();
  if (!c.clipboard.empty()) {
    ASSERT_TRUE(framework::SetClipboardText(c.clipboard));
  }
  ClipboardWatch clipboard;
  TourRun run(kSkinType, c.dialog ? kDialogSkin : kButtonSkin);
  ASSERT_TRUE(Loaded(run));
  ASSERT_TRUE(run.ClickPart(kWindow, kIcons, c.icon));
  ASSERT_TRUE(run.Until([&] { return Selected(run) == c.icon; })) << "selected " << Selected(run);
  ASSERT_TRUE(run.Keys({c.key}, c.held));
  c.check(run, clipboard);
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops on the dialog skin's 24 icons
// after a real click on icon 5 (where the thumbnails' test box lies under the list), for
// tools/screenshots.sh. File mode: the editor is a window of its own on the screen.
TEST(IconKeyTourScreenshot, ScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(StartFileModeEdit(host, path, kDialogSkin));
  framework::AutomationClient client = Connect(host.process_id());
  const auto selected = [&] { return client.GetProperty(0, "图标列表框EX1", kIconSelection); };
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return selected() == "0"; }, kEndToEndWaitMs));
  ASSERT_TRUE(ClickControlPart(client, host.process_id(), kWindow, kIcons, 5));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return selected() == "5"; }, kEndToEndWaitMs));
  ASSERT_TRUE(MovePointerTo({0, GetSystemMetrics(SM_CYSCREEN) - 1}));
  ASSERT_TRUE(ShootStep(client, host.process_id(), "skin-editor-icon-clicked"));
  ASSERT_TRUE(PressCommand(client, kCancel));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  framework::DeleteFileAt(path);
}

INSTANTIATE_TEST_SUITE_P(SkinEditor, IconKeyTour, ::testing::ValuesIn(IconKeyCases()),
                         [](const ::testing::TestParamInfo<IconKeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumo::designer
