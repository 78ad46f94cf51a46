#pragma once
// One edit from Start to its end: the session state, the edit command, the dispatcher, FinishEdit
// and the return of the result (data file and message to the host, or kept for the edit loop).
#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "dispatch/data_file.h"
#include "dispatch/edit_request.h"
#include "platform/webview/wke.h"

namespace lumo {

using EditBytes = std::vector<uint8_t>;

// The eleven values every edit callback receives, in the order of the command file plus the data.
struct EditCallArgs {
  int32_t command = 0;
  int32_t control_kind = 0;
  int32_t property_index = 0;
  std::span<const uint8_t> data;
  int32_t reserved1 = 0;
  HWND control_window = nullptr;
  HWND parent_window = nullptr;
  int32_t control_handle = 0;
  int32_t reserved2 = 0;
  int32_t host_flag = 0;
};

using EditDispatcher = int32_t (*)(const EditCallArgs& args);
// The page-command handler: (script state, command, value) -> script value, 0 for none.
using PageCommandHandler = jsValue (*)(jsExecState state, const std::string& command, const std::string& value);

struct EditSession {
  bool active = false;
  int32_t status = 0;
  EditBytes result;
  EditDispatcher dispatcher = nullptr;
  PageCommandHandler page_handler = nullptr;
  int32_t host_flag = 0;
  bool embedded = false;
  HWND frame_host = nullptr;
  HWND host_parent = nullptr;
  int32_t control_handle = 0;        // the edited engine control when embedded, else 0
  HWND control_window = nullptr;     // the edited component's window when not embedded, else 0
  int32_t control_kind = 0;
  int32_t property_index = 0;
  ValueFile value_file;  // set by the mode before each Start
};
EditSession& Session();
bool& EditInProgress();

// Where results go back in host mode: the data file and the host window of the command line.
struct HostLinkValues {
  std::wstring command_file;
  std::wstring data_file;
  HWND host_window = nullptr;
};
HostLinkValues& HostLink();

// A window handle carried as int32 in the command file, widened by sign extension.
inline HWND WindowFromInt32(int32_t value) {
  return reinterpret_cast<HWND>(static_cast<intptr_t>(value));
}

int32_t EditCommand(const EditCallArgs& args, EditDispatcher dispatcher, PageCommandHandler page_handler);
int32_t CallEditCallback(EditDispatcher routine, const EditCallArgs& args);
int32_t DispatchEdit(const EditCallArgs& args);

// Bytes of 4 or 8 are a reference to the engine's built-in data (except for integer arrays,
// which are edited as they are); the source of that data is wired by the program.
using EngineDataSource = std::function<EditBytes(int32_t id)>;
void SetEngineDataSource(EngineDataSource source);
[[nodiscard]] EditBytes FetchBuiltInData(int32_t id);
[[nodiscard]] EditBytes ResolveDataHandle(int32_t edit_type, EditBytes data);
// Whether `data` of `edit_type` is such a reference.
[[nodiscard]] bool IsBuiltInDataReference(int32_t edit_type, std::span<const uint8_t> data);

// Whether the engine that makes the editors' controls is loaded; the program wires it. Unset: it is.
using EngineCheck = std::function<bool()>;
void SetEngineCheck(EngineCheck check);
// Said once, at the start of an edit, when no engine could be loaded; the edit then ends as
// cancelled, before any window is built.
inline constexpr char kNoEngineText[] =
    "程序缺少界面运行库必须依赖的核心文件 LumoCore_Win32.lib 文件,请在软件发布时携带此文件";
inline constexpr char kNoEngineTitle[] = "警告";

// A confirming editor's step before it closes: the result goes into the value's file when the rule
// says so (`changed`: the user changed the value the editor opened). False when the write failed:
// the user was told (a box naming the file) and the editor stays open with the edit.
[[nodiscard]] bool CommitConfirmedResult(std::span<const uint8_t> bytes, bool changed);

void FinishEdit(int32_t status, std::span<const uint8_t> bytes, int32_t unused = 0);
void EndSession(int32_t status, std::span<const uint8_t> bytes);
void EndSessionWithBlock(int32_t status, const uint8_t* block, int32_t length);
void ReturnResultToHost(int32_t status);
// Whether the ended edit's result is in the value's file (what "ok" and wParam 1 tell).
[[nodiscard]] bool ResultReachedFile(int32_t status);

// Ends the process as every end this spine causes does: exit code 0.
[[noreturn]] void EndProcess();

// The box shown for an edit type without an editor; the process then ends.
inline constexpr char kEditorPendingText[] = "编辑器功能正在等待实现";
inline constexpr char kEditorPendingTitle[] = "提示";

}  // namespace lumo
