// What every end-to-end test does with the real program: find the deployed program, connect to
// its automation channel, press a control and wait until the press and everything it raised has
// run (the channel's "sync") and what the user would see holds.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/edit_request.h"
#include "platform/framework/standin/automation_client.h"

namespace lumo::designer {

class DesignerHost;

// How long a test waits for the program: generous, for a machine whose every core is busy.
inline constexpr DWORD kEndToEndWaitMs = 60000;

// The program deployed beside the test programs (<test folder>\lumo\, its library folder).
std::string Program();

// A copy of the deployed program and its web view library in a folder of its own (`name` and this
// process's id, in the temporary folder: each Wine slot has its own, and processes of two slots
// may have the same id) whose settings file holds `settings`, so that the other runs keep the
// deployed program's settings. Answers the folder with a trailing backslash; empty
// when the settings could not be written (no program to start then).
std::string ProgramCopyWithSettings(const std::string& name, const std::string& settings);

// The program's automation channel; throws when the process shows none within the wait (saying
// what the process shows instead).
framework::AutomationClient Connect(DWORD process_id);

// What a process shows, for a failure's message: each of its visible top-level windows with its
// class and title and the texts of its child windows (a message box's message), and its
// message-only windows; or that it has ended and with what code.
std::string ProgramWindowsText(DWORD process_id);

// Whether the program answered a request "ok".
bool AnsweredOk(const std::optional<std::vector<std::string>>& answer);

// Sends the request once: whether the program answered "ok".
bool RequestOk(framework::AutomationClient& client, const std::vector<std::string>& request);

// Sends the request until the program answers "ok" (the window or control is there yet).
bool AskUntilOk(framework::AutomationClient& client, const std::vector<std::string>& request);

// Sends the "press" request until it is taken, then waits on "sync" (the press and what it raised
// have run; a press that ends the program answers no sync, which is no failure), then until the
// condition holds. False when the press was never taken, a running program did not sync, or the
// condition did not come.
bool PressThenWait(framework::AutomationClient& client, const std::vector<std::string>& press,
                   const std::function<bool()>& condition = {});

// The command of a host-mode edit started on `host_window`: control kind `control_kind` (a negative
// kind names an edit type), property `property`.
EditRequest HostEditRequest(int32_t control_kind, HWND host_window, int32_t property = 0);

// Host mode: writes the command, starts `program` (the deployed one when empty) unless
// `program_running` and waits for its announcement, then tells it to run the command. False when a
// step failed (which one is said on the error output, with the system's error).
bool StartHostModeEdit(DesignerHost& host, const EditRequest& request, bool program_running = false,
                       const std::string& program = {});

// Host mode on the host window itself: the edit command for `control_kind` (a negative kind names
// an edit type), as StartHostModeEdit.
bool StartHostEdit(DesignerHost& host, int32_t control_kind);

// Whether the host was told within the wait that the edit ended.
bool WaitForEditDone(DesignerHost& host);

// The host stops running: the program notices within its 5 s watch and ends. Answers its exit
// code, or nothing when it did not end within the wait.
std::optional<DWORD> EndHostMode(DesignerHost& host);

// File mode: writes `value` to `path` (its extension picks the editor) and starts the program on
// that file. False when a step failed.
bool StartFileModeEdit(DesignerHost& host, const std::string& path, const std::vector<uint8_t>& value);

// A value opened by `program` without a host: written to the host's data file with `extension`
// and opened in file mode, or with no extension opened in edit mode as `edit_type`. Answers the
// value file's path; empty when a step failed (which one is said on the error output).
std::string StartValueEdit(DesignerHost& host, const std::string& program, const std::string& extension,
                           int32_t edit_type, const std::vector<uint8_t>& value);

// The open message boxes as (title, text) pairs, once at least `count` are open (fewer when the
// wait of `timeout_ms` ran out).
std::vector<std::pair<std::string, std::string>> WaitForBoxes(framework::AutomationClient& client, size_t count = 1,
                                                              DWORD timeout_ms = kEndToEndWaitMs);

// Property `number` of control `control` of the open editor window, once the control answers.
std::optional<std::string> EditorProperty(framework::AutomationClient& client, const char* control, int number);

// The text a JSON string holds for `text`: backslashes and quotes escaped (the program's
// clipboard answers).
std::string JsonEscaped(const std::string& text);

// Presses button `index` of the open editor's command toolbar ("辅助功能工具条EX7") and waits on sync.
bool PressCommand(framework::AutomationClient& client, int index);
// The same clicked for real, as the user clicks it (the edit in progress is not ended first).
[[nodiscard]] bool ClickCommand(framework::AutomationClient& client, DWORD process_id, int index);
// A host window's client size that shows an editor whole, so that real clicks reach every control
// (the default host cuts the command bar off).
inline constexpr int kShowingHostWidth = 1500, kShowingHostHeight = 900;

// The top-level window at `point` on the screen when it belongs to process `process_id`; null when
// another process's window is there (the program's is not shown at that point yet).
HWND ProgramWindowAt(POINT point, DWORD process_id);

// The program's top-level window that shows `control` (the window at the control's middle), or null.
HWND ProgramWindowShowing(framework::AutomationClient& client, const char* control, DWORD process_id);

// Brings `window` to the front as a click on it would and waits until it is the window in front.
[[nodiscard]] bool BringToFront(HWND window);

// Puts the test's own top-level window at `point` (the designer's stand-in, activated late) under
// every other window, so that it does not lie over the program's window there. True when it did.
bool LowerOwnWindowAt(POINT point);

}  // namespace lumo::designer
