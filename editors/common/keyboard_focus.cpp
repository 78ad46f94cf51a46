/*
 * Moves the keyboard focus in two steps: first the engine's focus record, then the system focus on
 * the control's window handle.
 */
#include "editors/common/keyboard_focus.h"

#include <windows.h>

#include "binding/commands.h"
#include "platform/framework/framework.h"

namespace lumo::editors {

void GiveKeyboardFocus(ControlRef control) {
  ControlSetFocusControl(binding::EngineControlOfUnit(control));
  SetFocus(framework::ControlHandle(control.window_id, control.control_id));
}

}  // namespace lumo::editors
