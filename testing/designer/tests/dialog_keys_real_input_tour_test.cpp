// The dialog keys of the program's own dialogs and pickers, pressed for real through the system's
// input queue: Esc closes each as its "取消" does (the value stays); Enter presses the focused push
// button ("取消" cancels, "确定" confirms) and elsewhere takes the default button (a box of one
// line, a list, a check box, the colour board); Tab moves the focus, the arrows move the kind
// chooser's choice. Then two typing rules: Ctrl+A selects a box's text, so typing replaces it,
// and a number row refuses letters and shows what it stores. Each case is checked by its effect,
// read through the channel, which only finds, reads and waits. The engine's boxes a user meets in
// the program (the copy-count box, the folder-name box, the delete box) are rows of the same table,
// each of their buttons reached by Tab; the gallery's tour shows the others
// (gallery_real_input_end_to_end_test.cpp).
//
// Contents:
//   the dialogs and the engine's boxes, and how a user reaches them; DialogKeyTour: the table;
//   MultiLineTextTour: Enter and Ctrl+Tab in a text of many lines; TypingRulesTour
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "dispatch/clipboard_data.h"
#include "engine/abi/control_properties.h"
#include "forms/colour_picker_window.h"
#include "forms/extended_attribute_editor.h"
#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/layout_mode_dialog.h"
#include "forms/layout_position_boxes.h"
#include "forms/picture_property_editor.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/text_property_editor.h"
#include "forms/web_content_editor.h"
#include "platform/framework/services.h"
#include "skin/element_list.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/library_tour.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/screenshot_step.h"
#include "testing/designer/tour_run.h"
#include "testing/designer/value_window_run.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr int kEditText = props::EditboxEx::kContentCp936;
constexpr char kPickerTitle[] = "Lumo取色器";
constexpr char kGeneratorTitle[] = "图片文本生成";
const std::string kFontEditor = std::to_string(forms::FontPropertyEditorIds::kWindow);
const std::string kPictureEditor = std::to_string(forms::PicturePropertyEditorIds::kWindow);
const std::string kParameter2 = "渲染参数2编辑框EX3";

bool Until(const std::function<bool()>& condition) { return DesignerHost::PumpUntil(condition, kEndToEndWaitMs); }

// A row of the table: a dialog or box opened, the focus put on a control by real Tab presses
// (Shift+Tab when `back`), then `key` pressed for real; its effect read afterwards.
struct DialogKeyCase {
  const char* name;
  void (*run)(const DialogKeyCase& c);
  WORD key;
  // The control Tab puts the focus on before the key ("": where the case leaves it: the button
  // "透明", the box, the kind list, the ticked box, a box's typing field); in the engine's boxes,
  // the button's title.
  const char* focus;
  // What the value is after the key: a colour, the first bytes of the picture, the count of the
  // skin editor's icons ("same": as before), the row's layout word ("same", else the ticked one),
  // the count of elements copied ("none": the clipboard untouched), whether the folder is made
  // or the file deleted.
  const char* expected;
  bool back = false;
};

// The keys sent for real, each pressed and let go.
bool Press(std::initializer_list<WORD> keys) { return PressKeys(keys); }

// The name of the control that has the keyboard focus ("" for none).
std::string FocusedName(framework::AutomationClient& client) {
  const auto answer = client.Request({"focus"});
  return answer && answer->size() >= 4 ? (*answer)[3] : std::string();
}

// Tab (Shift+Tab when `back`) pressed for real until the focus is on the control of that name
// (none: nothing pressed).
bool TabTo(framework::AutomationClient& client, const std::string& name, bool back = false) {
  if (name.empty()) return true;
  for (int tabs = 0; tabs < 40; ++tabs) {
    if (!client.Sync(kEndToEndWaitMs)) return false;
    if (FocusedName(client) == name) return true;
    std::optional<KeyHeld> shift;
    if (back) shift.emplace(VK_SHIFT);
    if (!Press({VK_TAB})) return false;
  }
  ADD_FAILURE() << "Tab never reached " << name << "; the focus is on " << FocusedName(client);
  return false;
}

// ---- the colour picker, over the font editor whose parameter 2 reads -7958890 --------------

void ColourPickerCase(const DialogKeyCase& c) {
  const std::string focus = c.focus, expected = c.expected;
  ValueWindowRun run(4, SimSun12Bold(), "字体大小编辑框EX1");
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.ClickAndType(kFontEditor, kParameter2,
                               {VK_END, VK_BACK, VK_OEM_MINUS, '7', '9', '5', '8', '8', '9', '0'}));
  ASSERT_TRUE(run.Becomes(kFontEditor, kParameter2, kEditText, "-7958890"));
  ASSERT_TRUE(run.ClickPart(kFontEditor, "渲染参数2工具条EX5", 0));
  const std::string picker = run.WindowTitled(kPickerTitle);
  ASSERT_FALSE(picker.empty());
  // A change in the picker: "透明" makes the colour 0, which only "确定" hands back. The button
  // keeps the focus.
  ASSERT_TRUE(run.Click(picker, "图片按钮EX6"));
  ASSERT_TRUE(run.Becomes(picker, "标签EX1", props::LabelEx::kText, "Argb:0"));
  ASSERT_TRUE(TabTo(run.client(), focus, c.back));
  ASSERT_TRUE(Press({c.key}));
  ASSERT_TRUE(Until([&] { return !run.HasWindowTitled(kPickerTitle); })) << "the picker stayed open";
  EXPECT_TRUE(run.Becomes(kFontEditor, kParameter2, kEditText, expected))
      << run.Get(kFontEditor, kParameter2, kEditText).value_or("nothing");
}

// The picker opens with the focus on its colour board, marked; Tab goes on to the next control
// that takes the focus, Shift+Tab back.
TEST(DialogKeyTour, TabMovesTheColourPickersFocus) {
  ValueWindowRun run(4, SimSun12Bold(), "字体大小编辑框EX1");
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.ClickPart(kFontEditor, "渲染参数2工具条EX5", 0));
  const std::string picker = run.WindowTitled(kPickerTitle);
  ASSERT_FALSE(picker.empty());
  const std::string board = std::to_string(forms::ColourPickerIds::kBoard);
  const std::string favourite = std::to_string(forms::ColourPickerIds::kAddFavourite);
  EXPECT_TRUE(Until([&] { return HasFocus(run.client(), picker, board); }));
  ASSERT_TRUE(Press({VK_TAB}));
  EXPECT_TRUE(Until([&] { return HasFocus(run.client(), picker, favourite); }));
  {
    KeyHeld shift(VK_SHIFT);
    ASSERT_TRUE(shift.held());
    ASSERT_TRUE(Press({VK_TAB}));
    EXPECT_TRUE(Until([&] { return HasFocus(run.client(), picker, board); }));
  }
  ASSERT_TRUE(Press({VK_ESCAPE}));
  EXPECT_TRUE(Until([&] { return !run.HasWindowTitled(kPickerTitle); }));
}

// ---- the text-to-picture generator, over the picture editor on three bytes -------------------

std::vector<uint8_t> SomeBytes() { return {1, 2, 3}; }

struct GeneratorRun : ValueWindowRun {
  GeneratorRun() : ValueWindowRun(1, SomeBytes(), "图片框EX1") {
    if (started() && ClickPart(kPictureEditor, "辅助功能工具条EX7", 6)) window = WindowTitled(kGeneratorTitle);
  }
  // The picture box's first bytes, as hex.
  std::string Picture() {
    const std::vector<uint8_t> picture = golden::Hex(Get(kPictureEditor, "图片框EX1", props::PictureBoxEx::kPicture).value_or(""));
    return golden::ToHex({picture.data(), std::min<size_t>(picture.size(), 8)});
  }
  std::string window;
};

void GeneratorCase(const DialogKeyCase& c) {
  const std::string focus = c.focus, expected = c.expected;
  GeneratorRun run;
  ASSERT_FALSE(run.window.empty()) << "the generator did not open";
  ASSERT_TRUE(run.Click(run.window, "高度参数1编辑框EX4"));  // the focus in a box of one line
  ASSERT_TRUE(TabTo(run.client(), focus, c.back));
  ASSERT_TRUE(Press({c.key}));
  ASSERT_TRUE(Until([&] { return !run.HasWindowTitled(kGeneratorTitle); })) << "the generator stayed open";
  EXPECT_TRUE(Until([&] { return run.Picture() == expected; })) << run.Picture();
}

// ---- the kind chooser, over the skin editor on a button skin --------------------------------

constexpr auto& kSkinIds = forms::kSkinEditorIds;
const std::string kSkinWindow = std::to_string(kSkinIds.window);
const std::string kChooser = std::to_string(forms::kSkinKindChooserIds.window);
const std::string kKinds = std::to_string(forms::kSkinKindChooserIds.kind_list);
constexpr int kNewSkin = 5;         // the skin editor's command "新建皮肤"
constexpr int kListSelection = 16;  // an icon list's selected item

int IconCount(TourRun& run) {
  if (!run.client().Sync(kEndToEndWaitMs)) return -1;
  int count = 0;
  while (AnsweredOk(run.client().Request({"has", kSkinWindow, std::to_string(kSkinIds.icon_list), std::to_string(count)})))
    ++count;
  return count;
}

void KindChooserCase(const DialogKeyCase& c) {
  const std::string focus = c.focus, expected = c.expected;
  TourRun run(3, ButtonSkinSample());
  ASSERT_TRUE(run.started());
  const std::string icons = std::to_string(kSkinIds.icon_list);
  ASSERT_TRUE(run.Until([&] { return run.Get(kSkinWindow, icons, kListSelection) == "0"; }));
  const int before = IconCount(run);
  ASSERT_TRUE(run.ClickPart(kSkinWindow, std::to_string(kSkinIds.command_bar), kNewSkin));
  ASSERT_TRUE(run.Until([&] { return run.Shows(kChooser, kKinds); })) << "the kind chooser did not open";
  // The choice moves with the arrows, the focus on the list: on to the menu kind and back to the
  // dialog kind, the first.
  ASSERT_TRUE(run.Keys({VK_RIGHT}));
  EXPECT_TRUE(run.Until([&] { return run.Get(kChooser, kKinds, kListSelection) == "1"; }));
  ASSERT_TRUE(run.Keys({VK_LEFT}));
  EXPECT_TRUE(run.Until([&] { return run.Get(kChooser, kKinds, kListSelection) == "0"; }));
  ASSERT_TRUE(TabTo(run.client(), focus, c.back));
  ASSERT_TRUE(Press({c.key}));
  ASSERT_TRUE(run.Until([&] { return !run.Shows(kChooser, kKinds); })) << "the kind chooser stayed open";
  const std::string shown = expected == "same" ? std::to_string(before) : expected;
  EXPECT_TRUE(run.Until([&] { return std::to_string(IconCount(run)) == shown; })) << IconCount(run);
}

// ---- the position-mode dialog, over the element-list window's layout-mode row ---------------

constexpr int32_t kElementListType = 17;
constexpr int kLayoutModeRow = 2;
const std::string kItemWindow = std::to_string(forms::kItemListEditorIds.window);
const std::string kItemTree = std::to_string(forms::kItemListEditorIds.item_tree);
const std::string kDialog = std::to_string(forms::LayoutModeDialogIds::kWindow);
const std::string kDialogOk = std::to_string(forms::LayoutModeDialogIds::kOkButton);

const ItemWindowSample& SampleOf(int32_t edit_type) {
  return *std::find_if(std::begin(kItemWindowSamples), std::end(kItemWindowSamples),
                       [&](const ItemWindowSample& s) { return s.edit_type == edit_type; });
}

// The item window on `edit_type`'s sample, its chosen item clicked for real in the tree: the
// row's field, once the panel shows it.
std::optional<RowField> ShowChosenItemRow(TourRun& run, int32_t edit_type, int row) {
  const int item = SampleOf(edit_type).chosen_item;
  std::optional<RowField> field;
  const bool shown =
      run.started() && run.Until([&] { return run.Get(kItemWindow, kItemTree, kListSelection).has_value(); }) &&
      run.ClickPart(kItemWindow, kItemTree, item) &&
      run.Until([&] { return run.Get(kItemWindow, kItemTree, kListSelection) == std::to_string(item); }) &&
      run.Until([&] { return (field = FindRowField(run.client(), row)).has_value(); });
  return shown ? field : std::nullopt;
}

void LayoutModeCase(const DialogKeyCase& c) {
  const std::string focus = c.focus, expected = c.expected;
  TourRun run(kElementListType, golden::Hex(SampleOf(kElementListType).sample));
  const std::optional<RowField> field = ShowChosenItemRow(run, kElementListType, kLayoutModeRow);
  ASSERT_TRUE(field);
  std::optional<RowButton> button;
  ASSERT_TRUE(run.Until([&] { return (button = FindRowButton(run.client(), kLayoutModeRow)).has_value(); }));
  const std::optional<std::string> before = run.Get(field->window, field->control, field->text_property);
  ASSERT_TRUE(before);
  ASSERT_TRUE(run.Click(button->window, button->control));
  ASSERT_TRUE(run.Until([&] { return run.Shows(kDialog, kDialogOk); })) << "the dialog did not open";
  // The first box with a bit (the left row's "居中") clicked for real: its tick turns over and
  // it holds the focus.
  const forms::PositionBox& box =
      *std::find_if(std::begin(forms::kPositionBoxes), std::end(forms::kPositionBoxes), [](const forms::PositionBox& b) { return b.bit != 0; });
  const auto ticked = [&] { return run.Get(kDialog, std::string(box.name), props::ChoiceboxEx::kTicked) == "1"; };
  const bool was = ticked();
  ASSERT_TRUE(run.Click(kDialog, std::string(box.name)));
  ASSERT_TRUE(run.Until([&] { return ticked() != was; }));
  const int32_t word = (std::stoi(*before) & ~box.bit) | (was ? 0 : box.bit);
  ASSERT_TRUE(TabTo(run.client(), focus, c.back));
  ASSERT_TRUE(Press({c.key}));
  ASSERT_TRUE(run.Until([&] { return !run.Shows(kDialog, kDialogOk); })) << "the dialog stayed open";
  const std::string shown = expected == "same" ? *before : std::to_string(word);
  EXPECT_TRUE(run.Until([&] { return run.Get(field->window, field->control, field->text_property) == shown; }))
      << "the row shows " << run.Get(field->window, field->control, field->text_property).value_or("nothing");
}

// ---- the engine's boxes, over the skin editor: its copy-count box, its library's folder-name box
// and its delete box ------------------------------------------------------------------------

std::optional<HWND> HandleOf(TourRun& run, const std::string& window, const std::string& control) {
  const auto answer = run.client().Request({"handle", window, control});
  if (!AnsweredOk(answer) || answer->size() < 2) return std::nullopt;
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoull((*answer)[1])));
}

// The window that has the keyboard focus on the thread of `any` (a window of the program).
HWND FocusOnThreadOf(HWND any) {
  GUITHREADINFO info{sizeof(info)};
  return GetGUIThreadInfo(GetWindowThreadProcessId(any, nullptr), &info) ? info.hwndFocus : nullptr;
}

std::string TitleOf(HWND window) {
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  return WideToText(title);
}

size_t OpenBoxes(TourRun& run) { return WaitForBoxes(run.client(), 0, 0).size(); }

// The box over the editor whose control is `inside` has opened with the keyboard focus in it;
// `typed` is pressed for real there, then Tab (Shift+Tab when `back`) until the focus is on the
// button titled `button` ("": the focus stays), then `key`. Whether the box then closed.
bool AnswerBox(TourRun& run, HWND inside, const std::vector<WORD>& typed, const std::string& button, bool back, WORD key) {
  if (WaitForBoxes(run.client()).size() != 1) {
    ADD_FAILURE() << "the box did not open";
    return false;
  }
  const HWND editor = GetAncestor(inside, GA_ROOT);
  HWND focus = nullptr;
  if (!run.Until([&] { return (focus = FocusOnThreadOf(inside)) && GetAncestor(focus, GA_ROOT) != editor; })) {
    ADD_FAILURE() << "the box has no keyboard focus";
    return false;
  }
  for (WORD k : typed)
    if (!Press({k})) return false;
  for (int tabs = 0; !button.empty() && TitleOf(focus) != button; ++tabs) {
    if (tabs == 10) {
      ADD_FAILURE() << "Tab never reached " << button << "; the focus is on " << TitleOf(focus);
      return false;
    }
    std::optional<KeyHeld> shift;
    if (back) shift.emplace(VK_SHIFT);
    const HWND from = focus;
    if (!Press({VK_TAB}) || !run.Until([&] { return (focus = FocusOnThreadOf(inside)) != from; })) return false;
  }
  if (!Press({key})) return false;
  const bool closed = run.Until([&] { return OpenBoxes(run) == 0; });
  EXPECT_TRUE(closed) << "the box stayed open";
  return closed && run.client().Sync(kEndToEndWaitMs);
}

// The skin editor on the empty dialog skin (24 elements), loaded; the icon list's window.
std::optional<HWND> DialogSkinEditor(TourRun& run) {
  const std::string icons = std::to_string(kSkinIds.icon_list);
  if (!run.started() || !run.Until([&] { return run.Get(kSkinWindow, icons, kListSelection) == "0"; })) return std::nullopt;
  return HandleOf(run, kSkinWindow, icons);
}

// The element list a clipboard text of type "json" holds (read with the engine beside the test).
size_t ClipboardElementCount(const std::string& text) {
  static const bool bound = (testing::BindEngineModuleBesideProgram(), true);
  (void)bound;
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(TypedClipboardBytes(text, "json"), pictures, records, 0, {});
  return records.size();
}

// The first icon clicked and Ctrl+Q pressed for real: the copy-count box asks how many elements to
// copy from there. Its field's "2" is made "5" first, so that "复制" and Enter in the field copy 5.
void CopyCountCase(const DialogKeyCase& c) {
  TourRun run(3, EmptyDialogSkinSample());
  const std::optional<HWND> icons = DialogSkinEditor(run);
  ASSERT_TRUE(icons) << "the skin editor did not load";
  ASSERT_TRUE(run.ClickPart(kSkinWindow, std::to_string(kSkinIds.icon_list), 0));
  ASSERT_TRUE(run.Keys({'Q'}, VK_CONTROL));
  const DWORD before = GetClipboardSequenceNumber();
  ClipboardWatch clipboard;
  ASSERT_TRUE(AnswerBox(run, *icons, {VK_END, VK_BACK, '5'}, c.focus, c.back, c.key));
  if (std::string(c.expected) == "none") {
    EXPECT_EQ(GetClipboardSequenceNumber(), before) << "something was copied";
    return;
  }
  const std::optional<std::string> copied = clipboard.NextText(kEndToEndWaitMs);
  ASSERT_TRUE(copied) << "nothing was copied";
  EXPECT_EQ(std::to_string(ClipboardElementCount(*copied)), c.expected);
}

constexpr int kFolderBeside = 3, kLibraryDelete = 5;  // the library toolbar's "建目录到同级" and "删除"

// The library toolbar's "建目录到同级" clicked for real: the box asks for the folder's name, typed
// for real over the one it offers.
void FolderNameCase(const DialogKeyCase& c) {
  const std::string name = "k" + std::to_string(GetCurrentProcessId());
  const std::string folder = ProgramFolder() + "lumo\\skinList";
  const std::string made = folder + "\\" + name;
  CreateDirectoryW(TextToWide(folder).c_str(), nullptr);
  RemoveDirectoryW(TextToWide(made).c_str());
  TourRun run(3, EmptyDialogSkinSample());
  const std::optional<HWND> icons = DialogSkinEditor(run);
  ASSERT_TRUE(icons) << "the skin editor did not load";
  ASSERT_TRUE(run.ClickPart(kSkinWindow, std::to_string(kSkinIds.library_bar), kFolderBeside));
  ASSERT_EQ(WaitForBoxes(run.client()).size(), 1u) << "the box did not open";
  ASSERT_TRUE(run.Until([&] {
    const HWND focus = FocusOnThreadOf(*icons);
    return focus && GetAncestor(focus, GA_ROOT) != GetAncestor(*icons, GA_ROOT);
  }));
  // The offered name selected (End, then Shift+Home) and typed over.
  ASSERT_TRUE(Press({VK_END}));
  {
    KeyHeld shift(VK_SHIFT);
    ASSERT_TRUE(shift.held());
    ASSERT_TRUE(Press({VK_HOME}));
  }
  std::vector<WORD> keys;
  for (char ch : name) keys.push_back(static_cast<WORD>(std::toupper(static_cast<unsigned char>(ch))));
  ASSERT_TRUE(AnswerBox(run, *icons, keys, c.focus, c.back, c.key));
  const bool expected = std::string(c.expected) == "made";
  EXPECT_EQ(IsFolder(made), expected) << made;
  RemoveDirectoryW(TextToWide(made).c_str());
}

// A skin file of the library clicked for real in its tree, then the toolbar's "删除": the box asks
// whether to delete it.
void DeleteBoxCase(const DialogKeyCase& c) {
  const std::string folder = ProgramFolder() + "lumo\\skinList";
  const std::string file_name = "k" + std::to_string(GetCurrentProcessId()) + ".SkinEx";
  const std::string path = folder + "\\" + file_name;
  CreateDirectoryW(TextToWide(folder).c_str(), nullptr);
  ASSERT_TRUE(framework::WriteFileBytes(path, ButtonSkinSample()));
  TourRun run(3, EmptyDialogSkinSample());
  const std::optional<HWND> icons = DialogSkinEditor(run);
  ASSERT_TRUE(icons) << "the skin editor did not load";
  const std::string tree = std::to_string(kSkinIds.library_tree);
  int item = -1;
  ASSERT_TRUE(run.Until([&] {
    for (int i = 0;; ++i) {
      const auto answer = run.client().Request({"title", kSkinWindow, tree, std::to_string(i)});
      if (!AnsweredOk(answer) || answer->size() < 2) return false;
      if ((*answer)[1] == file_name) return (item = i) >= 0;
    }
  }));
  ASSERT_TRUE(run.ClickPart(kSkinWindow, tree, item));
  ASSERT_TRUE(run.ClickPart(kSkinWindow, std::to_string(kSkinIds.library_bar), kLibraryDelete));
  ASSERT_TRUE(AnswerBox(run, *icons, {}, c.focus, c.back, c.key));
  EXPECT_EQ(!framework::ReadFileBytes(path).has_value(), std::string(c.expected) == "deleted");
  framework::DeleteFileAt(path);
}

// ---- the table ---------------------------------------------------------------------------

const DialogKeyCase kDialogKeyCases[] = {
    {"ColourPickerEscKeepsTheColour", ColourPickerCase, VK_ESCAPE, "", "-7958890"},
    {"ColourPickerEnterOnTheBoardTakesOk", ColourPickerCase, VK_RETURN, "选色板EX1", "0"},
    {"GeneratorEscKeepsThePicture", GeneratorCase, VK_ESCAPE, "", "01 02 03"},
    {"GeneratorEnterTakesOk", GeneratorCase, VK_RETURN, "", "89 50 4E 47 0D 0A 1A 0A"},
    {"KindChooserEscMakesNoSkin", KindChooserCase, VK_ESCAPE, "", "same"},
    {"KindChooserEnterTakesTheChosenKind", KindChooserCase, VK_RETURN, "", "24"},
    {"KindChooserEnterOnCancelMakesNoSkin", KindChooserCase, VK_RETURN, "取消按钮2", "same"},
    {"KindChooserEnterOnOkTakesTheChosenKind", KindChooserCase, VK_RETURN, "确认按钮1", "24"},
    {"PositionModeEscKeepsTheWord", LayoutModeCase, VK_ESCAPE, "", "same"},
    {"PositionModeEnterOnACheckBoxTakesOk", LayoutModeCase, VK_RETURN, "", "ticked"},
    {"PositionModeEnterOnCancelKeepsTheWord", LayoutModeCase, VK_RETURN, "取消按钮2", "same"},
    {"PositionModeEnterOnOkTakesTheWord", LayoutModeCase, VK_RETURN, "确认按钮1", "ticked"},
    {"KindChooserEnterOnCancelReachedBackwards", KindChooserCase, VK_RETURN, "取消按钮2", "same", true},
    {"CopyCountEscCopiesNothing", CopyCountCase, VK_ESCAPE, "", "none"},
    {"CopyCountEnterInTheFieldCopiesTheTypedCount", CopyCountCase, VK_RETURN, "", "5"},
    {"CopyCountEnterOnCopyCopiesTheTypedCount", CopyCountCase, VK_RETURN, "复制", "5"},
    {"CopyCountEnterOnCopy4", CopyCountCase, VK_RETURN, "复制4帧", "4"},
    {"CopyCountEnterOnCopy8", CopyCountCase, VK_RETURN, "复制8帧", "8"},
    {"CopyCountEnterOnCopy12", CopyCountCase, VK_RETURN, "复制12帧", "12"},
    {"CopyCountEnterOnTheRestReachedBackwards", CopyCountCase, VK_RETURN, "向后剩余全部", "24", true},
    {"FolderNameEscMakesNoFolder", FolderNameCase, VK_ESCAPE, "", "none"},
    {"FolderNameEnterInTheFieldMakesIt", FolderNameCase, VK_RETURN, "", "made"},
    {"FolderNameEnterOnOkMakesIt", FolderNameCase, VK_RETURN, "确定", "made"},
    {"FolderNameEnterOnCancelMakesNone", FolderNameCase, VK_RETURN, "取消", "none"},
    {"FolderNameEnterOnCancelReachedBackwards", FolderNameCase, VK_RETURN, "取消", "none", true},
    {"DeleteBoxEnterDeletes", DeleteBoxCase, VK_RETURN, "", "deleted"},
    {"DeleteBoxEscKeeps", DeleteBoxCase, VK_ESCAPE, "", "kept"},
};

class DialogKeyTable : public ::testing::TestWithParam<DialogKeyCase> {};

TEST_P(DialogKeyTable, TheKeyClosesTheDialogWithItsEffect) {
  const DialogKeyCase& c = GetParam();
  c.run(c);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeyTable, ::testing::ValuesIn(kDialogKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- texts of many lines -------------------------------------------------------------------

// A text of many lines clicked for real: Enter types a new line there and leaves the window open
// (it takes no "确定"), and Ctrl+Tab types a tab character (Tab itself moves to the next field).
struct MultiLineCase {
  const char* name;
  int32_t edit_type;
  std::vector<uint8_t> (*value)();
  int32_t window;
  const char* field;
};

std::vector<uint8_t> TextValue() { return EngineTextOf("ab"); }
std::vector<uint8_t> NoValue() { return {}; }
std::vector<uint8_t> Attributes() { return AttributesSample(); }

const MultiLineCase kMultiLineCases[] = {
    {"TextEditor", 2, TextValue, forms::TextPropertyEditorIds::kWindow, "编辑框EX1"},
    {"WebContentAddress", 11, NoValue, forms::WebContentEditorIds::kWindow, "地址编辑框EX1"},
    {"AttributeAddress", 15, Attributes, forms::ExtendedAttributeEditorIds::kWindow, "地址编辑框EX1"},
    {"AttributeParameters", 15, Attributes, forms::ExtendedAttributeEditorIds::kWindow, "初始参数编辑框EX"},
};

class MultiLineTextTour : public ::testing::TestWithParam<MultiLineCase> {};

TEST_P(MultiLineTextTour, EnterTypesANewLineAndCtrlTabATab) {
  const MultiLineCase& c = GetParam();
  ValueWindowRun run(c.edit_type, c.value(), c.field);
  ASSERT_TRUE(run.started());
  const std::string window = std::to_string(c.window);
  const std::optional<std::string> before = run.Get(window, c.field, kEditText);
  ASSERT_TRUE(before);
  ASSERT_TRUE(run.ClickAndType(window, c.field, {}));
  const auto ctrl_key = [&](WORD key) {
    KeyHeld ctrl(VK_CONTROL);
    return ctrl.held() && Press({key}) && run.client().Sync(kEndToEndWaitMs);
  };
  ASSERT_TRUE(ctrl_key(VK_END));
  ASSERT_TRUE(Press({'1', VK_RETURN, '2'}));
  EXPECT_TRUE(run.Becomes(window, c.field, kEditText, *before + "1\r\n2"))
      << run.Get(window, c.field, kEditText).value_or("nothing: the window closed");
  ASSERT_TRUE(ctrl_key(VK_TAB));
  ASSERT_TRUE(Press({'3'}));
  EXPECT_TRUE(run.Becomes(window, c.field, kEditText, *before + "1\r\n2\t3"))
      << run.Get(window, c.field, kEditText).value_or("nothing: the window closed");
}

INSTANTIATE_TEST_SUITE_P(Texts, MultiLineTextTour, ::testing::ValuesIn(kMultiLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- typing rules --------------------------------------------------------------------------

// Ctrl+A in a box of the generator selects its text: the digits typed then replace it.
TEST(TypingRulesTour, CtrlASelectsTheGeneratorsBoxText) {
  GeneratorRun run;
  ASSERT_FALSE(run.window.empty()) << "the generator did not open";
  for (const char* box : {"高度参数1编辑框EX4", "内容参数1编辑框EX1"}) {
    SCOPED_TRACE(box);
    ASSERT_TRUE(run.ClickAndType(run.window, box, {}));
    {
      KeyHeld ctrl(VK_CONTROL);
      ASSERT_TRUE(ctrl.held());
      ASSERT_TRUE(Press({'A'}));
      ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
    }
    ASSERT_TRUE(Press({'2', '0', '0'}));
    EXPECT_TRUE(run.Becomes(run.window, box, kEditText, "200")) << run.Get(run.window, box, kEditText).value_or("");
  }
}

// The generator's width box, typed for real: letters and a minus are refused, a pasted text that is
// no number too, and a width beyond the largest picture (16384) is refused with a word beside the
// box, never drawn; once the focus leaves, the box shows the width it stores (an empty box: 1), and
// "确定" (Enter) takes a picture of the width shown.
TEST(TypingRulesTour, TheGeneratorsWidthTakesWhatAPictureCanHave) {
  ASSERT_TRUE(framework::SetClipboardText("12ab"));
  GeneratorRun run;
  ASSERT_FALSE(run.window.empty()) << "the generator did not open";
  const std::string box = "宽度参数1编辑框EX3";
  const auto shown = [&] { return run.Get(run.window, box, kEditText).value_or("nothing"); };
  const auto ctrl_key = [&](WORD key) {
    KeyHeld ctrl(VK_CONTROL);
    return ctrl.held() && Press({key}) && run.client().Sync(kEndToEndWaitMs);
  };
  ASSERT_TRUE(run.ClickAndType(run.window, box, {}));
  ASSERT_TRUE(ctrl_key('A'));
  ASSERT_TRUE(Press({'2', '0', 'A', VK_OEM_MINUS, '0', '0'}));
  EXPECT_TRUE(run.Becomes(run.window, box, kEditText, "2000")) << shown();
  ASSERT_TRUE(Press({'0'}));
  EXPECT_TRUE(Until([] {
    const HWND tip = FindWindowW(L"LumoCoreTipBox", nullptr);
    return tip && IsWindowVisible(tip);
  })) << "no word beside the box";
  EXPECT_TRUE(run.Becomes(run.window, box, kEditText, "2000")) << shown();
  ASSERT_TRUE(ctrl_key('A'));
  ASSERT_TRUE(ctrl_key('V'));
  EXPECT_TRUE(run.Becomes(run.window, box, kEditText, "2000")) << shown();
  // Emptied, then left by Tab: the box shows the width of 1 the picture then has, and Enter takes
  // a picture of that width.
  ASSERT_TRUE(ctrl_key('A'));
  ASSERT_TRUE(Press({VK_BACK, VK_TAB}));
  EXPECT_TRUE(run.Becomes(run.window, box, kEditText, "1")) << shown();
  ASSERT_TRUE(Press({VK_RETURN}));
  ASSERT_TRUE(Until([&] { return !run.HasWindowTitled(kGeneratorTitle); })) << "the generator stayed open";
  // The PNG's width, from its header.
  std::vector<uint8_t> picture;
  ASSERT_TRUE(Until([&] {
    picture = golden::Hex(run.Get(kPictureEditor, "图片框EX1", props::PictureBoxEx::kPicture).value_or(""));
    return picture.size() > 24 && picture[0] == 0x89;
  }));
  EXPECT_EQ((picture[16] << 24) | (picture[17] << 16) | (picture[18] << 8) | picture[19], 1);
}

// The generator's width box clicked for real, left by Tab and clicked again: the keys typed then
// reach it, and so for the height box with Shift+Tab. The second click comes soon after the first
// at the same place, so the system makes it a double click, which its typing field takes without
// the focus.
TEST(TypingRulesTour, ABoxClickedAgainAfterTabTakesTheKeys) {
  GeneratorRun run;
  ASSERT_FALSE(run.window.empty()) << "the generator did not open";
  for (const auto& [box, held] : {std::pair{"宽度参数1编辑框EX3", WORD{0}}, std::pair{"高度参数1编辑框EX4", WORD{VK_SHIFT}}}) {
    SCOPED_TRACE(box);
    ASSERT_TRUE(run.ClickAndType(run.window, box, {}));
    if (held != 0) {
      KeyHeld shift(held);
      ASSERT_TRUE(shift.held());
      ASSERT_TRUE(Press({VK_TAB}));
      ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
    } else {
      ASSERT_TRUE(Press({VK_TAB}));
    }
    ASSERT_TRUE(Until([&] { return FocusedName(run.client()) != box; })) << "Tab left the focus on the box";
    ASSERT_TRUE(run.ClickAndType(run.window, box, {}));
    {
      KeyHeld ctrl(VK_CONTROL);
      ASSERT_TRUE(ctrl.held());
      ASSERT_TRUE(Press({'A'}));
      ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
    }
    ASSERT_TRUE(Press({'3', '2'}));
    EXPECT_TRUE(run.Becomes(run.window, box, kEditText, "32"))
        << run.Get(run.window, box, kEditText).value_or("nothing") << "; the focus on " << FocusedName(run.client());
  }
}

// A number row ("整数") of the list window: "-2396013B" typed for real shows "-2396013", the
// letter refused, and the item shows the same once chosen again: what shows is what is stored.
TEST(TypingRulesTour, ANumberRowRefusesLettersAndShowsWhatItStores) {
  constexpr int32_t kListType = 9;
  const ItemWindowSample& sample = SampleOf(kListType);
  TourRun run(kListType, golden::Hex(sample.sample));
  const std::optional<RowField> field = ShowChosenItemRow(run, kListType, sample.typed_row);
  ASSERT_TRUE(field);
  ASSERT_TRUE(run.Click(field->window, field->control));
  ASSERT_TRUE(run.Until([&] { return HasFocus(run.client(), field->window, field->control); }));
  ASSERT_TRUE(run.Keys({'A'}, VK_CONTROL));
  ASSERT_TRUE(run.Keys({VK_OEM_MINUS, '2', '3', '9', '6', '0', '1', '3', 'B'}));
  const auto shown = [&] { return run.Get(field->window, field->control, field->text_property); };
  EXPECT_TRUE(run.Until([&] { return shown() == "-2396013"; })) << shown().value_or("nothing");
  // Another item chosen and this one again: the row is built anew from the stored value.
  ASSERT_TRUE(run.ClickPart(kItemWindow, kItemTree, 0));
  ASSERT_TRUE(run.Until([&] { return run.Get(kItemWindow, kItemTree, kListSelection) == "0"; }));
  std::optional<RowField> again = ShowChosenItemRow(run, kListType, sample.typed_row);
  ASSERT_TRUE(again);
  EXPECT_TRUE(run.Until([&] { return run.Get(again->window, again->control, again->text_property) == "-2396013"; }))
      << run.Get(again->window, again->control, again->text_property).value_or("nothing");
}

// A number row of the list window clicked for real, its text selected (Ctrl+A) and the keys
// typed (Ctrl+V pastes `pasted`): the row shows `typing` while the typing goes on and `shown` once
// Tab has ended it; the item chosen again shows `shown` from what is stored. What shows is what is
// stored.
struct RowNumberCase {
  const char* name;
  std::vector<WORD> keys;
  const char* pasted;
  const char* typing;
  const char* shown;
};

const RowNumberCase kRowNumberCases[] = {
    {"Letters", {'1', '2', 'A', 'B'}, "", "12", "12"},
    {"LoneMinus", {VK_OEM_MINUS}, "", "-", "0"},
    {"Empty", {VK_BACK}, "", "", "0"},
    {"Negative", {VK_OEM_MINUS, '3', '4'}, "", "-34", "-34"},
    {"Huge", {'9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9'}, "", "999999999", "999999999"},
    {"PastedText", {}, "12ab", nullptr, nullptr},
    {"PastedNumber", {}, "-56", "-56", "-56"},
    {"PastedHuge", {}, "99999999999999", nullptr, nullptr},
};

class ItemRowNumberBoxTour : public ::testing::TestWithParam<RowNumberCase> {};

TEST_P(ItemRowNumberBoxTour, TheRowShowsWhatItStores) {
  const RowNumberCase& c = GetParam();
  if (*c.pasted) {
    ASSERT_TRUE(framework::SetClipboardText(c.pasted));
  }
  constexpr int32_t kListType = 9;
  const ItemWindowSample& sample = SampleOf(kListType);
  TourRun run(kListType, golden::Hex(sample.sample));
  const std::optional<RowField> field = ShowChosenItemRow(run, kListType, sample.typed_row);
  ASSERT_TRUE(field);
  const auto shown = [&] { return run.Get(field->window, field->control, field->text_property); };
  const std::optional<std::string> before = shown();
  ASSERT_TRUE(before);
  // A paste the row refuses leaves it as it showed.
  const std::string typing = c.typing ? c.typing : *before, ended = c.shown ? c.shown : *before;
  ASSERT_TRUE(run.Click(field->window, field->control));
  ASSERT_TRUE(run.Until([&] { return HasFocus(run.client(), field->window, field->control); }));
  ASSERT_TRUE(run.Keys({'A'}, VK_CONTROL));
  if (*c.pasted) {
    ASSERT_TRUE(run.Keys({'V'}, VK_CONTROL));
  }
  for (WORD key : c.keys) ASSERT_TRUE(run.Keys({key}));
  EXPECT_TRUE(run.Until([&] { return shown() == typing; })) << shown().value_or("nothing");
  ASSERT_TRUE(run.Keys({VK_TAB}));
  EXPECT_TRUE(run.Until([&] { return shown() == ended; })) << shown().value_or("nothing");
  // Another item chosen and this one again: the row is built anew from the stored value.
  ASSERT_TRUE(run.ClickPart(kItemWindow, kItemTree, 0));
  ASSERT_TRUE(run.Until([&] { return run.Get(kItemWindow, kItemTree, kListSelection) == "0"; }));
  const std::optional<RowField> again = ShowChosenItemRow(run, kListType, sample.typed_row);
  ASSERT_TRUE(again);
  EXPECT_TRUE(run.Until([&] { return run.Get(again->window, again->control, again->text_property) == ended; }))
      << run.Get(again->window, again->control, again->text_property).value_or("nothing");
}

INSTANTIATE_TEST_SUITE_P(Typed, ItemRowNumberBoxTour, ::testing::ValuesIn(kRowNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops at each dialog with its focus
// mark for tools/screenshots.sh: the colour picker after a Tab (on "收藏"), the kind chooser as
// it opens (on its list) and the position-mode dialog after a click on its first box.
TEST(DialogKeyTour, ScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  {
    ValueWindowRun run(4, SimSun12Bold(), "字体大小编辑框EX1");
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.ClickPart(kFontEditor, "渲染参数2工具条EX5", 0));
    const std::string picker = run.WindowTitled(kPickerTitle);
    ASSERT_FALSE(picker.empty());
    ASSERT_TRUE(Press({VK_TAB}));
    ASSERT_TRUE(Until([&] { return HasFocus(run.client(), picker, std::to_string(forms::ColourPickerIds::kAddFavourite)); }));
    ASSERT_TRUE(MovePointerTo({0, GetSystemMetrics(SM_CYSCREEN) - 1}));
    ASSERT_TRUE(ShootStep(run.client(), run.host().process_id(), "dialog-keys-colour-picker-focus"));
  }
  {
    TourRun run(3, ButtonSkinSample());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.Until([&] { return run.Get(kSkinWindow, std::to_string(kSkinIds.icon_list), kListSelection) == "0"; }));
    ASSERT_TRUE(run.ClickPart(kSkinWindow, std::to_string(kSkinIds.command_bar), kNewSkin));
    ASSERT_TRUE(run.Until([&] { return run.Shows(kChooser, kKinds); }));
    ASSERT_TRUE(MovePointerTo({0, GetSystemMetrics(SM_CYSCREEN) - 1}));
    ASSERT_TRUE(ShootStep(run.client(), run.host().process_id(), "dialog-keys-kind-chooser-focus"));
  }
  {
    TourRun run(kElementListType, golden::Hex(SampleOf(kElementListType).sample));
    ASSERT_TRUE(ShowChosenItemRow(run, kElementListType, kLayoutModeRow));
    std::optional<RowButton> button;
    ASSERT_TRUE(run.Until([&] { return (button = FindRowButton(run.client(), kLayoutModeRow)).has_value(); }));
    ASSERT_TRUE(run.Click(button->window, button->control));
    ASSERT_TRUE(run.Until([&] { return run.Shows(kDialog, kDialogOk); }));
    ASSERT_TRUE(run.Click(kDialog, std::string(forms::kPositionBoxes[0].name)));
    ASSERT_TRUE(MovePointerTo({0, GetSystemMetrics(SM_CYSCREEN) - 1}));
    ASSERT_TRUE(ShootStep(run.client(), run.host().process_id(), "dialog-keys-position-mode-focus"));
  }
}

}  // namespace
}  // namespace lumo::designer
