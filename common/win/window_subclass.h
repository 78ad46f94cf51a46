// Subclassing windows the program does not own (a form, a system text field): several procedures
// may watch one window, each added and taken out on its own in any order, the latest added running
// first, as with the system's SetWindowSubclass. Kept apart from the common controls library on
// purpose: that library's start (its window classes and themes) cost the program about a seventh
// of its start-up time, paid before the first window showed, for this one service.
//
// Each module that links this keeps its own chain on a window (a window property of its own),
// stacked like any other subclass. The chain ends with the window's WM_NCDESTROY: procedures still
// in it then are dropped, so none needs taking out there.
#pragma once

#include <windows.h>

namespace lumo::win {

using SubclassProc = LRESULT(CALLBACK*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                        DWORD_PTR data);

// Adds `proc` under `id` to the window's chain, or gives it `data` when it is there already.
// False when the window cannot be subclassed (gone, or another thread's or process's), as with the
// system's SetWindowSubclass.
bool AddSubclass(HWND window, SubclassProc proc, UINT_PTR id, DWORD_PTR data);
// Takes `proc` under `id` out of the chain; false when it was not in it or the window is another
// thread's. With the chain empty the window's own procedure comes back, unless something
// subclassed the window after the chain did (the chain then stays, passing every message through,
// until the window goes).
bool RemoveSubclass(HWND window, SubclassProc proc, UINT_PTR id);
// From inside a subclass procedure: the message to the next procedure of the chain, and after the
// last to the window's own. 0 once the window's WM_NCDESTROY has ended the chain.
LRESULT CallNextSubclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace lumo::win
