/*
 * Runs the designer's side of host mode: a constructed DesignerHost takes a top-level window (a
 * spare one left by an earlier host of this process, or a new one), installs HostProc on it and
 * names a command file and a data file, which StartHostMode passes to the program with the window
 * handle. HostProc records the program's announcement and each edit-done message on the host
 * object it finds through the window's user data, and they arrive only while PumpUntil or another
 * loop of this thread dispatches messages. The destructor ends a program still running, strips the
 * window and keeps it for the next host, then deletes both files. WebViewRequest sends a command
 * to the program's web view automation window with WM_COPYDATA and takes the answer through a
 * message-only reply window.
 */
#include "testing/designer/designer_host.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/command_line.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/tests/test_paths.h"
#include "platform/webview/standin/node_test_hooks.h"
#include "testing/test_window_class.h"

namespace lumo::designer {
namespace {

constexpr wchar_t kHostClass[] = L"LumoDesignerStandIn";
constexpr wchar_t kSurfaceClass[] = L"LumoDesignerSurface";
constexpr wchar_t kReplyClass[] = L"LumoDesignerWebViewReply";

// Registers both classes once per process; the flag is set before registering, so a failed
// registration is not tried again. One WNDCLASSW with DefWindowProcW serves both classes, and the
// host window gets HostProc only after it exists, through GWLP_WNDPROC.
void RegisterClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  WNDCLASSW host{};
  host.lpfnWndProc = DefWindowProcW;
  host.hInstance = GetModuleHandleW(nullptr);
  host.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  host.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  host.lpszClassName = kSurfaceClass;
  RegisterClassW(&host);
  host.lpszClassName = kHostClass;
  RegisterClassW(&host);
}

// The windows of this process's hosts that have ended, kept for its next host instead of being
// destroyed: no window manager runs on the test display, and Wine holds every mapped top-level
// window it hides or destroys for two seconds waiting for one (the process's end takes them at
// once).
std::vector<HWND>& SpareHostWindows() {
  static std::vector<HWND> spare;
  return spare;
}

// A host window at (20, 20) with the client area asked for, shown and active: a spare one of this
// process, or a new one.
HWND TakeHostWindow(int client_width, int client_height) {
  // Grows the asked client area by the overlapped frame and caption, so that the client area
  // itself gets the asked size.
  RECT rect{0, 0, client_width, client_height};
  AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0);
  // A designer on a smaller screen is no larger than the work area it opens on (from 20, 20).
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Capped at the work area's right and bottom edges less the 20-pixel origin: a frame 1016 wide
  // on a work area 1024 wide gives 1004, so the window ends inside the work area.
  const int width = std::min<int>(rect.right - rect.left, work.right - 20);
  const int height = std::min<int>(rect.bottom - rect.top, work.bottom - 20);
  auto& spare = SpareHostWindows();
  // Spare windows are taken last first; a handle that no longer names a window is dropped and the
  // next one tried.
  while (!spare.empty()) {
    const HWND window = spare.back();
    spare.pop_back();
    if (!IsWindow(window)) continue;
    SetWindowPos(window, HWND_TOP, 20, 20, width, height, SWP_SHOWWINDOW);
    return window;
  }
  // WS_CLIPCHILDREN keeps the host's painting off its child windows, such as the embedding
  // surface.
  const HWND window = CreateWindowExW(0, kHostClass, L"设计器", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20, width,
                                      height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(window, SW_SHOW);
  return window;
}

// Takes every window property off the window (the program marks its host with one), so that the
// next host gets the window as a new one would be.
void RemoveWindowProperties(HWND window) {
  // Names are collected first and removed only after EnumPropsExW returns, so the enumeration
  // never runs over a list that is changing; string names are copied into the vector for that
  // later removal.
  struct Name {
    ATOM atom;  // a name given as an atom has no text
    std::wstring text;
  };
  std::vector<Name> names;
  EnumPropsExW(
      window,
      [](HWND, LPWSTR name, HANDLE, ULONG_PTR list) {
        auto* found = reinterpret_cast<std::vector<Name>*>(list);
        // IS_INTRESOURCE tells an atom, carried in the pointer's low word, from a pointer to text.
        if (IS_INTRESOURCE(name)) {
          found->push_back({static_cast<ATOM>(reinterpret_cast<uintptr_t>(name)), {}});
        } else {
          found->push_back({0, name});
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&names));
  // A nonzero atom is removed through MAKEINTATOM, otherwise the name goes by its copied text.
  for (const Name& name : names) RemovePropW(window, name.atom ? MAKEINTATOM(name.atom) : name.text.c_str());
}

// Gives an ended host's window back: its child windows and properties go, and it answers no host
// any more.
void GiveBackHostWindow(HWND window) {
  if (!IsWindow(window)) return;
  // With the user data cleared, HostProc finds no host and passes every message to DefWindowProcW,
  // so nothing that arrives after this host object is gone reaches it.
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  RemoveWindowProperties(window);
  // EnumChildWindows lists grandchildren too; destroying a parent takes its children with it,
  // which is why each one is checked with IsWindow again before DestroyWindow.
  std::vector<HWND> children;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    // DestroyWindow works only on the calling thread's windows, so a child of another thread or
    // process stays.
    if (IsWindow(child) && GetWindowThreadProcessId(child, nullptr) == GetCurrentThreadId()) DestroyWindow(child);
  }
  // The window stays shown; the next TakeHostWindow moves, resizes and raises it.
  SpareHostWindows().push_back(window);
}

// wchar_t is 16 bits on Windows, so each UTF-16 unit from TextToWide carries over to char16_t
// unchanged.
std::u16string Wide16(const std::string& text) {
  std::wstring wide = TextToWide(text);
  return std::u16string(wide.begin(), wide.end());
}

}  // namespace

std::string ProgramFolder() { return framework::testing::ProgramFolder(); }

// RegisterClasses must come first, since TakeHostWindow may create a window of kHostClass;
// HostProc then finds this object through GWLP_USERDATA.
DesignerHost::DesignerHost(int client_width, int client_height) {
  RegisterClasses();
  window_ = TakeHostWindow(client_width, client_height);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HostProc));
  command_file_ = framework::NewTemporaryFileName("cmd");
  data_file_ = framework::NewTemporaryFileName("dat");
}

// A zero-timeout wait tells whether the program has already ended; one still running is ended with
// exit code 99 and given up to five seconds, before the window is given back and the files
// deleted.
DesignerHost::~DesignerHost() {
  if (process_ && WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) {
    TerminateProcess(process_.get(), 99);
    WaitForSingleObject(process_.get(), 5000);
  }
  GiveBackHostWindow(window_);
  framework::DeleteFileAt(command_file_);
  framework::DeleteFileAt(data_file_);
}

// Sized to the host's client area at this moment, and it does not follow later resizes; as a child
// of window_ it is destroyed when the window is given back.
HWND DesignerHost::AddEmbeddingSurface() {
  RECT client{};
  GetClientRect(window_, &client);
  surface_ = CreateWindowExW(0, kSurfaceClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, client.right,
                             client.bottom, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetPropW(surface_, kLumoIdeProperty, reinterpret_cast<HANDLE>(1));
  return surface_;
}

// Called while this thread dispatches, sent messages from the program included. The announcement's
// wParam is the program's link window, which later receives posted commands, and lParam its
// process id; the returned value, 1 unless set_announce_answer changed it, is what the program
// gets back, and every announcement raises the count, so a repeat shows.
LRESULT CALLBACK DesignerHost::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* host = reinterpret_cast<DesignerHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (host) {
    if (message == kHostLinkAnnounce) {
      host->link_window_ = reinterpret_cast<HWND>(wParam);
      host->announced_pid_ = static_cast<DWORD>(lParam);
      ++host->announcements_;
      return host->announce_answer_;
    }
    if (message == kHostLinkEditDone) {
      // Each edit-done message is appended with its raw parameters, in order and with duplicates
      // kept.
      host->edits_done_.push_back({wParam, lParam});
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool DesignerHost::WriteCommand(const EditRequest& request) {
  return framework::WriteFileBytes(command_file_, PackEditRequest(request));
}

bool DesignerHost::WriteData(const std::vector<uint8_t>& bytes) { return framework::WriteFileBytes(data_file_, bytes); }

// A missing or unreadable data file reads as empty, the same as an empty file.
std::vector<uint8_t> DesignerHost::ReadData() const {
  return framework::ReadFileBytes(data_file_).value_or(std::vector<uint8_t>{});
}

// The window handle goes as its decimal value: a handle 0x10074 is passed as "65652".
bool DesignerHost::StartHostMode(const std::string& program) {
  return StartProgram(program, {command_file_, data_file_,
                                std::to_string(static_cast<long long>(reinterpret_cast<intptr_t>(window_))),
                                "LumoDesigner"});
}

bool DesignerHost::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::u16string> wide_arguments;
  for (const auto& argument : arguments) wide_arguments.push_back(Wide16(argument));
  return StartProgramWide(program, wide_arguments);
}

// The program path leads the command line as its first word; passing it also as the application
// name keeps CreateProcessW from searching for it. LUMO_TEST_AUTOMATION is set in this process's
// environment, which the child inherits through the null environment block, and it stays set for
// later starts.
bool DesignerHost::StartProgramWide(const std::string& program, const std::vector<std::u16string>& wide_arguments) {
  const std::u16string line16 = framework::BuildCommandLine(Wide16(program), wide_arguments);
  std::wstring line(line16.begin(), line16.end());
  const std::wstring path = TextToWide(program);
  SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"1");
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    std::fprintf(stderr, "the program %s could not be started (error %lu)\n", program.c_str(), GetLastError());
    return false;
  }
  // Only the process handle is kept, for WaitForExit and the destructor.
  CloseHandle(info.hThread);
  process_.reset(info.hProcess);
  process_id_ = info.dwProcessId;
  return true;
}

// Pumps while waiting, so the host window keeps answering sent messages; a timeout of 0 checks
// once after one pump. Nothing when no program was started or it still runs at the end.
std::optional<DWORD> DesignerHost::WaitForExit(DWORD timeout_ms) {
  if (!process_) return std::nullopt;
  if (!PumpUntil([&] { return WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0; }, timeout_ms)) {
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_.get(), &code);
  return code;
}

// Each turn dispatches all queued messages before testing the condition, so a condition can rest
// on what those messages recorded; the condition is tested even when the deadline has passed, so a
// zero timeout still checks once. Between turns it sleeps up to 20 ms or until input arrives.
bool DesignerHost::PumpUntil(const std::function<bool()>& condition, DWORD timeout_ms) {
  const ULONGLONG end = GetTickCount64() + timeout_ms;
  while (true) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

namespace {
// The web view stand-in's last answer, as its reply window received it.
struct WebViewReply {
  // One reply at a time: WebViewRequest clears arrived before each send and reads these fields
  // after it.
  intptr_t status = 0;
  std::wstring text;
  bool arrived = false;
} web_view_reply;

// dwData is the status and lpData text of cbData bytes, copied while the message is handled; a
// null lpData gives empty text, and an odd last byte is dropped by the division.
LRESULT CALLBACK ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    web_view_reply.status = static_cast<intptr_t>(data->dwData);
    web_view_reply.text.assign(data->lpData ? static_cast<const wchar_t*>(data->lpData) : L"",
                               data->lpData ? data->cbData / sizeof(wchar_t) : 0);
    web_view_reply.arrived = true;
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
}  // namespace

std::pair<intptr_t, std::wstring> WebViewRequest(DWORD process_id, ULONG_PTR command,
                                                 const std::vector<std::wstring>& fields) {
  using namespace webview_test;
  // Created once, on the first call, and kept for the rest of the process.
  static HWND reply = ::lumo::testing::CreateMessageOnlyWindow(kReplyClass, ReplyProc);
  // The target is the message-only window titled with the prefix and the decimal process id,
  // awaited for up to ten seconds.
  const std::wstring title = std::wstring(kAutomationTitlePrefix) + std::to_wstring(process_id);
  HWND target = nullptr;
  DesignerHost::PumpUntil(
      [&] { return (target = FindWindowExW(HWND_MESSAGE, nullptr, kAutomationClass, title.c_str())) != nullptr; },
      10000);
  if (!target) return {-100, L""};
  // Each field is ended by a NUL: {L"a", L"bc"} gives five units, ten bytes.
  std::wstring payload;
  for (const auto& field : fields) {
    payload += field;
    payload += L'\0';
  }
  COPYDATASTRUCT data{};
  data.dwData = command;
  data.cbData = static_cast<DWORD>(payload.size() * sizeof(wchar_t));
  data.lpData = payload.empty() ? nullptr : payload.data();
  web_view_reply.arrived = false;
  DWORD_PTR result = 0;
  // The answer comes as a separate WM_COPYDATA to the reply window during this send, since a
  // thread waiting in SendMessageTimeoutW still handles messages sent to it; the send's own result
  // is not used, and -100 means no reply arrived within 20 seconds.
  SendMessageTimeoutW(target, WM_COPYDATA, reinterpret_cast<WPARAM>(reply), reinterpret_cast<LPARAM>(&data),
                      SMTO_NORMAL, 20000, &result);
  if (!web_view_reply.arrived) return {-100, L""};
  return {web_view_reply.status, web_view_reply.text};
}

}  // namespace lumo::designer
