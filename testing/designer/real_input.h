// Real mouse and keyboard input through the system's input queue, as a user gives it, aimed at a
// control by the place the automation channel reports for it. The channel only finds, reads and
// waits: a key or click that should reach a control is sent here, never raised through "press".
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/framework/standin/automation_client.h"
#include "testing/real_input_queue.h"

namespace lumo::designer {

// The control's place on the screen (the channel's "rect"); the window and control are named by
// number or name. Nothing while the control is not there.
std::optional<RECT> ControlScreenRect(framework::AutomationClient& client, const std::string& window,
                                      const std::string& control);

// The screen place of part `index` (0-based) of an engine control (the channel's "part"): a
// toolbar's button, a tab control's page head, a list's row or icon (scrolled into view), a title
// bar's control button. Nothing while the control or the part is not there.
std::optional<RECT> ControlPartScreenRect(framework::AutomationClient& client, const std::string& window,
                                          const std::string& control, int index);

// Keys, pointer moves and clicks at a point of the screen, as the engine's tests give them.
using test_input::ClickAt;
using test_input::Middle;
using test_input::MouseButton;
using test_input::MovePointerTo;
using test_input::PressKeys;
using test_input::SendKey;

// A left click on the middle of the control once the control itself shows there (its own window or
// one inside it, not another window over it) and its
// top-level window (the host's, in host mode) is in front, after the program has run what came
// before (sync). False when a step failed.
[[nodiscard]] bool ClickControl(framework::AutomationClient& client, DWORD process_id, const std::string& window,
                                const std::string& control);
// The same on the middle of part `index` of the control (ControlPartScreenRect).
[[nodiscard]] bool ClickControlPart(framework::AutomationClient& client, DWORD process_id, const std::string& window,
                                    const std::string& control, int index);
// The same at `at` from the control's top left corner, with either button and with `held` (Ctrl,
// Shift; 0 none) held down for real around the click until the program has taken it.
[[nodiscard]] bool ClickControlAt(framework::AutomationClient& client, DWORD process_id, const std::string& window,
                                  const std::string& control, POINT at, MouseButton button = MouseButton::kLeft,
                                  WORD held = 0);

// Whether the control holding the keyboard focus is the one named by its window and control numbers.
bool HasFocus(framework::AutomationClient& client, const std::string& window, const std::string& control);

// A key held down for real until the end of the scope; `held` says whether the queue took it.
class KeyHeld {
 public:
  explicit KeyHeld(WORD key);
  ~KeyHeld();
  KeyHeld(const KeyHeld&) = delete;
  KeyHeld& operator=(const KeyHeld&) = delete;
  bool held() const { return held_; }

 private:
  WORD key_;
  bool held_;
};

}  // namespace lumo::designer
