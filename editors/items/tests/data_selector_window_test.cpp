// The data selector on real engine controls, in this process: a second edit of the open item-list
// window brings it up modally over that window, and its sources (library file, clipboard, the
// second copy's answer) and its two buttons decide what the launcher hands back. The windows are
// driven by steps that run on a timer inside their modal loops.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "common/dialogs/common_dialogs.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/library_folder.h"
#include "dispatch/webview/tests/screen_capture.h"
#include "editors/items/data_selector_window.h"
#include "editors/items/item_list_editor_window.h"
#include "editors/items/nested_edit_answer.h"
#include "engine/abi/control_properties.h"
#include "forms/data_selector_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "platform/framework/standin/win_handles.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/data_selector_steps.h"
#include "testing/golden_bytes.h"

namespace lumo::editors {
namespace {

using Ids = forms::DataSelectorIds;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kListType = 9;  // "ListDataEx"
constexpr int32_t kOkButton = 7;
constexpr int32_t kCancelButton = 8;
constexpr int32_t kPasteButton = 3;

using Step = lumo::testing::ModalStep;

// The item-list window under test, owned here as the program's registry owns it.
ItemListEditorWindow item_list_editor;

// Runs `body` (which opens the first modal window) with the steps driving what it opens.
void RunWithSteps(std::deque<Step> steps, const std::function<void()>& body) {
  lumo::testing::RunSelectorSteps(forms::kItemListEditorIds.window, std::move(steps), body);
}

bool SelectorUp() { return framework::IsWindowLoaded(Ids::kWindow); }

void Raise(int32_t control, int32_t event, int32_t argument = 0) {
  framework::RaiseControlEvent(Ids::kWindow, control, event, {argument, 0, 0, 0});
}
Step PressCommand(int32_t index) {
  return [index] {
    Raise(Ids::kCommandBar, 0, index);
    return true;
  };
}
Step WaitForSelector() { return SelectorUp; }

std::string LabelText() {
  const framework::PropertyValue value = framework::GetProperty(Ids::kWindow, Ids::kMessageLabel, props::LabelEx::kText);
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

bool AlwaysOnTop() {
  const framework::PropertyValue value = framework::GetProperty(Ids::kWindow, 0, framework::kWindowPropAlwaysOnTop);
  const auto* on_top = std::get_if<bool>(&value);
  return on_top && *on_top;
}

// The screen under the item-list window and the selector over it, painted now, written to
// build/screenshots/data_selector.png.
void SaveScreenshot(HWND below, HWND above) {
  RECT a{}, b{}, rect{};
  if (!test::DrawnWindowRect(below, &a) || !test::DrawnWindowRect(above, &b)) return;
  UnionRect(&rect, &a, &b);
  for (HWND window : {below, above}) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_TRUE(test::WriteScreenPng(rect, test::ScreenshotPath(L"data_selector.png")));
}

// A library file of the list type, the only item of its folder's tree.
Bytes WriteLibraryFile(const Bytes& bytes) {
  const std::string folder = EditTypeInfo(kListType, kEditTypeFolder, LibraryFolder());
  CreateDirectoryA(folder.c_str(), nullptr);
  EXPECT_TRUE(framework::WriteFileBytes(folder + "\\chosen.ListDataEx", bytes));
  return bytes;
}

// The sample of the list type (9).
const designer::ItemWindowSample& ListWindowSample() {
  for (const auto& sample : designer::kItemWindowSamples) {
    if (sample.edit_type == kListType) return sample;
  }
  ADD_FAILURE() << "no list sample";
  return designer::kItemWindowSamples[0];
}

const Bytes& ListSample() {
  static const Bytes sample = golden::Hex(ListWindowSample().sample);
  return sample;
}

class DataSelectorWindowTest : public ::testing::Test {
 protected:
  // The editor window the selector is opened over.
  static framework::UniqueWindow OwnerWindow() {
    return framework::UniqueWindow(
        CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
  }

  void SetUp() override {
    lumo::testing::StartDataSelectorOver(EditorKind::kItemData, item_list_editor.Plug());
    ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
    lumo::testing::TestDataSelector().set_program_runner([this](std::span<const std::string> arguments) {
      started_.emplace_back(arguments.begin(), arguments.end());
      return start_answer_;
    });
  }

  std::vector<std::vector<std::string>> started_;
  bool start_answer_ = true;
};

// The launcher finds the item-list window open: the selector comes up modally over it, and the
// library file chosen in its tree is what "确定" hands back to the second edit.
TEST_F(DataSelectorWindowTest, SecondEditOfTheOpenItemListWindowTakesTheChosenLibraryFile) {
  ASSERT_EQ(ListWindowSample().edit_type, kListType);
  const Bytes library_file = WriteLibraryFile({0x4C, 0x49, 0x42, 0x00, 0x01});
  const Bytes second_input{7, 7, 7};
  std::optional<Bytes> second_result;
  HWND item_window = nullptr;
  RunWithSteps(
      {[&] {
         if (!framework::IsWindowLoaded(forms::kItemListEditorIds.window)) return false;
         item_window = framework::WindowHandle(forms::kItemListEditorIds.window);
         second_result = OpenItemDataEditor(second_input, false, kListType, nullptr);
         return true;
       },
       WaitForSelector(),
       [&] {
         HWND selector = framework::WindowHandle(Ids::kWindow);
         EXPECT_EQ(GetWindow(selector, GW_OWNER), item_window);
         EXPECT_FALSE(IsWindowEnabled(item_window));
         EXPECT_TRUE(AlwaysOnTop());
         EXPECT_EQ(LabelText(), forms::kDataSelectorOpeningText);
         EXPECT_EQ(DataSelector().edit_type, kListType);
         SaveScreenshot(item_window, selector);
         Raise(Ids::kLibraryTree, 0, 0);  // the file item
         return true;
       },
       PressCommand(kOkButton),
       [&] {
         if (!second_result) return false;
         EXPECT_TRUE(IsWindowEnabled(item_window));
         framework::DestroyFormWindow(forms::kItemListEditorIds.window);
         return true;
       }},
      [&] { (void)OpenItemDataEditor(ListSample(), false, kListType, nullptr); });
  ASSERT_TRUE(second_result);
  EXPECT_EQ(*second_result, library_file);
  EXPECT_FALSE(SelectorUp());
}

// The selector alone, over a window of the test: what each way out hands back.
TEST_F(DataSelectorWindowTest, OkHandsBackTheValueCancelAndClosingTheInput) {
  const Bytes input{1, 2, 3};
  const Bytes library_file = WriteLibraryFile({9, 8, 7, 6});
  const Bytes pasted{5, 5};
  struct Case {
    std::string name;
    std::string clipboard;
    std::vector<Step> steps;
    Bytes expected;
  } cases[] = {
      {"ok without a change", "", {PressCommand(kOkButton)}, input},
      {"library file, ok", "", {[] { Raise(Ids::kLibraryTree, 0, 0); return true; }, PressCommand(kOkButton)},
       library_file},
      {"paste of the type", ClipboardDataText("ListDataEx", pasted, ""),
       {PressCommand(kPasteButton), PressCommand(kOkButton)}, pasted},
      {"paste of another type", ClipboardDataText("TabDataEx", pasted, ""),
       {PressCommand(kPasteButton), PressCommand(kOkButton)}, input},
      {"paste of plain text", "plain", {PressCommand(kPasteButton), PressCommand(kOkButton)}, input},
      {"paste of the type whose data does not decode",
       R"({"LumoDataType":"ListDataEx","LumoDataTag":"","LumoData":"!!!!"})",
       {PressCommand(kPasteButton), PressCommand(kOkButton)}, input},
      {"paste of the type without data", R"({"LumoDataType":"ListDataEx","LumoDataTag":""})",
       {PressCommand(kPasteButton), PressCommand(kOkButton)}, input},
      {"library file, cancel", "", {[] { Raise(Ids::kLibraryTree, 0, 0); return true; }, PressCommand(kCancelButton)},
       input},
      {"closed", "", {[] { return framework::CloseWindow(Ids::kWindow); }}, input},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.clipboard.empty()) {
      ASSERT_TRUE(framework::SetClipboardText(c.clipboard));
    }
    framework::UniqueWindow owner = OwnerWindow();
    std::deque<Step> steps{WaitForSelector()};
    steps.insert(steps.end(), c.steps.begin(), c.steps.end());
    Bytes result;
    bool opened = false;
    RunWithSteps(std::move(steps), [&] { opened = OpenDataSelector(owner.get(), kListType, input, &result); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(result, c.expected);
  }
}

// Every layout event of the selector names a handler of its table, or its control would do nothing
// (a renamed handler); the framework notes each event it could not bind. No running program opens
// the selector for the end-to-end check of the other windows (testing/designer/tests/
// unbound_handlers_end_to_end_test.cpp), so it is checked here, as the program opens it.
TEST_F(DataSelectorWindowTest, EveryLayoutEventHasItsHandler) {
  framework::UniqueWindow owner = OwnerWindow();
  std::optional<std::vector<std::string>> unbound;
  const Bytes input{1, 2, 3};
  Bytes result;
  RunWithSteps({WaitForSelector(),
                [&] {
                  unbound = framework::Registry().UnboundEvents();
                  return framework::CloseWindow(Ids::kWindow);
                }},
               [&] { EXPECT_TRUE(OpenDataSelector(owner.get(), kListType, input, &result)); });
  ASSERT_TRUE(unbound);
  EXPECT_EQ(*unbound, std::vector<std::string>{});
}

class RecordingDialogs : public DialogAnswerer {
 public:
  std::vector<std::string> open_answers;  // taken in order; none left cancels
  std::string save_answer;
  std::vector<OpenFileRequest> opened;
  std::vector<SaveFileRequest> saved;

  std::string AnswerOpenFile(const OpenFileRequest& request) override {
    opened.push_back(request);
    if (open_answers.empty()) return {};
    std::string answer = open_answers.front();
    open_answers.erase(open_answers.begin());
    return answer;
  }
  std::string AnswerSaveFile(const SaveFileRequest& request) override {
    saved.push_back(request);
    return save_answer;
  }
};

// "从文件选择" takes the chosen file (a cancelled dialog changes nothing), "保存到文件" writes the
// value, "复制" puts it on the clipboard under the type's name; the dialogs use the type's filter,
// folder and extension, and the save dialog proposes the (fixed) time with the extension.
TEST_F(DataSelectorWindowTest, FileDialogsAndCopyWorkOnTheValue) {
  const Bytes input{1, 2, 3};
  const Bytes chosen{0xC0, 0xDE};
  const std::string source = framework::NewTemporaryFileName();
  const std::string target = framework::NewTemporaryFileName();
  ASSERT_TRUE(framework::WriteFileBytes(source, chosen));
  auto dialogs = std::make_shared<RecordingDialogs>();
  dialogs->open_answers = {"", source};
  dialogs->save_answer = target;
  const auto previous = SetDialogAnswerer(dialogs);
  SetEnvironmentVariableW(L"LUMO_TEST_CLOCK", L"2026-12-14 04:25:07");
  framework::UniqueWindow owner = OwnerWindow();
  Bytes result;
  RunWithSteps({WaitForSelector(),
                [&] {
                  Raise(Ids::kCommandBar, 0, 0);  // cancelled
                  EXPECT_EQ(DataSelector().bytes, input);
                  Raise(Ids::kCommandBar, 0, 0);
                  Raise(Ids::kCommandBar, 0, 1);
                  Raise(Ids::kCommandBar, 0, 2);
                  return true;
                },
                PressCommand(kOkButton)},
               [&] { EXPECT_TRUE(OpenDataSelector(owner.get(), kListType, input, &result)); });
  SetDialogAnswerer(previous);
  SetEnvironmentVariableW(L"LUMO_TEST_CLOCK", nullptr);
  EXPECT_EQ(result, chosen);
  EXPECT_EQ(framework::ReadFileBytes(target), std::optional<Bytes>(chosen));
  EXPECT_EQ(framework::GetClipboardText().value_or(""), ClipboardDataText("ListDataEx", chosen, ""));
  const std::string folder = EditTypeInfo(kListType, kEditTypeFolder, LibraryFolder());
  const std::string filter = EditTypeInfo(kListType, kEditTypeFilter, LibraryFolder());
  ASSERT_EQ(dialogs->opened.size(), 2u);
  EXPECT_EQ(dialogs->opened[0].title, "选择文件");
  EXPECT_EQ(dialogs->opened[0].filter, filter);
  EXPECT_EQ(dialogs->opened[0].initial_folder, folder);
  ASSERT_EQ(dialogs->saved.size(), 1u);
  EXPECT_EQ(dialogs->saved[0].title, "保存到文件");
  EXPECT_EQ(dialogs->saved[0].filter, filter);
  EXPECT_EQ(dialogs->saved[0].initial_folder, folder);
  EXPECT_EQ(dialogs->saved[0].default_extension, "ListDataEx");
  EXPECT_EQ(dialogs->saved[0].initial_file, "2026年12月14日4时25分7秒.ListDataEx");
  framework::DeleteFileAt(source);
  framework::DeleteFileAt(target);
}

// The second copy: one start per nested edit with the data file, "EditMode" and the edit type;
// its "ok:" answer replaces the value, its "cancel:" answer leaves it; each answer removes the data
// file; a start that fails says so and keeps the window on top.
TEST_F(DataSelectorWindowTest, NestedEditStartsOnceAndTakesTheAnswerOfItsDataFile) {
  const Bytes input{1, 2, 3};
  const Bytes edited{4, 5, 6, 7};
  std::string first_file, second_file;
  framework::UniqueWindow owner = OwnerWindow();
  Bytes result;
  RunWithSteps(
      {WaitForSelector(),
       [&] {
         Raise(Ids::kMessageLabel, 6);
         Raise(Ids::kMessageLabel, 6);  // awaited already: no second start
         EXPECT_EQ(started_.size(), 1u);
         first_file = lumo::testing::TestDataSelector().temporary_path();
         EXPECT_EQ(started_.at(0), (std::vector<std::string>{first_file, "EditMode", "9"}));
         EXPECT_EQ(framework::ReadFileBytes(first_file), std::optional<Bytes>(input));
         EXPECT_EQ(LabelText(), kNestedEditStartedText);
         // The window asks to leave the top (HWND_NOTOPMOST); Wine keeps an owned window above
         // its owner among the topmost ones, so its style cannot show it here.
         EXPECT_TRUE(DataSelector().nested_edit);
         // The start emptied the clipboard; someone else's copy is no answer.
         EXPECT_EQ(framework::GetClipboardText().value_or(""), "");
         EXPECT_TRUE(framework::SetClipboardText(ClipboardDataText("ListDataEx", edited, "ok:C:\\other.tmp")));
         lumo::testing::TestDataSelector().PollNestedEdit();
         EXPECT_TRUE(DataSelector().nested_edit);
         EXPECT_TRUE(framework::SetClipboardText(ClipboardDataText("ListDataEx", edited, "ok:" + first_file)));
         return true;
       },
       // The timer's poll takes the answer.
       [&] { return !DataSelector().nested_edit; },
       [&] {
         EXPECT_EQ(DataSelector().bytes, edited);
         EXPECT_EQ(LabelText(), kNestedEditConfirmedText);
         EXPECT_FALSE(framework::FileExists(first_file));
         EXPECT_EQ(lumo::testing::TestDataSelector().temporary_path(), "");
         Raise(Ids::kMessageLabel, 6);
         EXPECT_EQ(started_.size(), 2u);
         second_file = lumo::testing::TestDataSelector().temporary_path();
         EXPECT_EQ(framework::ReadFileBytes(second_file), std::optional<Bytes>(edited));
         EXPECT_TRUE(framework::SetClipboardText(ClipboardDataText("ListDataEx", input, "cancel:" + second_file)));
         // Coming back to the window takes the answer at once.
         framework::UniqueWindow other(CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                                       nullptr, nullptr, nullptr, nullptr));
         SetActiveWindow(other.get());
         EXPECT_TRUE(DataSelector().nested_edit);
         SetActiveWindow(framework::WindowHandle(Ids::kWindow));
         EXPECT_FALSE(DataSelector().nested_edit);
         EXPECT_EQ(DataSelector().bytes, edited);
         EXPECT_EQ(LabelText(), kNestedEditCancelledText);
         EXPECT_TRUE(AlwaysOnTop());
         EXPECT_FALSE(framework::FileExists(second_file));
         // An answer of another type keeps the value and is told as a failure.
         Raise(Ids::kMessageLabel, 6);
         const std::string third_file = lumo::testing::TestDataSelector().temporary_path();
         EXPECT_TRUE(framework::SetClipboardText(ClipboardDataText("TabDataEx", input, "ok:" + third_file)));
         lumo::testing::TestDataSelector().PollNestedEdit();
         EXPECT_FALSE(DataSelector().nested_edit);
         EXPECT_EQ(DataSelector().bytes, edited);
         EXPECT_EQ(LabelText(), kNestedEditFailedText);
         // A start that fails.
         start_answer_ = false;
         Raise(Ids::kMessageLabel, 6);
         EXPECT_FALSE(DataSelector().nested_edit);
         EXPECT_EQ(LabelText(), kNestedEditFailedText);
         EXPECT_TRUE(AlwaysOnTop());
         second_file = lumo::testing::TestDataSelector().temporary_path();
         EXPECT_TRUE(framework::FileExists(second_file));
         return true;
       },
       PressCommand(kOkButton)},
      [&] { EXPECT_TRUE(OpenDataSelector(owner.get(), kListType, input, &result)); });
  EXPECT_EQ(result, edited);
  EXPECT_FALSE(framework::FileExists(second_file)) << "the window's end removes its data file";
}

// An "ok:" answer of the second copy whose data is no value (data that does not decode, no data
// member) leaves the value and is told as a failure; "确定" then hands back the value as it was.
TEST_F(DataSelectorWindowTest, NestedAnswerWhoseDataIsNoValueLeavesTheValue) {
  const Bytes input{1, 2, 3};
  for (const std::string& data : {std::string(R"(,"LumoData":"!!!!"})"), std::string("}")}) {
    SCOPED_TRACE(data);
    framework::UniqueWindow owner = OwnerWindow();
    Bytes result;
    RunWithSteps({WaitForSelector(),
                  [&] {
                    Raise(Ids::kMessageLabel, 6);
                    const std::string file = lumo::testing::TestDataSelector().temporary_path();
                    // The answer's text as the second copy writes it, its data member replaced.
                    std::string answer = ClipboardDataText("ListDataEx", {}, "ok:" + file);
                    const std::string empty_data = R"(,"LumoData":""})";
                    EXPECT_TRUE(answer.ends_with(empty_data)) << answer;
                    answer.replace(answer.size() - empty_data.size(), empty_data.size(), data);
                    EXPECT_TRUE(framework::SetClipboardText(answer));
                    lumo::testing::TestDataSelector().PollNestedEdit();
                    EXPECT_FALSE(DataSelector().nested_edit);
                    EXPECT_EQ(DataSelector().bytes, input);
                    EXPECT_EQ(LabelText(), kNestedEditFailedText);
                    return true;
                  },
                  PressCommand(kOkButton)},
                 [&] { EXPECT_TRUE(OpenDataSelector(owner.get(), kListType, input, &result)); });
    EXPECT_EQ(result, input);
  }
}

// Closing the selector while the second copy runs removes the data file; the copy's later answer
// stays on the clipboard.
TEST_F(DataSelectorWindowTest, ClosingWhileTheSecondCopyRunsRemovesTheDataFile) {
  const Bytes input{1};
  std::string file;
  framework::UniqueWindow owner = OwnerWindow();
  Bytes result;
  RunWithSteps({WaitForSelector(),
                [&] {
                  Raise(Ids::kMessageLabel, 6);
                  file = lumo::testing::TestDataSelector().temporary_path();
                  EXPECT_TRUE(framework::FileExists(file));
                  return true;
                },
                PressCommand(kCancelButton)},
               [&] { EXPECT_TRUE(OpenDataSelector(owner.get(), kListType, input, &result)); });
  EXPECT_EQ(result, input);
  EXPECT_FALSE(file.empty());
  EXPECT_FALSE(framework::FileExists(file));
}

// The real program as the second copy: started in edit mode on the data file, it commits the one
// change of the samples made in its item-list window and answers "ok:" on the clipboard, which the
// selector's poll takes.
TEST_F(DataSelectorWindowTest, SecondCopyOfTheProgramEditsTheValueAndAnswersOnTheClipboard) {
  const designer::ItemWindowSample& sample = ListWindowSample();
  designer::DesignerHost host;
  lumo::testing::TestDataSelector().set_program_runner([&](std::span<const std::string> arguments) {
    return host.StartProgram(designer::Program(), std::vector<std::string>(arguments.begin(), arguments.end()));
  });
  std::optional<framework::AutomationClient> child;
  auto ask = [&](std::vector<std::string> request) -> Step {
    return [&child, request] {
      const auto answer = child->Request(request);
      return answer && !answer->empty() && (*answer)[0] == "ok";
    };
  };
  framework::UniqueWindow owner = OwnerWindow();
  Bytes result;
  RunWithSteps(
      {WaitForSelector(),
       [] {
         Raise(Ids::kMessageLabel, 6);
         EXPECT_EQ(LabelText(), kNestedEditStartedText);
         return true;
       },
       [&] {
         child = framework::AutomationClient::Connect(host.process_id(), 500);
         return child.has_value();
       },
       // The change of the samples, one request a step: a step must not pump this loop's timer.
       ask({"has", "0", "编辑项目树形列表框EX", std::to_string(sample.chosen_item)}),
       ask({"select", "0", "编辑项目树形列表框EX", std::to_string(sample.chosen_item)}),
       [&] { return designer::ItemTreeSelects(*child, sample.chosen_item); },
       [&] {
         const auto field = designer::FindRowField(*child, sample.typed_row);
         return field && designer::TypeIntoRow(*child, *field, sample.typed_text);
       },
       ask({"select", "0", "编辑项目工具条EX1", "0"}),
       ask({"press", "0", "辅助功能工具条EX7", "0", std::to_string(kOkButton)}),
       [&] { return !DataSelector().nested_edit; },
       [&] {
         EXPECT_EQ(LabelText(), kNestedEditConfirmedText);
         return true;
       },
       PressCommand(kOkButton)},
      [&] { EXPECT_TRUE(OpenDataSelector(owner.get(), kListType, golden::Hex(sample.sample), &result)); });
  EXPECT_EQ(golden::ToHex(result), golden::ToHex(golden::Hex(sample.changed)));
  EXPECT_EQ(host.WaitForExit(60000), std::optional<DWORD>(0));
}

// The item-list window's "保存到文件" proposes the time (the clock fixed at 9 o'clock sharp: the
// time ends after the hour) with the type's extension.
TEST_F(DataSelectorWindowTest, ItemListWindowProposesTheTimeAsItsFileName) {
  auto dialogs = std::make_shared<RecordingDialogs>();  // no answer: the save is cancelled
  const auto previous = SetDialogAnswerer(dialogs);
  SetEnvironmentVariableW(L"LUMO_TEST_CLOCK", L"2026-12-14 09:00:00");
  constexpr int32_t kSaveButton = 0;
  RunWithSteps({[] {
                  if (!framework::IsWindowLoaded(forms::kItemListEditorIds.window)) return false;
                  framework::RaiseControlEvent(forms::kItemListEditorIds.window, forms::kItemListEditorIds.command_bar,
                                               0, {kSaveButton, 0, 0, 0});
                  return true;
                },
                [] {
                  framework::DestroyFormWindow(forms::kItemListEditorIds.window);
                  return true;
                }},
               [] { (void)OpenItemDataEditor(ListSample(), false, kListType, nullptr); });
  SetEnvironmentVariableW(L"LUMO_TEST_CLOCK", nullptr);
  SetDialogAnswerer(previous);
  ASSERT_EQ(dialogs->saved.size(), 1u);
  EXPECT_EQ(dialogs->saved[0].title, "保存到文件");
  EXPECT_EQ(dialogs->saved[0].initial_file, "2026年12月14日9时.ListDataEx");
}

}  // namespace
}  // namespace lumo::editors
