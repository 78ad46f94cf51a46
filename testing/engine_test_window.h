#pragma once
// Engine controls in real windows for tests: one top-level window per test suite holding the
// controls in host windows of their own, and the pixels of a control's off-screen picture after a
// fresh paint. The top window serves the whole suite: under Wine without a window manager, hiding
// or destroying a shown top-level window takes seconds.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"
#include "engine/controls/win/control_window.h"
#include "engine/abi/controls_exports.h"
#include "testing/bmp_file.h"

namespace lumo::engine {

// A 2 x 2 BMP file of one colour (0xRRGGBB).
inline std::vector<uint8_t> SolidBmp(uint32_t colour) {
  return test_pictures::BmpFile(2, 2, [colour](int, int) { return colour; });
}

class EngineWindowTest : public ::testing::Test {
 protected:
  static constexpr const wchar_t* kWindowClass = L"EngineTestWindow";

  // Controls paint what lies behind them from their window's background, so a suite picks it
  // (nullptr: none) by calling this from its own SetUpTestSuite.
  static void OpenTopWindow(HBRUSH background) {
    InstallControlWindows();
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hbrBackground = background;
    window_class.lpszClassName = kWindowClass;
    RegisterClassW(&window_class);
    top_ = CreateWindowExW(0, kWindowClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  static void SetUpTestSuite() { OpenTopWindow(nullptr); }
  static void TearDownTestSuite() {
    DestroyWindow(top_);
    top_ = nullptr;
    UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
  }

  void SetUp() override { ASSERT_NE(top_, nullptr); }
  // Each test leaves no control and no host behind, and the top window repainted.
  void TearDown() override {
    ResetControlsState();
    for (const auto& [handle, host] : hosts_) DestroyWindow(host);
    hosts_.clear();
    RedrawWindow(top_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }

  // A host window on the top window, destroyed after the test.
  HWND NewHost(int left, int top, int width, int height) {
    return CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE, left, top, width, height, top_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }

  struct Hosted {
    int left = 10, top = 10, width = 120, height = 40;
    int32_t event_offset = 0;
    EngineEventCallback callback = nullptr;
    int32_t parent = 0;
  };
  // A control of `kind` in a host window of its own, made as a host program makes it: the host
  // record names the window and the control's event offset.
  int32_t MakeHosted(std::string_view kind, const Hosted& place) {
    HWND host = NewHost(place.left, place.top, place.width, place.height);
    HostRecord record{reinterpret_cast<EngineAddress>(host), 1, 1, place.event_offset, 0, 0};
    ControlCreation creation;
    creation.kind = FindEngineKindByName(kind);
    creation.parent = place.parent;
    creation.window = reinterpret_cast<EngineAddress>(top_);
    creation.left = place.left;
    creation.top = place.top;
    creation.width = place.width;
    creation.height = place.height;
    creation.callback = place.callback;
    creation.host = &record;
    const int32_t handle = CreateEngineControl(creation);
    hosts_[handle] = host;
    return handle;
  }

  // A control of `kind` at (10, 10) in a window of its own, with no host record: it raises its
  // kind's own event codes.
  int32_t MakeInWindow(std::string_view kind, int width, int height, EngineEventCallback callback) {
    HWND window = NewHost(10, 10, width, height);
    ControlCreation creation;
    creation.kind = FindEngineKindByName(kind);
    creation.window = reinterpret_cast<EngineAddress>(window);
    creation.left = 10;
    creation.top = 10;
    creation.width = width;
    creation.height = height;
    creation.callback = callback;
    const int32_t handle = CreateEngineControl(creation);
    hosts_[handle] = window;
    return handle;
  }

  // The control's picture after a fresh paint, one 0xAARRGGBB value per pixel, rows top-down.
  struct Picture {
    int width = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
  };
  Picture Paint(int32_t handle) {
    HWND host = hosts_[handle];
    InvalidateRect(host, nullptr, FALSE);
    UpdateWindow(host);
    auto bitmap = reinterpret_cast<HBITMAP>(ControlGetHBITMAP(handle));
    DIBSECTION section{};
    Picture picture;
    if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits) {
      return picture;
    }
    const auto* bits = static_cast<const uint32_t*>(section.dsBm.bmBits);
    picture.width = section.dsBm.bmWidth;
    picture.pixels.assign(bits, bits + static_cast<size_t>(section.dsBm.bmWidth) * section.dsBm.bmHeight);
    return picture;
  }
  // One pixel of a fresh paint as 0xAARRGGBB; 0 when the control has no picture.
  uint32_t Pixel(int32_t handle, int x, int y) {
    const Picture picture = Paint(handle);
    return picture.pixels.empty() ? 0 : picture.at(x, y);
  }
  // The same without its alpha, as 0xRRGGBB.
  uint32_t Colour(int32_t handle, int x, int y) { return Pixel(handle, x, y) & 0xFFFFFF; }

  static inline HWND top_ = nullptr;
  std::map<int32_t, HWND> hosts_;
};

}  // namespace lumo::engine
