// Screenshots taken by the Windows tests: a rectangle of the screen as drawn now, as a PNG file
// in build/screenshots/.
#pragma once

#include <windows.h>

#include <string>

namespace lumo::test {

// build\screenshots\<name> for a test program in build\<build>\<area>\; the folder is made.
std::wstring ScreenshotPath(const std::wstring& name);

// The screen rectangle where `window` is drawn: its client area for a window with a caption or a
// sizing frame (the system leaves such a frame to a window manager, and the test display runs
// none, so the frame's place shows whatever lies behind), the whole window otherwise. False when
// the window is gone.
inline bool DrawnWindowRect(HWND window, RECT* rect) {
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  if ((style & WS_CAPTION) != WS_CAPTION && !(style & WS_THICKFRAME)) return GetWindowRect(window, rect) != 0;
  if (!GetClientRect(window, rect)) return false;
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(rect), 2);
  return true;
}

// Copies the rectangle of the screen and writes it to `path` as PNG; false when it could not.
bool WriteScreenPng(const RECT& rect, const std::wstring& path);

}  // namespace lumo::test
