// The framework's automation tool (built beside the test program) in another process, sending
// one request to this process until it is answered.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/text/wide_text.h"
#include "platform/framework/command_line.h"
#include "platform/framework/standin/tests/message_pump.h"
#include "platform/framework/standin/tests/test_paths.h"

namespace lumo::framework::testing {

class AutomationToolRequest {
 public:
  explicit AutomationToolRequest(const std::vector<std::string>& fields) {
    const std::wstring program = TextToWide(ProgramFolder() + "automation_tool.exe");
    // Each request its own answer file: two tools running at once never write one file.
    static int requests = 0;
    std::vector<std::string> arguments{std::to_string(GetCurrentProcessId()),
                                       ProgramFolder() + "answer-" + std::to_string(++requests) + ".txt", "--retry"};
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    std::vector<std::u16string> wide;
    for (const auto& argument : arguments) {
      const std::wstring w = TextToWide(argument);
      wide.emplace_back(w.begin(), w.end());
    }
    const std::u16string line = BuildCommandLine(std::u16string(program.begin(), program.end()), wide);
    std::wstring mutable_line(line.begin(), line.end());
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION info{};
    if (CreateProcessW(program.c_str(), mutable_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &info)) {
      CloseHandle(info.hThread);
      process_ = info.hProcess;
    }
  }
  ~AutomationToolRequest() {
    if (process_) CloseHandle(process_);
  }
  AutomationToolRequest(const AutomationToolRequest&) = delete;
  AutomationToolRequest& operator=(const AutomationToolRequest&) = delete;

  bool started() const { return process_ != nullptr; }
  // Runs the message loop until the tool ends (it gives up after a minute itself); its exit code,
  // 0 when the request was answered, 99 when it never started.
  DWORD Finish() {
    if (!process_) return 99;
    PumpUntil([&] { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }, 120000);
    DWORD code = 99;
    GetExitCodeProcess(process_, &code);
    return code;
  }

 private:
  HANDLE process_ = nullptr;
};

// A timer routine that closes every message box of the thread: set it to fire after a long wait
// (kBoxWatchdogMs, longer than the automation tool waits), so that a box nobody answers fails the
// test instead of hanging it.
inline constexpr UINT kBoxWatchdogMs = 90000;
inline BOOL CALLBACK CloseMessageBox(HWND window, LPARAM) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring_view(name) == L"#32770") PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}
inline void CALLBACK BoxWatchdog(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), CloseMessageBox, 0);
}

}  // namespace lumo::framework::testing
