#pragma once
// The mouse pointer a control shows over its window: an entry of its pointer property (13), the
// one that serves the place under the mouse (pointer_places.h), made into a cursor once per value
// and entry and kept until the value changes or the control goes.
#include <windows.h>

#include <cstdint>

#include "engine/controls/control_tree.h"
#include "engine/controls/pointer_places.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {

// The entry of the control's cursor set that serves the place under the mouse: `look` is the
// skin it draws with (null: the plain look), `edit` its typing child (the text area) if any, and
// `press` the left button's state on it.
int32_t PointerSlotUnderMouse(const EngineControl& control, const SkinLook* look, HWND window, HWND edit,
                              PointerPress press);

// Shows the control's pointer of entry `slot`; false (nothing changed) when it has none there, so
// the window's class cursor stays.
bool ShowControlPointer(int32_t handle, int32_t slot);
// The pointer property changed: shows the new pointer (or the arrow) at once when the mouse is
// over the control's window (or its typing child) or the window holds the capture.
void PointerChanged(int32_t handle, HWND window, int32_t slot);
void ForgetControlPointer(int32_t handle);

}  // namespace lumo::engine
