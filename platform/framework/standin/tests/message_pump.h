// Running the test thread's message loop while waiting for something.
#pragma once

#include <windows.h>

namespace lumo::framework::testing {

// Runs the message loop until `done` holds or the time is up; false when the time ran out.
template <typename Done>
bool PumpUntil(Done done, DWORD timeout_ms = 20000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeout_ms) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

}  // namespace lumo::framework::testing
