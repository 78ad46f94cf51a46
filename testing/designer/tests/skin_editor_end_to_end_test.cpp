// The skin editor in host mode (control kind -3) and in default mode, driven by the designer
// stand-in and the automation channel: what comes back to the host after keys, typed parameter
// cells, a paste, the kind chooser and its close button; the icons' captions after an insert; the
// preview switch in the settings file.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/base64/base64.h"
#include "common/text/wide_text.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "engine/abi/control_properties.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
constexpr int kSkinEditType = 3;
constexpr int kPaste = 3, kPreviewSwitch = 4, kNewSkin = 5, kChangeKind = 6, kOk = 8, kCancel = 9;
constexpr char kCommandBar[] = "辅助功能工具条EX7";
constexpr char kIcons[] = "图标列表框EX1";
constexpr char kValues[] = "超级列表框EX1";
const std::string kChooser = std::to_string(forms::kSkinKindChooserIds.window),
                  kKinds = std::to_string(forms::kSkinKindChooserIds.kind_list),
                  kChooserOk = std::to_string(forms::kSkinKindChooserIds.confirm_button);
const std::string kSelected = std::to_string(props::IcoListboxEx::kSelectedItem);

// One skin edit in host mode on the host window itself.
class SkinHostRun {
 public:
  explicit SkinHostRun(const std::vector<uint8_t>& value) {
    EXPECT_TRUE(host_.WriteData(value));
    EditRequest request;
    request.command = kEditCommandStart;
    request.control_kind = -kSkinEditType;
    request.parent_window = static_cast<int32_t>(reinterpret_cast<intptr_t>(host_.window()));
    request.host_flag = 1;
    bool started = host_.WriteCommand(request) && host_.StartHostMode(Program()) &&
                   DesignerHost::PumpUntil([&] { return host_.announcements() >= 1; }, kWaitMs);
    if (started) PostMessageW(host_.link_window(), kHostLinkRunCommand, 0, 0);
    if (started) client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    // The editor is there once the first icon is selected.
    started_ = client_ && Eventually({"get", "0", kIcons, kSelected});
  }
  ~SkinHostRun() {
    RemovePropW(host_.window(), kHostRunningProperty);
    host_.WaitForExit(kWaitMs);
  }

  bool started() const { return started_; }
  DesignerHost& host() { return host_; }

  bool Ok(const std::vector<std::string>& request) { return RequestOk(*client_, request); }
  bool Eventually(const std::vector<std::string>& request) { return AskUntilOk(*client_, request); }
  std::optional<std::string> Get(const std::string& window, const std::string& control, int number) {
    return client_->GetProperty(window == "0" ? 0 : std::stoi(window), control, number);
  }
  bool Press(int button) { return Ok({"press", "0", kCommandBar, "0", std::to_string(button)}); }
  // A key on the icon list as its event 21 carries it: key down (256), then the key.
  bool Key(int key) { return Ok({"press", "0", kIcons, "21", "256", "0", std::to_string(key), "0"}); }
  bool Sync() { return client_->Sync(kWaitMs); }
  // The one open box says `text`; it is answered with OK.
  bool AnswerBox(const std::string& text) {
    const auto boxes = WaitForBoxes(*client_);
    return boxes.size() == 1 && boxes[0].second == text && client_->AnswerMessageBox(std::to_string(IDOK));
  }
  // Once what was sent before has run: the selected icon is `item`.
  bool Selected(const std::string& item) {
    return Sync() && Get("0", kIcons, props::IcoListboxEx::kSelectedItem) == item;
  }
  // The captions of the icons, once what was sent before has run.
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    if (!Sync()) return captions;
    for (int index = 0;; ++index) {
      auto answer = client_->Request({"title", "0", kIcons, std::to_string(index)});
      if (!answer || answer->size() != 2 || (*answer)[0] != "ok") return captions;
      captions.push_back((*answer)[1]);
    }
  }
  // Once what was sent before has run, the kind chooser is open, or gone.
  bool ChooserOpen() { return Sync() && Ok({"get", kChooser, kKinds, kSelected}); }
  bool ChooserGone() { return Sync() && !Get(kChooser, kKinds, props::IcoListboxEx::kSelectedItem); }
  // The chooser's own close button: the window is asked to close.
  bool CloseChooser() {
    struct Search {
      DWORD process;
      HWND found = nullptr;
    } search{host_.process_id()};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          DWORD process = 0;
          GetWindowThreadProcessId(window, &process);
          wchar_t title[32] = {};
          GetWindowTextW(window, title, 32);
          if (process != s->process || std::wstring(title) != L"选择新建皮肤类型") return TRUE;
          s->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found && PostMessageW(search.found, WM_SYSCOMMAND, SC_CLOSE, 0);
  }

  // The edit's end as the host sees it: the result message's wParam and the data file.
  std::optional<WPARAM> Result() {
    if (!DesignerHost::PumpUntil([&] { return !host_.edits_done().empty(); }, kWaitMs)) return std::nullopt;
    return host_.edits_done()[0].wparam;
  }

 private:
  DesignerHost host_;
  std::optional<framework::AutomationClient> client_;
  bool started_ = false;
};

struct HostCase {
  const char* what;
  std::function<bool(SkinHostRun&)> steps;
  std::vector<uint8_t> expected;
  WPARAM confirmed;
};

std::vector<HostCase> HostCases() {
  const std::vector<uint8_t> button = ButtonSkinSample();
  std::vector<uint8_t> second_cleared = button;
  PutSkinInt(second_cleared, kButtonSkinRecordsAt + 60, -1);
  for (int field = 1; field < 15; ++field) PutSkinInt(second_cleared, kButtonSkinRecordsAt + 60 + 4 * field, 0);
  std::vector<uint8_t> first_cleared = button;
  PutSkinInt(first_cleared, kButtonSkinRecordsAt, -1);
  for (int field = 1; field < 15; ++field) PutSkinInt(first_cleared, kButtonSkinRecordsAt + 4 * field, 0);
  std::vector<uint8_t> typed = button;
  PutSkinInt(typed, kButtonSkinParamsAt, 12);
  PutSkinInt(typed, kButtonSkinParamsAt + 4, 0);
  PutSkinInt(typed, kButtonSkinParamsAt + 8, -5);
  const std::vector<uint8_t> named_dialog =
      EmptyDialogSkinSample(golden::Hex("09 63 AE 94 00 00"), golden::Hex("6C 00 75 00 6D 00 6F 00 00 00"));
  const std::vector<uint8_t> dialog = EmptyDialogSkinSample({}, {});
  return {
      {"confirmed unchanged", [](SkinHostRun& run) { return run.Press(kOk); }, button, 1},
      {"cancelled", [](SkinHostRun& run) { return run.Press(kCancel); }, button, 0},
      {"Right, then Delete: element 2 is cleared",
       [](SkinHostRun& run) {
         return run.Key(VK_RIGHT) && run.Selected("1") && run.Key(VK_DELETE) && run.Press(kOk);
       },
       second_cleared, 1},
      {"Ctrl+X puts element 1 on the clipboard, then clears it",
       [](SkinHostRun& run) {
         // The clipboard is read once the edit has ended: polling it would keep the program from
         // opening it.
         const std::string prefix = R"({"LumoDataType":"json","LumoDataTag":"","LumoData":")";
         return framework::SetClipboardText("") && run.Ok({"hold", "ctrl"}) && run.Key('X') && run.Press(kOk) &&
                run.Result() && framework::GetClipboardText().value_or("").starts_with(prefix);
       },
       first_cleared, 1},
      {"Ctrl+X while another program holds the clipboard: the box, and element 1 stays",
       [](SkinHostRun& run) {
         // Held by a window: Wine lets a second opener without a window in while the holder has none.
         const bool held = OpenClipboard(run.host().window()) != 0;
         const bool told = held && run.Ok({"hold", "ctrl"}) && run.Key('X') &&
                           run.AnswerBox("剪贴板被其他程序占用，无法复制。");
         if (held) CloseClipboard();
         return told && run.Press(kOk);
       },
       button, 1},
      {"typed cells: a number, no digits, a sign and trailing text",
       [](SkinHostRun& run) {
         return run.Ok({"cell", "0", kValues, "0", "1", "12"}) && run.Ok({"cell", "0", kValues, "1", "1", "abc"}) &&
                run.Ok({"cell", "0", kValues, "2", "1", " -5x"}) && run.Press(kOk);
       },
       typed, 1},
      {"another skin pasted",
       [dialog](SkinHostRun& run) {
         const std::string text =
             R"({"LumoDataType":"SkinEx","LumoDataTag":"","LumoData":")" + Base64Text(dialog) + R"("})";
         return framework::SetClipboardText(text) && run.Press(kPaste) && run.Press(kOk);
       },
       dialog, 1},
      {"new skin of kind 700 keeps the name and author",
       [](SkinHostRun& run) {
         return run.Press(kNewSkin) && run.ChooserOpen() && run.Ok({"press", kChooser, kChooserOk, "0"}) &&
                run.ChooserGone() && run.Press(kOk);
       },
       named_dialog, 1},
      {"the chooser closed by its close button changes nothing",
       [](SkinHostRun& run) {
         return run.Press(kChangeKind) && run.ChooserOpen() && run.CloseChooser() && run.ChooserGone() &&
                run.Press(kOk);
       },
       button, 1},
  };
}

// What comes back to the host (the result message and the data file) after the user's steps.
TEST(SkinEditorEndToEndTest, HostModeHandsBackWhatTheUserDid) {
  for (const HostCase& c : HostCases()) {
    SCOPED_TRACE(c.what);
    SkinHostRun run(ButtonSkinSample());
    if (!run.started() || !c.steps(run)) {
      ADD_FAILURE() << "the steps did not run";
      continue;
    }
    const std::optional<WPARAM> confirmed = run.Result();
    EXPECT_EQ(confirmed, std::optional<WPARAM>(c.confirmed));
    if (confirmed) {
      EXPECT_EQ(run.host().edits_done()[0].lparam, 0);
    }
    EXPECT_EQ(run.host().ReadData(), c.expected);
  }
}

// "向前插入" on element 3 of a dialog-box skin puts a "新加帧" icon third; the icons after it keep
// the captions they had, which then no longer match their element numbers.
TEST(SkinEditorEndToEndTest, InsertingBeforeKeepsTheOtherCaptions) {
  SkinHostRun run(EmptyDialogSkinSample({}, {}));
  ASSERT_TRUE(run.started());
  const std::vector<std::string> before = run.Captions();
  ASSERT_EQ(before.size(), 24u);
  EXPECT_TRUE(before[2].starts_with("2.")) << before[2];
  ASSERT_TRUE(run.Ok({"select", "0", kIcons, "2"}));
  ASSERT_TRUE(run.Selected("2"));
  ASSERT_TRUE(run.Ok({"press", "0", kIcons, "3", "2"}));  // right click on icon 2: the element menu
  ASSERT_TRUE(run.Sync());
  ASSERT_TRUE(run.Ok({"choose", "向前插入"}));
  std::vector<std::string> expected = before;
  expected.insert(expected.begin() + 2, "新加帧");
  EXPECT_EQ(run.Captions(), expected);
  ASSERT_TRUE(run.Press(kCancel));
  EXPECT_EQ(run.Result(), std::optional<WPARAM>(0));
}

int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset) {
  int32_t value = 0;
  if (offset + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

// A parameter typed into the nested editor's value list goes with the skin it hands back: element
// 1 of a dialog-box skin gets a new window skin whose first parameter is 12.
TEST(SkinEditorEndToEndTest, NestedEditorTakesItsTypedCells) {
  constexpr forms::SkinEditorIds ids = forms::kNestedSkinEditorIds;
  const std::string nested = std::to_string(ids.window), nested_list = std::to_string(ids.icon_list),
                    nested_values = std::to_string(ids.value_list), nested_bar = std::to_string(ids.command_bar);
  constexpr int kNestedNew = 4, kNestedOk = 7;
  SkinHostRun run(EmptyDialogSkinSample({}, {}));
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Ok({"press", "0", kIcons, "6", "0"}));  // double click on element 1
  ASSERT_TRUE(run.Sync());
  ASSERT_TRUE(run.Ok({"get", nested, nested_list, kSelected}));
  ASSERT_TRUE(run.Ok({"press", nested, nested_bar, "0", std::to_string(kNestedNew)}));
  ASSERT_TRUE(run.ChooserOpen());
  ASSERT_TRUE(run.Ok({"press", kChooser, kChooserOk, "0"}));  // "1000.窗口EX", the first offered
  ASSERT_TRUE(run.Sync());
  ASSERT_TRUE(run.Ok({"select", nested, nested_list, "3"}));
  ASSERT_TRUE(run.Ok({"cell", nested, nested_values, "0", "1", "12"}));
  ASSERT_TRUE(run.Ok({"press", nested, nested_bar, "0", std::to_string(kNestedOk)}));
  ASSERT_TRUE(run.Press(kOk));
  ASSERT_EQ(run.Result(), std::optional<WPARAM>(1));
  const std::vector<uint8_t> data = run.host().ReadData();
  ASSERT_EQ(IntAt(data, 24), 1) << "one picture";
  EXPECT_EQ(IntAt(data, IntAt(data, 36)), 0) << "element 1 holds it";
  const size_t inner = static_cast<size_t>(IntAt(data, IntAt(data, 28) + 20));
  EXPECT_EQ(IntAt(data, inner + 20), 1000);
  EXPECT_EQ(IntAt(data, inner + static_cast<size_t>(IntAt(data, inner + 44))), 12);
}

// The preview switch writes "关" or "开" and keeps every other line; the next run reads it back:
// its switch then offers "开启预览", which writes "开".
TEST(SkinEditorEndToEndTest, PreviewSwitchIsWrittenAndReadBack) {
  const std::string others = "[编辑器配置]\r\n服务地址=https://svc.test/\r\n";
  const std::string tail = "[其他]\r\n皮肤编辑预览=关\r\n";
  // A program of its own, whose settings file holds other keys beside the preview switch.
  const std::string folder = ProgramCopyWithSettings("lumo_skinpreview_", others + "皮肤编辑预览=开\r\n" + tail);
  ASSERT_FALSE(folder.empty());
  const auto settings = [&] {
    auto bytes = framework::ReadFileBytes(folder + "LumoAttrEdit.ini").value_or(std::vector<uint8_t>{});
    return std::string(bytes.begin(), bytes.end());
  };
  for (const char* written : {"关", "开"}) {
    SCOPED_TRACE(written);
    DesignerHost host;
    ASSERT_TRUE(host.StartProgram(folder + "LumoAttributeEditor_lumo.exe", {}));
    auto client = framework::AutomationClient::Connect(host.process_id(), kWaitMs);
    ASSERT_TRUE(client);
    ASSERT_TRUE(AskUntilOk(*client, {"get", "0", kIcons, kSelected}));
    // The file is read once the program has ended: a reader holding it open would make the
    // program's write fail.
    ASSERT_TRUE(RequestOk(*client, {"press", "0", kCommandBar, "0", std::to_string(kPreviewSwitch)}));
    ASSERT_TRUE(RequestOk(*client, {"press", "0", kCommandBar, "0", std::to_string(kCancel)}));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(settings(), others + "皮肤编辑预览=" + written + "\r\n" + tail);
  }
  std::error_code ignored;
  std::filesystem::remove_all(TextToWide(folder), ignored);
}

}  // namespace
}  // namespace lumo::designer
