// The keyboard rules every message loop of the program and of the engine applies before it
// translates and delivers a message:
// - A key belongs to the top-level window it went down in: its letting go is not delivered to
//   another one, nor when it went down where no loop of this module saw it (a box or dialog that
//   the key closed leaves nothing to the window beneath). Modifier keys go with every window.
// - The window framework's dialogs take their keys (Esc, Enter, Tab) before their controls, through
//   the taker the framework sets; the engine's boxes take theirs in their own loop.
#pragma once

#include <windows.h>

namespace lumo {

// Acts on a dialog key; true when it did, and the message is then not delivered.
using DialogKeyTaker = bool (*)(const MSG& message);

// Sets the taker the loops of this module ask after the ownership rule; answers the former one.
DialogKeyTaker SetDialogKeyTaker(DialogKeyTaker taker);

// True when the loop must neither translate nor deliver `message`: the letting go of a key that
// went down in another window, or a dialog key that was acted on.
bool FilterKeyMessage(const MSG& message);

// True for a window that answers the dialog manager as a push button: the engine's push-button
// kinds (which list them) and the system's push buttons. Enter presses such a button.
bool IsPushButtonWindow(HWND window);

// True for the system's own button class, which takes Space but not Enter by itself.
bool IsSystemButton(HWND window);

}  // namespace lumo
