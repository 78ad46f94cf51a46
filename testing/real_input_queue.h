#pragma once
// Real mouse and keyboard input through the system's input queue for tests of controls in the
// test's own windows, and a wait that serves the thread's messages until a condition holds.
#include <windows.h>

#include <cstdint>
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

// The middle of a screen rectangle.
inline POINT Middle(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Real keyboard input: `key` going down, or up. False when the queue did not take it.
[[nodiscard]] inline bool SendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return SendInput(1, &input, sizeof(input)) == 1;
}

// Real mouse input: the pointer moved to `point` on the screen, as a user's mouse moves it. False
// when the queue did not take it.
[[nodiscard]] inline bool MovePointerTo(POINT point) {
  // Absolute moves are given on a 0 to 65535 scale over the primary screen: rounded up, so that
  // scaling back down lands on the pixel itself.
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  if (width <= 0 || height <= 0) return false;
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = static_cast<LONG>((int64_t{point.x} * 65536 + width - 1) / width);
  input.mi.dy = static_cast<LONG>((int64_t{point.y} * 65536 + height - 1) / height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return SendInput(1, &input, sizeof(input)) == 1;
}

enum class MouseButton { kLeft, kRight };

// A click at a point of the screen: the pointer moved there, the button pressed and let go.
[[nodiscard]] inline bool ClickAt(POINT point, MouseButton button = MouseButton::kLeft) {
  if (!MovePointerTo(point)) return false;
  const bool left = button == MouseButton::kLeft;
  const DWORD down = left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
  const DWORD up = left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
  for (DWORD flags : {down, up}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (SendInput(1, &input, sizeof(input)) != 1) return false;
  }
  return true;
}

// A left click at the middle of the window's rectangle on the screen, or `right` pixels right of
// it (a second click at the same place soon after the first is a double click).
[[nodiscard]] inline bool ClickMiddleOf(HWND window, int right = 0) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  const POINT middle = Middle(rect);
  return ClickAt({middle.x + right, middle.y});
}

// Each key pressed and let go in turn. False when the queue did not take one.
[[nodiscard]] inline bool PressKeys(std::initializer_list<WORD> keys) {
  for (WORD key : keys)
    if (!SendKey(key, false) || !SendKey(key, true)) return false;
  return true;
}

}  // namespace lumo::test_input
