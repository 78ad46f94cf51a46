// The real program under wine64 with modules planted where its loaders look: the shared path
// mapping "LumoCore_Win32_<pid>.lib", created by another process before the program runs, and
// the path file "C:\LumoCore_win32.ini", naming a folder whose engine module and
// "miniblink\node.dll" are not the program's. The program loads neither planted file (each
// leaves a marker file when loaded), and its editor works on the carried engine and its own
// web view library.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "common/win/handle_owners.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "platform/framework/standin/win_handles.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
const wchar_t kPathFile[] = L"C:\\LumoCore_win32.ini";

std::wstring Folder() { return TextToWide(ProgramFolder()); }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder that the path file names, holding the module that is not the engine twice: as the
// engine module file and as the web view library.
struct PlantedFolder {
  std::wstring folder = Folder() + L"planted";
  std::wstring engine = folder + L"\\LumoCore_Win32.lib";
  std::wstring web_view = folder + L"\\miniblink\\node.dll";

  bool Make() {
    const std::wstring foreign = Folder() + L"foreign_module.dll";
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW((folder + L"\\miniblink").c_str(), nullptr);
    for (const std::wstring& file : {engine, web_view}) DeleteFileW((file + L".loaded").c_str());
    return CopyFileW(foreign.c_str(), engine.c_str(), FALSE) && CopyFileW(foreign.c_str(), web_view.c_str(), FALSE);
  }
};

// Starts the program held before its first instruction, puts `planted` into its shared path
// mapping as another process of the session could, and lets it run.
struct PlantedStart {
  UniqueFile process;
  UniqueFile mapping;
  DWORD process_id = 0;

  bool Start(const std::wstring& arguments, const std::string& planted) {
    const std::wstring program = Folder() + L"lumo\\LumoAttributeEditor_lumo.exe";
    std::wstring line = L"\"" + program + L"\" " + arguments;
    SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"1");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &info))
      return false;
    UniqueFile thread(info.hThread);
    process.reset(info.hProcess);
    process_id = info.dwProcessId;
    const std::wstring name = L"LumoCore_Win32_" + std::to_wstring(process_id) + L".lib";
    mapping.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1024, name.c_str()));
    if (!mapping) return false;
    void* view = MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, 1024);
    if (!view) return false;
    std::memcpy(view, planted.c_str(), planted.size() + 1);
    UnmapViewOfFile(view);
    return ResumeThread(thread.get()) != static_cast<DWORD>(-1);
  }

  // A program that did not end by itself is ended, so a failed run leaves nothing behind.
  ~PlantedStart() {
    if (process && WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0) {
      TerminateProcess(process.get(), 1);
      WaitForSingleObject(process.get(), kWaitMs);
    }
  }

  bool Ended() {
    return DesignerHost::PumpUntil([&] { return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0; }, kWaitMs);
  }
};

TEST(PlantedModuleEndToEndTest, NeitherThePlantedMappingNorThePathFileChoosesCodeTheProgramRuns) {
  PlantedFolder planted;
  ASSERT_TRUE(planted.Make());
  const std::string engine_text = WideToText(planted.engine);
  ASSERT_TRUE(framework::WriteFileBytes(WideToText(kPathFile),
                                        std::vector<uint8_t>(engine_text.begin(), engine_text.end())));
  const std::wstring text_file = Folder() + L"planted-module.txt";
  const std::vector<uint8_t> text{'a', 0, 'b', 0};
  ASSERT_TRUE(framework::WriteFileBytes(WideToText(text_file), text));

  // This process takes its place on the desktop before the program starts, as the tests that start
  // the program from a designer's host window do. Under Wine a desktop that no process holds is
  // closed; a program that started alone while the last one was closing made its first windows
  // there (its automation channel among them) and lost them with it.
  framework::UniqueWindow desktop_holder(
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(desktop_holder);
  PlantedStart program;
  ASSERT_TRUE(program.Start(L"\"" + text_file + L"\"", engine_text));
  auto client = framework::AutomationClient::Connect(program.process_id, kWaitMs);
  ASSERT_TRUE(client.has_value()) << ProgramWindowsText(program.process_id);
  // The text editor's command toolbar is an engine control: its "取消" answers only when the
  // carried engine is bound.
  EXPECT_TRUE(PressCommand(*client, kTextCancel));
  EXPECT_TRUE(program.Ended());
  EXPECT_FALSE(Exists(planted.engine + L".loaded")) << "the planted engine module was loaded";
  EXPECT_FALSE(Exists(planted.web_view + L".loaded")) << "the planted web view library was loaded";
  EXPECT_EQ(framework::ReadFileBytes(WideToText(text_file)), std::optional(text));
  DeleteFileW(kPathFile);
  DeleteFileW(text_file.c_str());
}

}  // namespace
}  // namespace lumo::designer
