#pragma once
// The mouse pointer a control shows over its window: its pointer property (13) made into a
// cursor once per value and kept until the value changes or the control goes.
#include <windows.h>

#include <cstdint>

namespace lumo::engine {

// Shows the control's own pointer; false (nothing changed) when it has none, so the window's
// class cursor stays.
bool ShowControlPointer(int32_t handle);
// The pointer property changed: shows the new pointer (or the arrow) at once when the mouse is
// over the control's window or the window holds the capture.
void PointerChanged(int32_t handle, HWND window);
void ForgetControlPointer(int32_t handle);

}  // namespace lumo::engine
