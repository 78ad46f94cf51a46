// The designer stand-in: plays the development environment's designer towards the real program in
// host mode (an unowned top-level host window that answers the announcement and records the
// results, optionally a child window asking for the embedded frame, the command and data files,
// the four-argument start) and starts the program in the other modes. Every wait pumps messages,
// because the program talks to the host window with sent messages.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/edit_request.h"
#include "platform/framework/standin/win_handles.h"

namespace lumo::designer {

struct EditDone {
  WPARAM wparam = 0;
  LPARAM lparam = 0;
};

class DesignerHost {
 public:
  DesignerHost(int client_width = 1000, int client_height = 600);
  ~DesignerHost();
  DesignerHost(const DesignerHost&) = delete;
  DesignerHost& operator=(const DesignerHost&) = delete;

  HWND window() const { return window_; }
  // A child window carrying LumoIde = 1 that fills the host's client area.
  HWND AddEmbeddingSurface();

  void set_announce_answer(LRESULT answer) { announce_answer_ = answer; }
  HWND link_window() const { return link_window_; }
  DWORD announced_pid() const { return announced_pid_; }
  int announcements() const { return announcements_; }
  const std::vector<EditDone>& edits_done() const { return edits_done_; }

  std::string command_file() const { return command_file_; }
  std::string data_file() const { return data_file_; }
  [[nodiscard]] bool WriteCommand(const EditRequest& request);
  [[nodiscard]] bool WriteData(const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> ReadData() const;

  // Starts the program with the command file, data file, host window and a fourth argument.
  bool StartHostMode(const std::string& program);
  // Starts the program with any arguments (edit, file and default modes).
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);
  // The same with arguments as wide text (a path code page 936 cannot hold).
  bool StartProgramWide(const std::string& program, const std::vector<std::u16string>& arguments);
  DWORD process_id() const { return process_id_; }
  // The exit code once the process has ended within timeout_ms; nothing while it runs.
  std::optional<DWORD> WaitForExit(DWORD timeout_ms);

  // Pumps this thread's messages until the condition holds or the time is up.
  static bool PumpUntil(const std::function<bool()>& condition, DWORD timeout_ms);

 private:
  static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  HWND surface_ = nullptr;
  LRESULT announce_answer_ = 1;
  HWND link_window_ = nullptr;
  DWORD announced_pid_ = 0;
  int announcements_ = 0;
  std::vector<EditDone> edits_done_;
  std::string command_file_;
  std::string data_file_;
  UniqueFile process_;
  DWORD process_id_ = 0;
};

// The folder of the running test program, with a trailing backslash.
std::string ProgramFolder();

// The web view stand-in inside the program: calls its test hooks through its automation channel.
// Answers (status, text); status -100 when no answer came.
std::pair<intptr_t, std::wstring> WebViewRequest(DWORD process_id, ULONG_PTR command,
                                                 const std::vector<std::wstring>& fields);

}  // namespace lumo::designer
