// The window framework: starts the support libraries, builds windows from their layouts, routes
// control events to handlers, reads and writes properties by number, copies controls, and runs
// the message loops. Everything runs on the user-interface thread.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/form_layout.h"
#include "platform/framework/form_registry.h"
#include "platform/framework/framework_abi.h"
#include "platform/framework/property_value.h"

namespace lumo::framework {

// Sends each registered support library the start notice (once per process), and opens the
// test automation channel when LUMO_TEST_AUTOMATION=1.
void Start();

// Start, then the program's own start code, then the message loop until QuitMessageLoop.
int RunFramework(const std::function<void()>& program_start);
int RunMessageLoop();
void QuitMessageLoop(int exit_code);

struct OpenOptions {
  HWND owner = nullptr;   // owner of a top-level window
  HWND parent = nullptr;  // set: the window is a child window of parent
  bool visible = true;
  // A top-level window's outer rectangle at creation, in place of the layout's size and position:
  // a window moved after it is made costs a move and a restyle before its first frame.
  std::optional<RECT> outer_rect;
  // A top-level window that stands alone: an overlapped window with its own taskbar button,
  // never topmost.
  bool taskbar_button = false;
  std::function<void(int32_t window_id)> on_created;  // after every control is built
  std::function<bool()> on_close_request;            // false keeps the window open
  std::function<void()> on_destroyed;
  std::function<void()> on_activated;  // the window became the active window
  std::function<void()> on_deactivated;  // a top-level window lost the activation to another window
  // Set: the window is a dialog and takes the system's dialog keys. Esc runs `on_escape` (what its
  // 取消 does), Enter runs `on_enter` (its default button) unless the focus is in a multi-line text
  // (a new line there); Tab and Shift+Tab move the keyboard focus among its controls, and a control
  // has the focus when the window opens.
  std::function<void()> on_escape;
  std::function<void()> on_enter;
};

// The press of a control (its event 0, as a click raises it): the dialog keys of a window whose
// 确定 and 取消 are controls of their own.
std::function<void()> PressOf(int32_t window_id, int32_t control_id);

// Builds the window and its controls; answers the window number, or 0 when the window is
// loaded already or cannot be made. Handler names that the layout binds and `handlers` lacks
// leave those events unbound.
int32_t OpenWindow(const WindowLayout& layout, const HandlerMap& handlers, OpenOptions options = {});
// Opens the window modally over options.owner (disabled meanwhile) and returns when it is gone.
bool RunModal(const WindowLayout& layout, const HandlerMap& handlers, OpenOptions options = {});
// Asks the window to close as its close box would (its close request may refuse).
bool CloseWindow(int32_t window_id);
// Destroys the window at once.
bool DestroyFormWindow(int32_t window_id);

bool IsWindowLoaded(int32_t window_id);
// Whether the loaded window lacks a control of its layout (its host refused it): the window shows
// nothing of that control and can read nothing from it. False for a window that is not loaded.
bool LacksLayoutControls(int32_t window_id);
HWND WindowHandle(int32_t window_id);
HWND ControlHandle(int32_t window_id, int32_t control_id);
int32_t FindControlId(int32_t window_id, std::string_view name);
FormRegistry& Registry();

// Properties by number; control number 0 addresses the window itself. A value that does not
// fit the property's type, or an unknown property, changes nothing and answers false.
bool SetProperty(int32_t window_id, int32_t control_id, int32_t number, const PropertyValue& value);
PropertyValue GetProperty(int32_t window_id, int32_t control_id, int32_t number);

// Copies a control of the window: a new control number, the template's properties and event
// bindings, and `tag` as its tag text. Answers the new number, 0 on failure.
int32_t CloneControl(int32_t window_id, int32_t template_id, std::string_view tag);
bool DestroyControl(int32_t window_id, int32_t control_id);
bool BindEvent(int32_t window_id, int32_t control_id, int32_t event, EventHandler handler);

// Raises a control's event as the control itself would.
std::optional<int32_t> RaiseControlEvent(int32_t window_id, int32_t control_id, int32_t event,
                                         std::array<int32_t, 4> args = {});
// Which control raised the event being handled now (0 outside handlers).
int32_t CurrentEventControl();
int32_t CurrentEventWindow();

}  // namespace lumo::framework
