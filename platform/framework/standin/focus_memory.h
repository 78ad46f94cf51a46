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

}  // namespace lumo::framework
