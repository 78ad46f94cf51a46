// The real program under wine64 when the carried engine cannot go to its usual temporary file:
//  - another module, read-only, stands at "%TEMP%\LumoCore_Win32_20230415.lib": the program writes
//    the carried engine under its own name ("LumoCore_Win32_<pid>.lib") and the editor works on
//    it; an unchanged "确定" leaves the user's file byte for byte;
//  - nothing can be written at all (the temporary folder does not exist, no engine anywhere else):
//    one box says so, then the edit ends as "取消" ends it (nothing written, the host told 0,
//    edit mode answers "cancel:").
// Each case gives the program a temporary folder of its own through TEMP and TMP, which it
// inherits from this test.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "dispatch/edit_session.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/screenshot_step.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;
using Client = framework::AutomationClient;
constexpr DWORD kWaitMs = 60000;

// "文本 ab" as the engine keeps a text (UTF-16LE with its terminator): what the editor shows and
// what an unchanged "确定" hands back.
const Bytes kText{0x87, 0x65, 0x2C, 0x67, 0x20, 0x00, 'a', 0x00, 'b', 0x00, 0x00, 0x00};

enum class Mode { kFile, kEdit, kHost };
const char* Name(Mode mode) { return mode == Mode::kFile ? "file" : mode == Mode::kEdit ? "edit" : "host"; }

std::wstring Folder() { return TextToWide(ProgramFolder()); }
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The temporary folder the started programs see, for the life of the object.
class ProgramTempFolder {
 public:
  explicit ProgramTempFolder(const std::wstring& folder) : folder_(folder) {
    for (const wchar_t* name : {L"TEMP", L"TMP"}) {
      wchar_t value[MAX_PATH + 1];
      const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH + 1);
      saved_.push_back(length > 0 && length <= MAX_PATH ? std::optional(std::wstring(value, length)) : std::nullopt);
      SetEnvironmentVariableW(name, folder_.c_str());
    }
  }
  ~ProgramTempFolder() {
    const wchar_t* names[] = {L"TEMP", L"TMP"};
    for (size_t i = 0; i < saved_.size(); ++i) SetEnvironmentVariableW(names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  ProgramTempFolder(const ProgramTempFolder&) = delete;
  ProgramTempFolder& operator=(const ProgramTempFolder&) = delete;
  const std::wstring& folder() const { return folder_; }

 private:
  std::wstring folder_;
  std::vector<std::optional<std::wstring>> saved_;
};

// A temporary folder whose usual engine file is the module that is not the engine, read-only.
struct ForeignEngineFile {
  std::wstring folder = Folder() + L"foreign-temp-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
  std::wstring usual = folder + L"LumoCore_Win32_20230415.lib";

  bool Make() {
    CreateDirectoryW(folder.c_str(), nullptr);
    SetFileAttributesW(usual.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(usual.c_str());
    DeleteFileW((usual + L".loaded").c_str());
    return CopyFileW((Folder() + L"foreign_module.dll").c_str(), usual.c_str(), FALSE) &&
           SetFileAttributesW(usual.c_str(), FILE_ATTRIBUTE_READONLY);
  }
  // The foreign file is still there as it was, and was never loaded.
  void ExpectUntouched() const {
    EXPECT_EQ(framework::ReadFileBytes(WideToText(usual)),
              framework::ReadFileBytes(WideToText(Folder() + L"foreign_module.dll")));
    EXPECT_FALSE(Exists(usual + L".loaded")) << "the foreign module was loaded";
  }
  // The program's own copy of the engine, which it writes under its process id.
  std::wstring OwnCopy(DWORD process_id) const {
    return folder + L"LumoCore_Win32_" + std::to_wstring(process_id) + L".lib";
  }
};

// True while the system still knows the process (a handle to it can be opened).
bool ProcessStillThere(DWORD process_id) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, process_id);
  if (process == nullptr) return false;
  CloseHandle(process);
  return true;
}

std::optional<EditDone> NextEditDone(DesignerHost& host, size_t before) {
  if (!DesignerHost::PumpUntil([&] { return host.edits_done().size() > before; }, kWaitMs)) return std::nullopt;
  return host.edits_done()[before];
}

// Starts the text editor on `path` (host mode: the host's data file) in `mode`.
bool StartTextEdit(DesignerHost& host, Mode mode, const std::string& path) {
  switch (mode) {
    case Mode::kFile: return host.StartProgram(Program(), {path});
    case Mode::kEdit: return host.StartProgram(Program(), {path, "EditMode", "2"});
    case Mode::kHost: return StartHostModeEdit(host, HostEditRequest(-2, host.window()));
  }
  return false;
}

TEST(EngineImageEndToEndTest, ForeignModuleAtTheUsualTemporaryPathEditorRunsOnItsOwnCopy) {
  ForeignEngineFile foreign;
  ASSERT_TRUE(foreign.Make());
  DWORD ended_program = 0;
  for (const Mode mode : {Mode::kFile, Mode::kHost}) {
    SCOPED_TRACE(Name(mode));
    // The program before has ended and its host let go of it; the system may hold its process a
    // moment longer, and while it does, its file belongs to a process that is still there.
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return ended_program == 0 || !ProcessStillThere(ended_program); }, kWaitMs));
    DesignerHost host;  // its data file in the usual temporary folder
    ProgramTempFolder temp(foreign.folder);
    const std::string path = mode == Mode::kHost ? host.data_file() : host.data_file() + "-own-engine.txt";
    ASSERT_TRUE(framework::WriteFileBytes(path, kText));
    ASSERT_TRUE(StartTextEdit(host, mode, path));
    auto client = Connect(host.process_id());
    // The editor shows the file's text: its edit box is an engine control.
    std::optional<std::string> shown;
    ASSERT_TRUE(DesignerHost::PumpUntil(
        [&] { return (shown = client.GetProperty(0, "编辑框EX1", props::EditboxEx::kContent)).has_value(); }, kWaitMs))
        << ProgramWindowsText(host.process_id());
    EXPECT_EQ(golden::Hex(*shown), kText);
    EXPECT_EQ(client.Request({"boxes"}), (std::vector<std::string>{"ok"})) << "no box";
    EXPECT_TRUE(Exists(foreign.OwnCopy(host.process_id())));
    // The copy an ended program left is removed by the next one that needs its own.
    if (ended_program != 0) {
      EXPECT_FALSE(Exists(foreign.OwnCopy(ended_program)));
    }

    ASSERT_TRUE(PressCommand(client, kTextOk));
    if (mode == Mode::kHost) {
      ASSERT_TRUE(NextEditDone(host, 0));
      EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
    } else {
      EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    }
    EXPECT_EQ(framework::ReadFileBytes(path), kText) << "the file is byte for byte what it was";
    foreign.ExpectUntouched();
    framework::DeleteFileAt(path);
    ended_program = host.process_id();
  }
  DeleteFileW(foreign.OwnCopy(ended_program).c_str());
  SetFileAttributesW(foreign.usual.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(foreign.usual.c_str());
  RemoveDirectoryW(foreign.folder.c_str());
}

TEST(EngineImageEndToEndTest, NoEngineAnywhereOneBoxThenTheCancelEnd) {
  for (const Mode mode : {Mode::kFile, Mode::kEdit, Mode::kHost}) {
    SCOPED_TRACE(Name(mode));
    DesignerHost host;  // its data file in the usual temporary folder
    // A temporary folder that does not exist: no engine file can be written or found.
    ProgramTempFolder temp(Folder() + L"no-temp-" + std::to_wstring(GetCurrentProcessId()) + L"\\missing\\");
    const std::string path = mode == Mode::kHost ? host.data_file() : host.data_file() + "-no-engine.txt";
    ASSERT_TRUE(framework::WriteFileBytes(path, kText));
    ClipboardWatch watch;
    ASSERT_TRUE(StartTextEdit(host, mode, path));
    auto client = Connect(host.process_id());
    const auto boxes = WaitForBoxes(client, 1, kWaitMs);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, kNoEngineTitle);
    EXPECT_EQ(boxes[0].second, kNoEngineText);
    if (ScreenshotStepsFolder() && mode == Mode::kFile) {
      ASSERT_TRUE(ShootStep(client, host.process_id(), "no_engine_box"));
    }
    ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
    switch (mode) {
      case Mode::kFile:
        EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0)) << "no second box";
        break;
      case Mode::kEdit:
        EXPECT_EQ(watch.NextText(kWaitMs),
                  R"({"LumoDataType":"txt","LumoDataTag":"cancel:)" + JsonEscaped(path) + R"(","LumoData":""})");
        EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0)) << "no second box";
        break;
      case Mode::kHost: {
        const auto done = NextEditDone(host, 0);
        ASSERT_TRUE(done) << "no second box";
        EXPECT_EQ(done->wparam, 0u);
        EXPECT_EQ(done->lparam, 0);
        EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
        break;
      }
    }
    EXPECT_EQ(framework::ReadFileBytes(path), kText) << "nothing written";
    framework::DeleteFileAt(path);
  }
}

}  // namespace
}  // namespace lumo::designer
