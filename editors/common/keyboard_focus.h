// Gives a control of an editor window the keyboard focus: the engine's focus names the control,
// and the system's keyboard focus follows it, or keys would not arrive.
#pragma once

#include "binding/command_frame.h"

namespace lumo::editors {

void GiveKeyboardFocus(ControlRef control);

}  // namespace lumo::editors
