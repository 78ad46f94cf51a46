#pragma once
// Reading a shown pop-up's pixels in the pop-up tests: a call that shows a pop-up runs its modal
// loop, in which a thread timer draws the pop-up into a bitmap (WM_PRINTCLIENT) and then closes it
// with Escape.
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lumo::engine {

struct Capture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // top-down rows, 0x00RRGGBB
  uint32_t Rgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFF;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] & 0xFFFFFF;
  }
};

// Draws a window's client area into a 32-bit bitmap through WM_PRINTCLIENT.
inline Capture CaptureWindow(HWND window) {
  Capture capture;
  RECT client{};
  if (!window || !GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0) return capture;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = client.right;
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ former = SelectObject(dc, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    capture.width = client.right;
    capture.height = client.bottom;
    const auto* first = static_cast<const uint32_t*>(bits);
    capture.pixels.assign(first, first + static_cast<size_t>(client.right) * static_cast<size_t>(client.bottom));
    SelectObject(dc, former);
  }
  if (bitmap) DeleteObject(bitmap);
  DeleteDC(dc);
  return capture;
}

inline void PostKeys(std::initializer_list<WPARAM> keys) {
  for (WPARAM key : keys) PostMessageW(nullptr, WM_KEYDOWN, key, 0);
}

namespace capture_detail {
inline Capture& Taken() {
  static Capture taken;
  return taken;
}
inline void CALLBACK TakeAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Taken() = CaptureWindow(FindWindowW(L"LumoCorePopup", nullptr));
  PostKeys({VK_ESCAPE});
}
}  // namespace capture_detail

// Runs `show` (a call that shows a menu or drop list and returns when it closes) and answers the
// pop-up's pixels as they were while it was shown; empty when no pop-up was shown.
template <class Show>
Capture CaptureWhileShown(Show show) {
  capture_detail::Taken() = Capture{};
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, capture_detail::TakeAndClose);
  show();
  KillTimer(nullptr, timer);
  // A pop-up that did not open leaves the Escape and the timer's message behind: drop them.
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
  }
  return capture_detail::Taken();
}

}  // namespace lumo::engine
