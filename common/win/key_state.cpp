/*
 * Reports a key as down when automation holds it; otherwise it asks Windows, either for the
 * keyboard now (GetAsyncKeyState) or for the thread's state at its message (GetKeyState). In both,
 * the high bit 0x8000 marks the key as down.
 */
#include "common/win/key_state.h"

#include <windows.h>

#include <algorithm>

namespace lumo {
namespace {

std::vector<int>& HeldByAutomation() {
  static std::vector<int> keys;
  return keys;
}

}  // namespace

bool IsKeyDown(int virtualKey) {
  const auto& held = HeldByAutomation();
  if (std::find(held.begin(), held.end(), virtualKey) != held.end()) return true;
  return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

// Replaces the whole list; an empty vector lets every key be read from Windows again.
void SetKeysHeldByAutomation(std::vector<int> virtualKeys) { HeldByAutomation() = std::move(virtualKeys); }

bool WasKeyDownAtMessage(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

bool IsCtrlDown() { return IsKeyDown(VK_CONTROL); }

bool WasCtrlDownAtMessage() {
  const auto& held = HeldByAutomation();
  return std::find(held.begin(), held.end(), VK_CONTROL) != held.end() || WasKeyDownAtMessage(VK_CONTROL);
}

bool IsShiftDown() { return IsKeyDown(VK_SHIFT); }

bool ModifierDownForKey(int virtualKey) { return WasKeyDownAtMessage(virtualKey) || IsKeyDown(virtualKey); }

}  // namespace lumo
