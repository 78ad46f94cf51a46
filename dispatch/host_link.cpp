#include "dispatch/host_link.h"

#include "dispatch/data_file.h"
#include "dispatch/dispatch_state.h"
#include "dispatch/edit_frame.h"
#include "dispatch/edit_request.h"
#include "dispatch/edit_session.h"
#include "dispatch/start_up.h"
#include "forms/edit_frame.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo {
namespace {

LinkState& Link() { return CurrentDispatchState().link; }

void CALLBACK WatchTick(HWND, UINT, UINT_PTR, DWORD) { WatchHost(); }

// The host's wParam and lParam travel on as the command's first two values.
void RunEditCommand(int32_t command, WPARAM wParam, LPARAM lParam) {
  EditCallArgs args;
  args.command = command;
  args.control_kind = static_cast<int32_t>(wParam);
  args.property_index = static_cast<int32_t>(lParam);
  EditCommand(args, StartValues().dispatcher, StartValues().page_handler);
}

}  // namespace

void LoadHostLinkWindow() {
  framework::OpenOptions options;
  options.visible = false;
  options.on_created = AttachToHost;
  framework::OpenWindow(forms::kHostLinkLayout, {}, std::move(options));
}

void AttachToHost(int32_t window_id) {
  HWND window = framework::WindowHandle(window_id);
  LinkState& link = Link();
  link.window = window;
  ShowWindow(window, SW_HIDE);
  // A thread timer: the watch must outlive the link window, which goes with a destroyed host.
  SetTimer(nullptr, 0, kWatchPeriodMs, WatchTick);
  MoveWindow(window, -1024, -1024, 2, 2, FALSE);
  HWND host = HostLink().host_window;
  // No host, or a value that is no window (the broadcast handle would send the announcement to
  // every program's windows): the process ends at once.
  if (host == nullptr || IsSpecialWindowValue(reinterpret_cast<intptr_t>(host)) || !IsWindow(host)) EndProcess();
  MakeChildOf(window, host);
  SetPropW(host, kHostRunningProperty, reinterpret_cast<HANDLE>(1));
  link.previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HostLinkWndProc)));
  const LRESULT answer = SendMessageW(host, kHostLinkAnnounce, reinterpret_cast<WPARAM>(window),
                                      static_cast<LPARAM>(GetCurrentProcessId()));
  if (answer != 1) EndProcess();
}

LRESULT CALLBACK HostLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kHostLinkReannounce:
      ShowWindow(window, SW_HIDE);
      PostMessageW(HostLink().host_window, kHostLinkAnnounce, reinterpret_cast<WPARAM>(window),
                   static_cast<LPARAM>(GetCurrentProcessId()));
      return 1;
    case kHostLinkFitFrame:
      RunEditCommand(kEditCommandFitFrame, wParam, lParam);
      return 1;
    case kHostLinkRunCommand:
      ShowWindow(window, SW_HIDE);
      RunCommandFile();
      return 1;
    case kHostLinkClose:
      ShowWindow(window, SW_HIDE);
      RunEditCommand(kEditCommandClose, wParam, lParam);
      return 1;
    default:
      break;
  }
  return CallWindowProcW(Link().previous, window, message, wParam, lParam);
}

void RunCommandFile() {
  // A command file that cannot be read whole (missing, damaged or half-written) gives the all-zero
  // request, whose command 0 does nothing: its failure needs no answer of its own.
  const EditRequest request = ParseEditRequest(ReadWholeFile(HostLink().command_file).bytes).value;
  // Starts while an edit runs are refused; the running edit keeps its data.
  if (request.command == kEditCommandStart && Session().active) return;
  LinkState& link = Link();
  // Only a start tells the user about a data file that cannot be read: that edit is what keeps it.
  if (request.command == kEditCommandStart) {
    DataFileRead read = ReadDataFile(HostLink().data_file, nullptr);
    Session().value_file = OpenedValueFile(HostLink().data_file, read);
    link.data = std::move(read.bytes);
  } else {
    link.data = ReadWholeFile(HostLink().data_file).bytes;
  }
  EditCallArgs args;
  args.command = request.command;
  args.control_kind = request.control_kind;
  args.property_index = request.property_index;
  args.data = link.data;
  args.reserved1 = request.reserved1;
  args.control_window = WindowFromInt32(request.control_window);
  args.parent_window = WindowFromInt32(request.parent_window);
  args.control_handle = request.control_handle;
  args.reserved2 = request.reserved2;
  args.host_flag = request.host_flag;
  EditCommand(args, StartValues().dispatcher, StartValues().page_handler);
}

void WatchHost() {
  HWND host = HostLink().host_window;
  if (host == nullptr) return;
  if (!IsWindow(host)) EndProcess();
  if (GetPropW(host, kHostRunningProperty) == nullptr) EndProcess();
}

}  // namespace lumo
