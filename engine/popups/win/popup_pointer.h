#pragma once
// The mouse pointer a menu or drop list shows over itself: the entry that the cursor set of the
// control it was opened for names for it (a combo box's for its list, an edit box's for its menu);
// the default arrow when there is none.
#include <windows.h>

#include <cstdint>

namespace lumo::engine {

struct PopupPointer {
  int32_t control = 0;  // the control whose cursor set serves the pop-up
  int32_t slot = -1;    // the entry; -1: none
};

// The pointer of a pop-up opened for `control` (0: none).
PopupPointer PopupPointerFor(int32_t control, bool menu);
// The pointer of a pop-up whose owner is `window` (the control it carries, if any).
PopupPointer PopupPointerForWindow(HWND window, bool menu);

// Shows the pop-up's pointer when the mouse is over the pop-up, the arrow when it is elsewhere.
void ShowPopupPointer(const PopupPointer& pointer, bool over);

}  // namespace lumo::engine
