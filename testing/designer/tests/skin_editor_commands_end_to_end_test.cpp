// The skin editor's file commands in host mode, driven by the designer stand-in and the automation
// channel: "从文件选择" of a good, a damaged and an unreadable file and a cancelled dialog, a skin
// loaded by a click in the library tree, and what "保存到文件" asks the dialog and writes.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/edit_request.h"
#include "engine/abi/control_properties.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"
#include "skineditor/skin_editor_window.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/engine_module_beside.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
constexpr int kSaveToFile = 0, kChooseFile = 1, kOk = 8, kCancel = 9;
const std::string kSelected = "2";  // the icon list's selected item

std::string LibraryFolder() { return ProgramFolder() + "lumo\\skinList"; }

// A button skin (kind 1600) with every slot of its layout and the given parameters, as the engine
// module beside the test packs it.
std::vector<uint8_t> ButtonSkin(std::initializer_list<int32_t> params) {
  static const bool bound = (testing::BindEngineModuleBesideProgram(), true);
  (void)bound;
  skin::SkinCatalogue catalogue;
  skin::BuildSkinCatalogue(1600, catalogue);
  skin::SkinInfo skin;
  skin.LoadSkinInfo({});
  skin.SetSkinKind(1600);
  skin::ElementRecord empty{};
  empty[0] = 1;
  for (int32_t e = 1; e <= catalogue.ElementCount; ++e) skin.InsertElement(-1, empty, {});
  for (int32_t value : params) skin.InsertParam(-1, value);
  return skin.PackSkinInfo();
}

// One skin edit in host mode on the host window itself.
class SkinEdit {
 public:
  explicit SkinEdit(const std::vector<uint8_t>& value) {
    EXPECT_TRUE(host_.WriteData(value));
    EditRequest request;
    request.command = kEditCommandStart;
    request.control_kind = -3;
    request.parent_window = static_cast<int32_t>(reinterpret_cast<intptr_t>(host_.window()));
    request.host_flag = 1;
    bool started = host_.WriteCommand(request) && host_.StartHostMode(Program()) &&
                   DesignerHost::PumpUntil([&] { return host_.announcements() >= 1; }, kWaitMs);
    if (started) PostMessageW(host_.link_window(), kHostLinkRunCommand, 0, 0);
    if (started) client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    started_ = client_ && DesignerHost::PumpUntil([&] { return Ok({"get", "0", "图标列表框EX1", kSelected}); }, kWaitMs);
  }
  ~SkinEdit() {
    RemovePropW(host_.window(), kHostRunningProperty);
    host_.WaitForExit(kWaitMs);
  }

  bool started() const { return started_; }
  DesignerHost& host() { return host_; }
  framework::AutomationClient& client() { return *client_; }

  bool Ok(const std::vector<std::string>& request) { return RequestOk(*client_, request); }
  bool Press(int button) { return PressCommand(*client_, button); }
  // The texts of the open message boxes, once there is one.
  std::vector<std::string> WaitForBox() {
    std::vector<std::string> texts;
    for (const auto& box : WaitForBoxes(*client_, 1, kWaitMs)) texts.push_back(box.second);
    return texts;
  }
  // The status the host was told, and the data file then.
  std::optional<std::pair<WPARAM, std::vector<uint8_t>>> Result() {
    if (!DesignerHost::PumpUntil([&] { return !host_.edits_done().empty(); }, kWaitMs)) return std::nullopt;
    return std::make_pair(host_.edits_done()[0].wparam, host_.ReadData());
  }

 private:
  DesignerHost host_;
  std::optional<framework::AutomationClient> client_;
  bool started_ = false;
};

// After the load the icon list has the keyboard: a real Right arrow, sent through the system's
// input queue with no click before it, selects the next icon.
TEST(SkinEditorCommandsEndToEndTest, TheIconListHasTheKeyboardAfterTheLoad) {
  SkinEdit edit(ButtonSkin({0, 0, 0, 0}));
  ASSERT_TRUE(edit.started());
  SetForegroundWindow(edit.host().window());
  const auto selected = [&] {
    auto answer = edit.client().Request({"get", "0", "图标列表框EX1", std::to_string(props::IcoListboxEx::kSelectedItem)});
    return answer && answer->size() > 1 ? (*answer)[1] : std::string();
  };
  EXPECT_EQ(selected(), "0");
  ASSERT_TRUE(PressKeys({VK_RIGHT}));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return selected() == "1"; }, kWaitMs)) << selected();
  ASSERT_TRUE(edit.Press(kCancel));
  EXPECT_TRUE(edit.Result().has_value());
}

// "从文件选择" replaces the result only with a skin it could read whole, or a damaged one the user
// keeps; a click on a library file loads it without replacing the result. The host is told after
// "确定" or "取消".
TEST(SkinEditorCommandsEndToEndTest, ChosenFilesAndLibraryClicks) {
  const std::vector<uint8_t> input = ButtonSkin({0, 0, 0, 0});
  const std::vector<uint8_t> good = ButtonSkin({3, -1, 7, 100});
  const std::vector<uint8_t> damaged(good.begin(), good.begin() + 100);
  const std::string file = framework::NewTemporaryFileName("skn");
  const std::string library_file = LibraryFolder() + "\\00-commands-end-to-end.SkinEx";
  CreateDirectoryW(TextToWide(LibraryFolder()).c_str(), nullptr);
  const auto answer_damaged = [](bool keep) {
    return [keep](SkinEdit& edit) {
      const std::vector<std::string> texts = edit.WaitForBox();
      EXPECT_EQ(texts, std::vector<std::string>{skineditor::kDamagedSkinText});
      return edit.client().AnswerMessageBox(std::to_string(keep ? IDYES : IDNO));
    };
  };
  const auto nothing = [](SkinEdit&) { return true; };
  const auto click_library = [](SkinEdit& edit) { return edit.Ok({"press", "0", "树形列表框EX1", "0", "0"}); };
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> file;     // the chosen file's bytes; none: no such file
    std::string answer;                            // the open dialog's answer; none asked when empty
    std::function<bool(SkinEdit&)> after_choice;  // the steps after "从文件选择" or the click
    std::optional<std::vector<uint8_t>> library;   // a library file's bytes: clicked instead of chosen
    int button;
    WPARAM status;
    std::vector<uint8_t> data;
  } cases[] = {
      {"a good file, confirmed", good, file, nothing, {}, kOk, 1, good},
      {"a good file, then cancelled", good, file, nothing, {}, kCancel, 0, input},
      {"the dialog cancelled", good, "", nothing, {}, kOk, 1, input},
      {"a file that cannot be read", std::nullopt, file, nothing, {}, kOk, 1, input},
      {"a damaged file not kept", damaged, file, answer_damaged(false), {}, kOk, 1, input},
      {"a damaged file kept, then cancelled", damaged, file, answer_damaged(true), {}, kCancel, 0, input},
      {"a library file clicked, confirmed", {}, "", click_library, good, kOk, 1, good},
      {"a library file clicked, then cancelled", {}, "", click_library, good, kCancel, 0, input},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    framework::DeleteFileAt(file);
    if (c.file) {
      ASSERT_TRUE(framework::WriteFileBytes(file, *c.file));
    }
    if (c.library) {
      ASSERT_TRUE(framework::WriteFileBytes(library_file, *c.library));
    }
    ScriptedDialogs dialogs(c.answer + "\n");
    SkinEdit edit(input);
    ASSERT_TRUE(edit.started());
    if (!c.library) {
      ASSERT_TRUE(edit.Press(kChooseFile));
    }
    ASSERT_TRUE(c.after_choice(edit));
    ASSERT_TRUE(edit.Press(c.button));
    const auto result = edit.Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first, c.status);
    EXPECT_EQ(result->second, c.data);
    if (!c.library) {
      const auto requests = dialogs.Requests();
      ASSERT_EQ(requests.size(), 1u);
      ASSERT_GE(requests[0].size(), 7u);
      EXPECT_EQ(requests[0][0], "open");
      EXPECT_EQ(requests[0][2], "选择文件");
      EXPECT_EQ(requests[0][3], "");
      EXPECT_EQ(requests[0][4], "皮肤文件(*.SkinEx;*.Ex)|*.SkinEx;*.Ex|所有文件(*.*)|*.*");
      EXPECT_TRUE(requests[0][5].ends_with("\\lumo\\skinList")) << requests[0][5];
    }
    framework::DeleteFileAt(library_file);
  }
  framework::DeleteFileAt(file);
}

// "保存到文件" proposes the date and time with ".SkinEx" in the library's folder and writes the skin
// with the typed parameter; the edit itself goes on.
TEST(SkinEditorCommandsEndToEndTest, SaveToFileWritesTheCollectedSkin) {
  const std::string saved = framework::NewTemporaryFileName("sav");
  framework::DeleteFileAt(saved);  // a new file: the save does not ask about replacing it
  ScriptedDialogs dialogs(saved + "\n");
  const std::vector<uint8_t> input = ButtonSkin({3, -1, 7, 100});
  SkinEdit edit(input);
  ASSERT_TRUE(edit.started());
  ASSERT_TRUE(edit.Ok({"cell", "0", "超级列表框EX1", "0", "1", "12"}));
  ASSERT_TRUE(edit.Press(kSaveToFile));
  ASSERT_TRUE(edit.Press(kCancel));
  const auto result = edit.Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->first, 0u);
  EXPECT_EQ(result->second, input);
  EXPECT_EQ(framework::ReadFileBytes(saved), ButtonSkin({12, -1, 7, 100}));
  const auto requests = dialogs.Requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_GE(requests[0].size(), 7u);
  EXPECT_EQ(requests[0][0], "save");
  EXPECT_EQ(requests[0][2], "保存到文件");
  EXPECT_TRUE(requests[0][3].ends_with(".SkinEx")) << requests[0][3];
  EXPECT_NE(requests[0][3].find("年"), std::string::npos) << requests[0][3];
  EXPECT_NE(requests[0][3].find("日"), std::string::npos) << requests[0][3];
  EXPECT_EQ(requests[0][4], "皮肤文件(*.SkinEx;*.Ex)|*.SkinEx;*.Ex|所有文件(*.*)|*.*");
  EXPECT_TRUE(requests[0][5].ends_with("\\lumo\\skinList")) << requests[0][5];
  EXPECT_EQ(requests[0][6], "SkinEx");
  framework::DeleteFileAt(saved);
}

}  // namespace
}  // namespace lumo::designer
