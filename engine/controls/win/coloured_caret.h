#pragma once
// A system edit box's caret in a colour of its own. The edit box makes its caret on every focus
// gain (and again when its font changes) as a block the system inverts against the field; the
// field is subclassed so that each time that caret is replaced by a bitmap caret of the same place
// and size. The system draws a bitmap caret by XOR onto the field, so the bitmap holds the colour
// XOR the field's background (the one its parent gives it through WM_CTLCOLOREDIT): over that
// background the caret shows exactly the colour.
#include <windows.h>

namespace lumo::engine {

// Gives `field` a caret of `colour` from its next focus gain on (at once when it has the focus).
void SetCaretColour(HWND field, COLORREF colour);

// The bitmap colour that XORed onto `background` shows `colour`.
COLORREF CaretBitmapColour(COLORREF colour, COLORREF background);

}  // namespace lumo::engine
