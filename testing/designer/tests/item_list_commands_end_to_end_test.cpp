// The item-list editor window's file and clipboard commands and its other endings in the real
// program under Wine, driven by the designer stand-in and the automation channel: the window
// closed by its close command, file mode on a ".ListDataEx" file, edit mode's clipboard answer,
// "保存到文件", "从文件选择" and "复制".
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/base64/base64.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
constexpr int kSave = 0, kChoose = 1, kCopy = 2, kOk = 7, kCancel = 8;

const std::vector<uint8_t> kList = golden::Hex(ItemWindowSampleOf(9).sample);
const std::vector<uint8_t> kListChanged = golden::Hex(ItemWindowSampleOf(9).changed);

// One program run with the automation channel; host mode on the host window when `edit_type` is
// given, else the program started with `arguments`.
class ItemListRun {
 public:
  ItemListRun(const std::vector<uint8_t>& data, int32_t edit_type) {
    EXPECT_TRUE(host_.WriteData(data));
    host_mode_ = StartHostModeEdit(host_, HostEditRequest(-edit_type, host_.window()));
    Connect(host_mode_);
  }
  explicit ItemListRun(const std::vector<std::string>& arguments) {
    Connect(host_.StartProgram(Program(), arguments));
  }
  ~ItemListRun() { End(); }

  // Ends host mode and waits for the program to end (messages are pumped meanwhile).
  std::optional<DWORD> End() {
    if (host_mode_) RemovePropW(host_.window(), kHostRunningProperty);
    return host_.WaitForExit(kWaitMs);
  }

  bool started() const { return started_; }
  DesignerHost& host() { return host_; }

  bool Ask(const std::vector<std::string>& request) { return AskUntilOk(*client_, request); }
  bool Press(int button) { return PressCommand(*client_, button); }
  // The sample's one change, as the item-list runs make it (its golden bytes are the sample's).
  bool Change(int32_t edit_type) { return MakeSampleChange(*client_, ItemWindowSampleOf(edit_type), kWaitMs); }
  // The window's own close command, as its title bar's close button gives it.
  bool CloseWindow() {
    struct Search {
      DWORD process;
      HWND found = nullptr;
    } search{host_.process_id()};
    const auto visit = [](HWND window, LPARAM data) -> BOOL {
      auto* s = reinterpret_cast<Search*>(data);
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      wchar_t title[16] = {};
      GetWindowTextW(window, title, 16);
      if (process != s->process || std::wstring(title) != L"项目编辑") return TRUE;
      s->found = window;
      return FALSE;
    };
    EnumChildWindows(host_.window(), visit, reinterpret_cast<LPARAM>(&search));
    if (!search.found) EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    return search.found && PostMessageW(search.found, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  // What the host was told, and the data file then.
  std::optional<std::pair<EditDone, std::vector<uint8_t>>> Result() {
    if (!DesignerHost::PumpUntil([&] { return !host_.edits_done().empty(); }, kWaitMs)) return std::nullopt;
    return std::pair{host_.edits_done()[0], host_.ReadData()};
  }

 private:
  void Connect(bool started) {
    if (started) client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    // The window is there once its item tree answers.
    started_ = client_ && Ask({"get", "0", "编辑项目树形列表框EX", std::to_string(framework::kPropWidth)});
  }

  DesignerHost host_;
  bool host_mode_ = false;
  bool started_ = false;
  std::optional<framework::AutomationClient> client_;
};

// The window closed by its close command after a change leaves the data file and tells the host
// (0, 0), as "取消" does.
TEST(ItemListCommandsEndToEndTest, ClosedWindowEndsTheEditAsCancelled) {
  ItemListRun run(kList, 9);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Change(9));
  ASSERT_TRUE(run.CloseWindow());
  const auto result = run.Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->first.wparam, 0u);
  EXPECT_EQ(result->first.lparam, 0);
  EXPECT_EQ(result->second, kList);
  EXPECT_EQ(run.End(), std::optional<DWORD>(0));
  EXPECT_EQ(run.host().edits_done().size(), 1u) << "the edit ends once";
}

// File mode on a ".ListDataEx" file: "确定" writes the changed list over it, "取消" leaves it; edit
// mode puts the result on the clipboard under the type's name with "ok:" and the file's path.
TEST(ItemListCommandsEndToEndTest, FileAndEditModeAnswers) {
  for (const int button : {kOk, kCancel}) {
    SCOPED_TRACE(button);
    const std::string base = framework::NewTemporaryFileName("lst");
    const std::string path = base + ".ListDataEx";
    ASSERT_TRUE(framework::WriteFileBytes(path, kList));
    {
      ItemListRun run(std::vector<std::string>{path});
      ASSERT_TRUE(run.started());
      ASSERT_TRUE(run.Change(9));
      ASSERT_TRUE(run.Press(button));
      EXPECT_EQ(run.host().WaitForExit(kWaitMs), std::optional<DWORD>(0));
    }
    EXPECT_EQ(framework::ReadFileBytes(path), button == kOk ? kListChanged : kList);
    framework::DeleteFileAt(path);
    framework::DeleteFileAt(base);
  }

  const std::string path = framework::NewTemporaryFileName("lst");
  ASSERT_TRUE(framework::WriteFileBytes(path, kList));
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ClipboardWatch clipboard;
  {
    ItemListRun run(std::vector<std::string>{path, "EditMode", "9"});
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.Change(9));
    ASSERT_TRUE(run.Press(kOk));
    EXPECT_EQ(run.host().WaitForExit(kWaitMs), std::optional<DWORD>(0));
  }
  const std::string answer = R"({"LumoDataType":"ListDataEx","LumoDataTag":"ok:)" + JsonEscaped(path) +
                             R"(","LumoData":")" + Base64Text(kListChanged) + R"("})";
  EXPECT_EQ(clipboard.WaitForText(answer, kWaitMs), answer);
  EXPECT_EQ(framework::ReadFileBytes(path), kListChanged);
  framework::DeleteFileAt(path);
}

// "保存到文件" of a cursor set proposes the date and time with ".CurEx" and writes the set; "复制"
// puts it on the clipboard under "CurEx" with an empty tag.
TEST(ItemListCommandsEndToEndTest, SaveAndCopyOfACursorSet) {
  const std::vector<uint8_t> cursors = golden::Hex(ItemWindowSampleOf(10).sample);
  const std::string saved = framework::NewTemporaryFileName("sav");
  framework::DeleteFileAt(saved);  // a new file: the save does not ask about replacing it
  ScriptedDialogs dialogs(saved + "\n");
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ClipboardWatch clipboard;
  ItemListRun run(cursors, 10);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Press(kSave));
  ASSERT_TRUE(run.Press(kCopy));
  ASSERT_TRUE(run.Press(kCancel));
  const auto result = run.Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->first.wparam, 0u);
  // The copy as the program left it on the clipboard, read once the edit has ended.
  const std::string copied = R"({"LumoDataType":"CurEx","LumoDataTag":"","LumoData":")" + Base64Text(cursors) + R"("})";
  EXPECT_EQ(clipboard.WaitForText(copied, kWaitMs), copied);
  EXPECT_EQ(framework::ReadFileBytes(saved), cursors);
  const auto requests = dialogs.Requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_GE(requests[0].size(), 7u);
  EXPECT_EQ(requests[0][0], "save");
  EXPECT_EQ(requests[0][2], "保存到文件");
  EXPECT_TRUE(requests[0][3].ends_with(".CurEx")) << requests[0][3];
  EXPECT_NE(requests[0][3].find("年"), std::string::npos) << requests[0][3];
  EXPECT_EQ(requests[0][4], "CurEx(*.CurEx)|*.CurEx|所有文件(*.*)|*.*");
  EXPECT_TRUE(requests[0][5].ends_with("\\lumo\\CurEx")) << requests[0][5];
  EXPECT_EQ(requests[0][6], "CurEx");
  framework::DeleteFileAt(saved);
}

// "从文件选择" makes a chosen file the value; a cancelled dialog or a file that cannot be read
// leaves it. "取消" after a chosen file leaves the data file.
TEST(ItemListCommandsEndToEndTest, ChooseFromFile) {
  const std::string file = framework::NewTemporaryFileName("lst");
  struct Case {
    const char* what;
    bool file_there;
    std::string answer;
    int button;
    WPARAM status;
    std::vector<uint8_t> data;
  } cases[] = {
      {"a file, confirmed", true, file, kOk, 1, kListChanged},
      {"a file, then cancelled", true, file, kCancel, 0, kList},
      {"the dialog cancelled", true, "", kOk, 1, kList},
      {"a file that cannot be read", false, file, kOk, 1, kList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    framework::DeleteFileAt(file);
    if (c.file_there) {
      ASSERT_TRUE(framework::WriteFileBytes(file, kListChanged));
    }
    ScriptedDialogs dialogs(c.answer + "\n");
    ItemListRun run(kList, 9);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.Press(kChoose));
    ASSERT_TRUE(run.Press(c.button));
    const auto result = run.Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first.wparam, c.status);
    EXPECT_EQ(golden::ToHex(result->second), golden::ToHex(c.data));
    const auto requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_GE(requests[0].size(), 6u);
    EXPECT_EQ(requests[0][0], "open");
    EXPECT_EQ(requests[0][2], "选择文件");
    EXPECT_EQ(requests[0][4], "ListDataEx(*.ListDataEx)|*.ListDataEx|所有文件(*.*)|*.*");
    EXPECT_TRUE(requests[0][5].ends_with("\\lumo\\ListDataEx")) << requests[0][5];
  }
  framework::DeleteFileAt(file);
}

}  // namespace
}  // namespace lumo::designer
