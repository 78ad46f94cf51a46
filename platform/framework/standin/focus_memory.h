// A top-level window keeps its controls' keyboard focus across a trip behind another window, as
// the system's dialog manager does for dialogs: the control that had the focus when the window
// was deactivated takes it again when the window is activated. Without it the default activation
// gives the focus to the window itself and typed keys go nowhere. The control is remembered in the
// window's entry, so it goes with the window.
#pragma once

#include <windows.h>

#include "platform/framework/form_registry.h"

namespace lumo::framework {

// On WM_ACTIVATE with WA_INACTIVE: remembers the focused window when it lies inside the window.
void RememberFocusOnDeactivation(WindowEntry& window);

// On WM_ACTIVATE with an activation: gives the focus back to the remembered window. False when
// there is none that can take it (gone, moved out, hidden or disabled, or the window minimised);
// the default activation then runs.
bool RestoreFocusOnActivation(WindowEntry& window);

// Before a modal window goes: enables the owner its run disabled. The system then activates the
// owner as the window goes, as it does for an owned dialog, and the owner's remembered control
// takes the keyboard focus again; an owner still disabled then would leave the activation to
// another program's window and the keys with it.
void EnableModalOwner(WindowEntry& window);

}  // namespace lumo::framework
