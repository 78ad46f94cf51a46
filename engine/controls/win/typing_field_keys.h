#pragma once
// Keys typed into the system edit field of a typing control (edit box, combo box, rich edit) are
// the control's keys: the control has the keyboard focus while its field has it. The field is
// subclassed so that its key and character messages raise the control's key and character events
// first, as the control's own window raises them. A key the control's handlers acted on is not
// also typed: when the field went or lost the keyboard focus while the handlers ran (the edit
// ended, a picker opened), the field does not take the key, nor the character it makes.
#include <windows.h>

namespace lumo::engine {

// Watches the keys of `field`, the typing child of the control window that is its parent.
void WatchTypingFieldKeys(HWND field);

}  // namespace lumo::engine
