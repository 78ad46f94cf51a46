// State of keys at the moment of the call (Windows only).
#pragma once

namespace lumo {

// True while the key with this virtual key code is down.
bool IsKeyDown(int virtualKey);
bool IsCtrlDown();
bool IsShiftDown();

}  // namespace lumo
