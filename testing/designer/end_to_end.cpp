/*
 * Helps the end-to-end tests drive the real program: finding it (or a copy with its own settings
 * file), connecting to its automation channel, and starting it in host, file or value-edit mode
 * through a DesignerHost. Most requests are repeated until they answer ok, each wait pumping
 * messages so the host window keeps answering the program. A press is followed by a sync, which a
 * program ended by that press cannot answer, so both outcomes pass. When the channel cannot be
 * reached, ProgramWindowsText describes what the process shows, for the failure message; the rest
 * finds and orders screen windows for clicks made with real input.
 */
#include "testing/designer/end_to_end.h"

#include <cstdio>
#include <stdexcept>

#include "common/text/wide_text.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/real_input.h"

namespace lumo::designer {

std::string Program() { return ProgramFolder() + "lumo\\LumoAttributeEditor_lumo.exe"; }

// The folder joins the temp path, the name and this process's id, so test processes running side
// by side get separate copies: name "ini" in process 412 gives <temp>ini412\. Only the executable
// and miniblink\node.dll are copied; an empty result means the temp path or the settings file
// failed.
std::string ProgramCopyWithSettings(const std::string& name, const std::string& settings) {
  wchar_t temp[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
  // GetTempPathW gives 0 on failure and a length beyond MAX_PATH when the path does not fit.
  if (length == 0 || length > MAX_PATH) return {};
  const std::string folder = WideToText(temp) + name + std::to_string(GetCurrentProcessId()) + "\\";
  const std::wstring from = TextToWide(ProgramFolder() + "lumo\\");
  const std::wstring to = TextToWide(folder);
  CreateDirectoryW(to.c_str(), nullptr);
  CreateDirectoryW((to + L"miniblink").c_str(), nullptr);
  CopyFileW((from + L"LumoAttributeEditor_lumo.exe").c_str(), (to + L"LumoAttributeEditor_lumo.exe").c_str(), FALSE);
  CopyFileW((from + L"miniblink\\node.dll").c_str(), (to + L"miniblink\\node.dll").c_str(), FALSE);
  if (!framework::WriteFileBytes(folder + "LumoAttrEdit.ini", std::vector<uint8_t>(settings.begin(), settings.end())))
    return {};
  return folder;
}

// Throws rather than returning nothing, so the test stops at once with the process's windows in
// the message.
framework::AutomationClient Connect(DWORD process_id) {
  auto client = framework::AutomationClient::Connect(process_id, kEndToEndWaitMs);
  if (!client) {
    throw std::runtime_error("no automation channel for process " + std::to_string(process_id) + ": " +
                             ProgramWindowsText(process_id));
  }
  return std::move(*client);
}

namespace {
// Shared by the enumeration callbacks: the process to match and the text built so far.
struct WindowsOf {
  DWORD process_id;
  std::wstring text;
};

// Fixed buffers: a class name beyond 63 characters or a title beyond 255 is cut short.
std::wstring ClassAndTitle(HWND window) {
  wchar_t class_name[64] = {};
  wchar_t title[256] = {};
  GetClassNameW(window, class_name, 64);
  GetWindowTextW(window, title, 256);
  return std::wstring(class_name) + L" \"" + title + L"\"";
}

// Only children with a title are listed; EnumChildWindows reaches every descendant.
BOOL CALLBACK AddChild(HWND child, LPARAM state) {
  auto* windows = reinterpret_cast<WindowsOf*>(state);
  if (GetWindowTextLengthW(child) > 0) windows->text += L"; " + ClassAndTitle(child);
  return TRUE;
}

// Only visible top-level windows of the process, each written as [class "title"; child "title"
// ...].
BOOL CALLBACK AddTopLevel(HWND window, LPARAM state) {
  auto* windows = reinterpret_cast<WindowsOf*>(state);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != windows->process_id || !IsWindowVisible(window)) return TRUE;
  windows->text += L"[" + ClassAndTitle(window);
  EnumChildWindows(window, AddChild, state);
  windows->text += L"] ";
  return TRUE;
}
}  // namespace

// An ended process is reported by its exit code alone; one that cannot be opened, such as an id no
// longer in use, goes on to the window search and then shows "no window shown".
std::string ProgramWindowsText(DWORD process_id) {
  if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id)) {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    if (code != STILL_ACTIVE) return "the process ended with code " + std::to_string(code);
  }
  WindowsOf windows{process_id, {}};
  EnumWindows(AddTopLevel, reinterpret_cast<LPARAM>(&windows));
  if (windows.text.empty()) windows.text = L"no window shown ";
  // Its message-only windows (the automation channel's among them).
  for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
       window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process_id) windows.text += L"{" + ClassAndTitle(window) + L"} ";
  }
  return WideToText(windows.text);
}

// Success needs an answer that is there, not empty, and whose first field is exactly "ok".
bool AnsweredOk(const std::optional<std::vector<std::string>>& answer) {
  return answer && !answer->empty() && (*answer)[0] == "ok";
}

bool RequestOk(framework::AutomationClient& client, const std::vector<std::string>& request) {
  return AnsweredOk(client.Request(request));
}

// The whole request is sent again each turn until one answers ok or kEndToEndWaitMs passes.
bool AskUntilOk(framework::AutomationClient& client, const std::vector<std::string>& request) {
  return DesignerHost::PumpUntil([&] { return RequestOk(client, request); }, kEndToEndWaitMs);
}

bool PressThenWait(framework::AutomationClient& client, const std::vector<std::string>& press,
                   const std::function<bool()>& condition) {
  if (!AskUntilOk(client, press)) return false;
  // A press that ended the program answers no sync; a program still running must.
  if (!client.Sync(kEndToEndWaitMs) && client.Connected()) return false;
  // An empty condition counts as met, so only the press and the sync are checked.
  return !condition || DesignerHost::PumpUntil(condition, kEndToEndWaitMs);
}

// The host window's handle is stored as a 32-bit integer in the request, with host_flag 1.
EditRequest HostEditRequest(int32_t control_kind, HWND host_window, int32_t property) {
  EditRequest request;
  request.command = kEditCommandStart;
  request.control_kind = control_kind;
  request.property_index = property;
  request.parent_window = static_cast<int32_t>(reinterpret_cast<intptr_t>(host_window));
  request.host_flag = 1;
  return request;
}

// The command file is written before the program is started or told to run, so the run command
// finds this request. With program_running the program has already announced itself to this host,
// and only the run command is posted to the link window it gave; an empty program means Program().
bool StartHostModeEdit(DesignerHost& host, const EditRequest& request, bool program_running,
                       const std::string& program) {
  // Which step failed is said here: the callers see only false.
  if (!host.WriteCommand(request)) {
    std::fprintf(stderr, "writing the command file %s failed, error %lu\n", host.command_file().c_str(), GetLastError());
    return false;
  }
  if (!program_running) {
    const std::string started = program.empty() ? Program() : program;
    if (!host.StartHostMode(started)) {
      std::fprintf(stderr, "starting %s failed, error %lu\n", started.c_str(), GetLastError());
      return false;
    }
    // On failure a zero-timeout WaitForExit tells whether the program had already ended.
    if (!DesignerHost::PumpUntil([&] { return host.announcements() >= 1; }, kEndToEndWaitMs)) {
      std::fprintf(stderr, "the program (process %lu) did not announce itself%s\n", host.process_id(),
                   host.WaitForExit(0) ? ": it has ended" : "");
      return false;
    }
  }
  // Posting returns at once; the edit's result comes later as an edit-done message.
  return PostMessageW(host.link_window(), kHostLinkRunCommand, 0, 0) != 0;
}

bool StartHostEdit(DesignerHost& host, int32_t control_kind) {
  return StartHostModeEdit(host, HostEditRequest(control_kind, host.window()));
}

// True as soon as any edit-done has been recorded, earlier ones included.
bool WaitForEditDone(DesignerHost& host) {
  return DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kEndToEndWaitMs);
}

// The property is removed before waiting; nothing comes back when the program still runs after
// kEndToEndWaitMs.
std::optional<DWORD> EndHostMode(DesignerHost& host) {
  RemovePropW(host.window(), kHostRunningProperty);
  return host.WaitForExit(kEndToEndWaitMs);
}

// The fields after "ok" are read as pairs: {"ok","A","x","B","y"} gives (A, x) and (B, y), and a
// last unpaired field is dropped. The list is rebuilt each turn, so on timeout it holds the last
// answer read, possibly fewer than count.
std::vector<std::pair<std::string, std::string>> WaitForBoxes(framework::AutomationClient& client, size_t count,
                                                              DWORD timeout_ms) {
  std::vector<std::pair<std::string, std::string>> boxes;
  DesignerHost::PumpUntil(
      [&] {
        boxes.clear();
        auto answer = client.Request({"boxes"});
        if (!AnsweredOk(answer)) return false;
        for (size_t i = 1; i + 1 < answer->size(); i += 2) boxes.emplace_back((*answer)[i], (*answer)[i + 1]);
        return boxes.size() >= count;
      },
      timeout_ms);
  return boxes;
}

std::optional<std::string> EditorProperty(framework::AutomationClient& client, const char* control, int number) {
  std::optional<std::string> value;
  DesignerHost::PumpUntil([&] { return (value = client.GetProperty(0, control, number)).has_value(); },
                          kEndToEndWaitMs);
  return value;
}

// A backslash goes before each backslash and double quote: a"b\c becomes a\"b\\c; every other byte
// passes unchanged.
std::string JsonEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

bool StartFileModeEdit(DesignerHost& host, const std::string& path, const std::vector<uint8_t>& value) {
  // Which step failed is said here: the callers see only false.
  if (!framework::WriteFileBytes(path, value)) {
    std::fprintf(stderr, "the value file %s could not be written\n", path.c_str());
    return false;
  }
  return host.StartProgram(Program(), {path});
}

// The value file is the data file's name plus the extension. Without an extension the program gets
// the path, "EditMode" and the edit type in decimal; with one, the path alone. Empty when writing
// or starting failed.
std::string StartValueEdit(DesignerHost& host, const std::string& program, const std::string& extension,
                           int32_t edit_type, const std::vector<uint8_t>& value) {
  const std::string path = host.data_file() + extension;
  if (!framework::WriteFileBytes(path, value)) {
    std::fprintf(stderr, "the value file %s could not be written, error %lu\n", path.c_str(), GetLastError());
    return {};
  }
  const bool started = extension.empty() ? host.StartProgram(program, {path, "EditMode", std::to_string(edit_type)})
                                         : host.StartProgram(program, {path});
  if (!started) {
    std::fprintf(stderr, "starting %s failed, error %lu\n", program.c_str(), GetLastError());
    return {};
  }
  return path;
}

bool PressCommand(framework::AutomationClient& client, int index) {
  return PressThenWait(client, {"press", "0", "辅助功能工具条EX7", "0", std::to_string(index)});
}

bool ClickCommand(framework::AutomationClient& client, DWORD process_id, int index) {
  if (!ClickControlPart(client, process_id, "0", "辅助功能工具条EX7", index)) return false;
  // A click that ended the program answers no sync; a program still running must.
  return client.Sync(kEndToEndWaitMs) || !client.Connected();
}

HWND ProgramWindowAt(POINT point, DWORD process_id) {
  // The root of whatever window shows at the point, kept only when its thread belongs to the
  // process; nullptr when no window is there or it belongs to another process.
  HWND top = GetAncestor(WindowFromPoint(point), GA_ROOT);
  DWORD owner = 0;
  GetWindowThreadProcessId(top, &owner);
  return top && owner == process_id ? top : nullptr;
}

HWND ProgramWindowShowing(framework::AutomationClient& client, const char* control, DWORD process_id) {
  const std::optional<RECT> rect = ControlScreenRect(client, "0", control);
  if (!rect) return nullptr;
  // Checks the middle of the control's rectangle, so a window of another process covering that
  // point gives nullptr.
  return ProgramWindowAt(Middle(*rect), process_id);
}

bool BringToFront(HWND window) {
  // Asked again while another window is in front: a window that was activated while the program
  // opened this one (its owner, the host) may come forward after the first ask.
  return DesignerHost::PumpUntil(
      [&] {
        if (GetForegroundWindow() == window) return true;
        SetForegroundWindow(window);
        return false;
      },
      kEndToEndWaitMs);
}

// Only a window of this test process at the point is sent to the bottom, without activation, so
// the windows under it come to the front there; false otherwise.
bool LowerOwnWindowAt(POINT point) {
  const HWND shown = WindowFromPoint(point);
  DWORD owner = 0;
  GetWindowThreadProcessId(shown, &owner);
  if (!shown || owner != GetCurrentProcessId()) return false;
  return SetWindowPos(GetAncestor(shown, GA_ROOT), HWND_BOTTOM, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
}

}  // namespace lumo::designer
