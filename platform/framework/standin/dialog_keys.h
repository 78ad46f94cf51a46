// The keyboard of the framework's windows, as the system's dialog manager gives it:
// - A key belongs to the window it went down in (common/win/key_filter.h, the rule every message
//   loop of the program applies).
// - A window opened as a dialog (OpenOptions::on_escape) takes Esc as its 取消; Enter presses the
//   focused push button, and elsewhere takes the default button where the focus is not in a
//   multi-line text; Tab and Shift+Tab move between its controls. It opens with a control holding
//   the focus (Space presses a focused button).
#pragma once

#include <windows.h>

#include "platform/framework/form_registry.h"

namespace lumo::framework {

// Makes the dialogs' keys the taker of common/win/key_filter.h, which every message loop of the
// program asks (the framework's own ones, the edit mode loop, the pumps inside handlers).
void TakeDialogKeys();

// True when the message loop must neither translate nor deliver `message`: the letting go of a
// key that went down in another window, or a dialog key that was acted on here.
bool TakeKeyMessage(const MSG& message);

// A dialog window just shown: gives the keyboard focus to its first control that takes it (one
// that is not a push button when there is one), unless a control inside has it already.
void FocusFirstDialogControl(const WindowEntry& window);

}  // namespace lumo::framework
