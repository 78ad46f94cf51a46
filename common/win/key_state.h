// State of keys at the moment of the call (Windows only).
#pragma once

#include <vector>

namespace lumo {

// True while the key with this virtual key code is down.
bool IsKeyDown(int virtualKey);
bool IsCtrlDown();
bool IsShiftDown();

// Virtual keys that read as down whatever the keyboard says, for as long as they are set: the
// test automation channel holds Ctrl or Shift this way for one request. Empty in a normal run.
void SetKeysHeldByAutomation(std::vector<int> virtualKeys);

}  // namespace lumo
