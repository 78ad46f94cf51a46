// The real-input tour of the data selector ("数据选择器"). No running program opens it (the host
// refuses a second edit while one runs), so it runs here, over a window of the test, as the
// program plugs it in: each shown button of its command toolbar, "刷新" of its library toolbar, a
// row of its library tree and its label are clicked for real through the system's input queue at
// the places the automation channel's requests give, from steps inside its modal loop, and so are
// its title bar's buttons; each case is checked by what OpenDataSelector hands back, a file, the
// clipboard, the label or the window's state.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/dialogs/common_dialogs.h"
#include "common/text/wide_text.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/library_folder.h"
#include "editors/items/nested_edit_answer.h"
#include "engine/abi/control_properties.h"
#include "forms/data_selector_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_server.h"
#include "platform/framework/standin/win_handles.h"
#include "testing/data_selector_steps.h"
#include "testing/real_input_queue.h"

namespace lumo::editors {
namespace {

using Ids = forms::DataSelectorIds;
using Bytes = std::vector<uint8_t>;
using Step = lumo::testing::ModalStep;

constexpr int32_t kListType = 9;  // "ListDataEx"
const std::string kWindow = std::to_string(Ids::kWindow);
const std::string kCommandBar = std::to_string(Ids::kCommandBar);
const std::string kLibraryBar = std::to_string(Ids::kLibraryToolbar);
const std::string kLibraryTree = std::to_string(Ids::kLibraryTree);
const std::string kLabel = std::to_string(Ids::kMessageLabel);
const std::string kTitleBar = std::to_string(Ids::kTitleBar);
enum Command { kChoose, kSave, kCopy, kPaste, kFavourite, kCopyCode, kPlaceholder, kOk, kCancel };
constexpr int kRefresh = 0;
enum TitleButton { kClose, kMaximise, kMinimise };  // the title bar's built-in set

HWND Selector() { return framework::WindowHandle(Ids::kWindow); }

const Bytes kInput{1, 2, 3};
const Bytes kOther{0xC0, 0xDE};

std::optional<RECT> RectOf(const std::vector<std::string>& answer) {
  if (answer.size() != 5 || answer[0] != "ok") return std::nullopt;
  return RECT{std::stoi(answer[1]), std::stoi(answer[2]), std::stoi(answer[3]), std::stoi(answer[4])};
}

// A real click on the middle of `rect`, the selector in front.
bool ClickIn(const std::optional<RECT>& rect, int clicks = 1) {
  if (!rect) return false;
  SetForegroundWindow(framework::WindowHandle(Ids::kWindow));
  for (int i = 0; i < clicks; ++i) {
    if (!test_input::ClickAt(test_input::Middle(*rect))) return false;
  }
  return true;
}

// Steps: a real click on part `index` of a control (a toolbar's button, a tree's row), once it
// is there; the same on the middle of a control, `clicks` times in a row.
Step ClickPart(const std::string& control, int index) {
  return [=] {
    return ClickIn(RectOf(framework::ServeAutomationRequest({"part", kWindow, control, std::to_string(index)})));
  };
}
Step ClickControl(const std::string& control, int clicks = 1) {
  return [=] { return ClickIn(RectOf(framework::ServeAutomationRequest({"rect", kWindow, control})), clicks); };
}
// A step: a key pressed and let go for real, the selector in front.
Step PressKey(WORD key) {
  return [=] {
    SetForegroundWindow(Selector());
    return test_input::PressKeys({key});
  };
}
// A step done once the condition holds.
Step Until(std::function<bool()> condition) { return condition; }

// A step: Shift+Tab pressed and let go for real, the selector in front.
Step PressShiftTab() {
  return [] {
    SetForegroundWindow(Selector());
    bool sent = test_input::SendKey(VK_SHIFT, false);
    sent = sent && test_input::PressKeys({VK_TAB});
    return test_input::SendKey(VK_SHIFT, true) && sent;
  };
}

// Whether the keyboard focus is on the library tree, the selector's one place that takes it.
bool FocusOnTheTree() {
  const std::vector<std::string> answer = framework::ServeAutomationRequest({"handle", kWindow, kLibraryTree});
  if (answer.size() < 2 || answer[0] != "ok") return false;
  const HWND tree = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoull(answer[1])));
  const HWND focus = GetFocus();
  return focus && (focus == tree || IsChild(tree, focus));
}

std::string LabelText() {
  const framework::PropertyValue value = framework::GetProperty(Ids::kWindow, Ids::kMessageLabel, props::LabelEx::kText);
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

std::string LibraryFolderOfType() { return EditTypeInfo(kListType, kEditTypeFolder, LibraryFolder()); }

// The index of the library tree's row titled `title`; -1 when there is none.
int LibraryRow(const std::string& title) {
  for (int i = 0;; ++i) {
    const auto answer = framework::ServeAutomationRequest({"title", kWindow, kLibraryTree, std::to_string(i)});
    if (answer.size() < 2 || answer[0] != "ok") return -1;
    if (answer[1] == title) return i;
  }
}

// The dialogs answer from the case: the open dialog with the chosen file, the save dialog with the
// target; each counts its requests.
class TourDialogs : public DialogAnswerer {
 public:
  TourDialogs(std::string chosen, std::string target) : chosen_(std::move(chosen)), target_(std::move(target)) {}
  std::string AnswerOpenFile(const OpenFileRequest&) override {
    ++asked;
    return chosen_;
  }
  std::string AnswerSaveFile(const SaveFileRequest&) override {
    ++asked;
    return target_;
  }
  int asked = 0;

 private:
  std::string chosen_, target_;
};

// What a case has around its run: a chosen file holding kOther, a save target, a library file
// name of its own, and the program runner's starts.
struct Surroundings {
  std::string chosen = framework::NewTemporaryFileName();
  std::string target = framework::NewTemporaryFileName();
  // Every case removes this file when it ends; process ids repeat between the Wine slots, so the
  // name holds the start time too, or a case in another slot could remove the file of this one.
  std::string library_name =
      "tour-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64()) + ".ListDataEx";
  std::shared_ptr<TourDialogs> dialogs = std::make_shared<TourDialogs>(chosen, target);
  std::vector<std::vector<std::string>> started;
  std::string library_file() const { return LibraryFolderOfType() + "\\" + library_name; }
};

struct SelectorCase {
  const char* name;
  std::string clipboard;  // at the start; none when empty
  std::function<std::deque<Step>(Surroundings&)> steps;  // after the selector shows; they end it
  std::function<void(Surroundings&, const Bytes& result)> check;
};

std::vector<SelectorCase> SelectorCases() {
  const auto then = [](std::initializer_list<Step> steps) { return std::deque<Step>(steps); };
  return {
      {"ChooseFromFileThenOk", "",
       [=](Surroundings& s) {
         return then({ClickPart(kCommandBar, kChoose), Until([&s] { return s.dialogs->asked == 1; }),
                      ClickPart(kCommandBar, kOk)});
       },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kOther); }},
      {"SaveToFileThenCancel", "",
       [=](Surroundings& s) {
         return then({ClickPart(kCommandBar, kSave),
                      Until([&s] { return framework::ReadFileBytes(s.target) == std::optional<Bytes>(kInput); }),
                      ClickPart(kCommandBar, kCancel)});
       },
       [](Surroundings& s, const Bytes& result) {
         EXPECT_EQ(s.dialogs->asked, 1);
         EXPECT_EQ(result, kInput);
       }},
      {"CopyThenCancel", "",
       [=](Surroundings&) {
         return then({ClickPart(kCommandBar, kCopy), Until([] {
                        return framework::GetClipboardText() == ClipboardDataText("ListDataEx", kInput, "");
                      }),
                      ClickPart(kCommandBar, kCancel)});
       },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kInput); }},
      {"PasteThenOk", ClipboardDataText("ListDataEx", kOther, ""),
       [=](Surroundings&) { return then({ClickPart(kCommandBar, kPaste), ClickPart(kCommandBar, kOk)}); },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kOther); }},
      {"PasteThenCancel", ClipboardDataText("ListDataEx", kOther, ""),
       [=](Surroundings&) { return then({ClickPart(kCommandBar, kPaste), ClickPart(kCommandBar, kCancel)}); },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kInput); }},
      // Esc is "取消", Enter "确定", wherever the focus is.
      {"PasteThenEsc", ClipboardDataText("ListDataEx", kOther, ""),
       [=](Surroundings&) { return then({ClickPart(kCommandBar, kPaste), PressKey(VK_ESCAPE)}); },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kInput); }},
      {"PasteThenEnter", ClipboardDataText("ListDataEx", kOther, ""),
       [=](Surroundings&) { return then({ClickPart(kCommandBar, kPaste), PressKey(VK_RETURN)}); },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kOther); }},
      // Tab and Shift+Tab put the keys on the library tree and keep them in the selector: Enter
      // after them is still "确定".
      {"PasteThenTabShiftTabEnter", ClipboardDataText("ListDataEx", kOther, ""),
       [=](Surroundings&) {
         return then({ClickPart(kCommandBar, kPaste), PressKey(VK_TAB), Until(FocusOnTheTree), PressShiftTab(),
                      Until(FocusOnTheTree), PressKey(VK_RETURN)});
       },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kOther); }},
      {"OkWithoutAChange", "", [=](Surroundings&) { return then({ClickPart(kCommandBar, kOk)}); },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kInput); }},
      // "刷新" lists a library file made after the selector opened; its row, clicked, makes it
      // the value "确定" hands back.
      {"RefreshThenTheFilesRowThenOk", "",
       [=](Surroundings& s) {
         auto row = std::make_shared<int>(-1);
         return then({[&s] { return framework::WriteFileBytes(s.library_file(), kOther) && LibraryRow(s.library_name) < 0; },
                      ClickPart(kLibraryBar, kRefresh), Until([&s, row] { return (*row = LibraryRow(s.library_name)) >= 0; }),
                      [row] { return ClickPart(kLibraryTree, *row)(); }, ClickPart(kCommandBar, kOk)});
       },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kOther); }},
      // The title bar's buttons: close ends the selector as "取消" does; maximise fills the
      // screen and, clicked again, gives the selector its place back; minimise minimises it.
      {"PasteThenTitleBarClose", ClipboardDataText("ListDataEx", kOther, ""),
       [=](Surroundings&) { return then({ClickPart(kCommandBar, kPaste), ClickPart(kTitleBar, kClose)}); },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kInput); }},
      {"TitleBarMaximiseRestoreThenOk", "",
       [=](Surroundings&) {
         return then({ClickPart(kTitleBar, kMaximise), Until([] { return IsZoomed(Selector()) != FALSE; }),
                      ClickPart(kTitleBar, kMaximise), Until([] { return !IsZoomed(Selector()); }),
                      ClickPart(kCommandBar, kOk)});
       },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kInput); }},
      {"TitleBarMinimise", "",
       [=](Surroundings&) {
         return then({ClickPart(kTitleBar, kMinimise), Until([] { return IsIconic(Selector()) != FALSE; }),
                      [] { return framework::CloseWindow(Ids::kWindow); }});
       },
       [](Surroundings&, const Bytes& result) { EXPECT_EQ(result, kInput); }},
      // A double click on the label starts the second copy with the value's data file and says so.
      {"LabelDoubleClickStartsTheSecondCopy", "",
       [=](Surroundings& s) {
         return then({ClickControl(kLabel, 2), Until([&s] { return !s.started.empty(); }),
                      Until([] { return LabelText() == kNestedEditStartedText; }), ClickPart(kCommandBar, kCancel)});
       },
       [](Surroundings& s, const Bytes& result) {
         ASSERT_EQ(s.started.size(), 1u);
         ASSERT_FALSE(s.started[0].empty());
         EXPECT_EQ(s.started[0].size(), 3u);
         EXPECT_EQ(s.started[0][1], "EditMode");
         EXPECT_EQ(s.started[0][2], std::to_string(kListType));
         EXPECT_EQ(result, kInput);
       }},
  };
}

class DataSelectorRealInputTour : public ::testing::TestWithParam<SelectorCase> {
 protected:
  void SetUp() override {
    lumo::testing::StartDataSelectorOver(EditorKind::kItemData, {});
    lumo::testing::TestDataSelector().set_program_runner([this](std::span<const std::string> arguments) {
      surroundings_.started.emplace_back(arguments.begin(), arguments.end());
      return true;
    });
    previous_dialogs_ = SetDialogAnswerer(surroundings_.dialogs);
    CreateDirectoryW(TextToWide(LibraryFolderOfType()).c_str(), nullptr);
  }
  void TearDown() override {
    SetDialogAnswerer(previous_dialogs_);
    for (const std::string& file : {surroundings_.chosen, surroundings_.target, surroundings_.library_file()})
      framework::DeleteFileAt(file);
  }

  Surroundings surroundings_;
  std::shared_ptr<DialogAnswerer> previous_dialogs_;
};

TEST_P(DataSelectorRealInputTour, TheClicksDecideWhatIsHandedBack) {
  const SelectorCase& c = GetParam();
  ASSERT_TRUE(framework::WriteFileBytes(surroundings_.chosen, kOther));
  ASSERT_TRUE(framework::SetClipboardText(c.clipboard.empty() ? "before" : c.clipboard));
  framework::UniqueWindow owner(CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                                nullptr, nullptr));
  std::deque<Step> steps{lumo::testing::WhenLoaded(Ids::kWindow, [] {})};
  for (Step& step : c.steps(surroundings_)) steps.push_back(std::move(step));
  Bytes result;
  lumo::testing::RunSelectorSteps(0, std::move(steps),
                                  [&] { EXPECT_TRUE(OpenDataSelector(owner.get(), kListType, kInput, &result)); });
  c.check(surroundings_, result);
}

INSTANTIATE_TEST_SUITE_P(DataSelector, DataSelectorRealInputTour, ::testing::ValuesIn(SelectorCases()),
                         [](const ::testing::TestParamInfo<SelectorCase>& info) { return std::string(info.param.name); });

// "收藏配置", "复制命令代码" and "占位" do nothing and are not shown: they take no room, so no click
// reaches them.
TEST(DataSelectorRealInputTourHidden, ButtonsThatDoNothingAreNotShown) {
  lumo::testing::StartDataSelectorOver(EditorKind::kItemData, {});
  framework::UniqueWindow owner(CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                                nullptr, nullptr));
  std::vector<std::vector<std::string>> answers;
  Bytes result;
  lumo::testing::RunSelectorSteps(
      0,
      {lumo::testing::WhenLoaded(Ids::kWindow,
                                 [&] {
                                   for (int hidden : {kFavourite, kCopyCode, kPlaceholder, kOk})
                                     answers.push_back(framework::ServeAutomationRequest(
                                         {"part", kWindow, kCommandBar, std::to_string(hidden)}));
                                 }),
       ClickPart(kCommandBar, kCancel)},
      [&] { EXPECT_TRUE(OpenDataSelector(owner.get(), kListType, kInput, &result)); });
  ASSERT_EQ(answers.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(answers[i], (std::vector<std::string>{"error", "no such part"})) << i;
  EXPECT_TRUE(RectOf(answers[3]).has_value());
}

}  // namespace
}  // namespace lumo::editors
