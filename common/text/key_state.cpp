/*
 * Reports keys held now: GetAsyncKeyState sets the high bit 0x8000 while the key is down.
 */
#include "common/text/key_state.h"

#include <windows.h>

namespace lumo {

bool IsKeyDown(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

bool IsCtrlDown() { return IsKeyDown(VK_CONTROL); }

bool IsShiftDown() { return IsKeyDown(VK_SHIFT); }

}  // namespace lumo
