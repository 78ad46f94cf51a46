// State of keys at the moment of the call (Windows only).
#pragma once

#include <vector>

namespace lumo {

// True while the key with this virtual key code is down.
bool IsKeyDown(int virtualKey);
// True when the key was down as the message being handled was made (the thread's own key state,
// in step with its messages), where IsKeyDown tells the keyboard's state now.
bool WasKeyDownAtMessage(int virtualKey);
bool IsCtrlDown();
bool IsShiftDown();
// Ctrl as the key message being handled found it (or held by the channel): a key handler's
// modifier. The keyboard's state now may read a Ctrl typed just before the key as still up (the
// system may answer it from a copy read a moment ago).
bool WasCtrlDownAtMessage();
// A key handler's modifier (VK_CONTROL, VK_SHIFT): down as its message found it, held by the
// channel, or down now (a key the channel raises has no message of its own).
bool ModifierDownForKey(int virtualKey);

// Virtual keys that read as down whatever the keyboard says, for as long as they are set: the
// test automation channel holds Ctrl or Shift this way for one request. Empty in a normal run.
void SetKeysHeldByAutomation(std::vector<int> virtualKeys);

}  // namespace lumo
