#pragma once
// Real mouse and keyboard input through the system's input queue for tests of controls in the
// test's own windows, and a wait that serves the thread's messages until a condition holds.
#include <windows.h>

#include <functional>
#include <initializer_list>

namespace lumo::test_input {

// Serves this thread's messages until the condition holds; false when it did not within a minute.
inline bool ServeUntil(const std::function<bool()>& condition) {
  const ULONGLONG deadline = GetTickCount64() + 60000;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (condition()) return true;
    if (GetTickCount64() > deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

// A left click at a point of the screen: the pointer moved there, the button pressed and let go.
inline bool ClickAt(POINT point) {
  if (!SetCursorPos(point.x, point.y)) return false;
  for (DWORD flags : {DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (SendInput(1, &input, sizeof(input)) != 1) return false;
  }
  return true;
}

// A left click at the middle of the window's rectangle on the screen, or `right` pixels right of
// it (a second click at the same place soon after the first is a double click).
inline bool ClickMiddleOf(HWND window, int right = 0) {
  RECT rect{};
  return GetWindowRect(window, &rect) &&
         ClickAt({(rect.left + rect.right) / 2 + right, (rect.top + rect.bottom) / 2});
}

// Each key pressed and let go in turn.
inline bool PressKeys(std::initializer_list<WORD> keys) {
  for (WORD key : keys) {
    for (DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = key;
      input.ki.dwFlags = flags;
      if (SendInput(1, &input, sizeof(input)) != 1) return false;
    }
  }
  return true;
}

}  // namespace lumo::test_input
