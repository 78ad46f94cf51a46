#pragma once
// A top-level test window holding engine controls in host windows of their own, and the pixels
// of a control's off-screen picture after a fresh paint. The top window serves the whole suite:
// under Wine without a window manager, hiding or destroying a shown top-level window takes
// seconds.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/module/charts/chart_views.h"
#include "engine/module/controls/control_tree.h"
#include "engine/module/controls/control_window.h"
#include "engine/module/controls/controls_exports.h"

namespace lumo::engine {

class ControlWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallControlWindows();
    InstallChartViews();
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"ChartsTestWindow";
    RegisterClassW(&window_class);
    top_ = CreateWindowExW(0, L"ChartsTestWindow", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  static void TearDownTestSuite() {
    DestroyWindow(top_);
    top_ = nullptr;
  }

  void SetUp() override { ASSERT_NE(top_, nullptr); }
  void TearDown() override {
    for (const auto& [handle, host] : hosts_) DestroyWindow(host);
    ResetControlsForTesting();
  }

  // A control of `kind` in its own host window at (10, 10).
  int32_t Make(const char* kind, int width, int height, EngineEventCallback callback = nullptr) {
    HWND host = CreateWindowExW(0, L"ChartsTestWindow", L"", WS_CHILD | WS_VISIBLE, 10, 10, width, height, top_,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    HostRecord record{reinterpret_cast<EngineAddress>(host), 1, 1, 1, 0, 0};
    ControlCreation creation;
    creation.kind = FindEngineKindByName(kind);
    creation.window = reinterpret_cast<EngineAddress>(top_);
    creation.left = 10;
    creation.top = 10;
    creation.width = width;
    creation.height = height;
    creation.callback = callback;
    creation.host = &record;
    const int32_t handle = CreateEngineControl(creation);
    hosts_[handle] = host;
    return handle;
  }

  // The control's picture after a fresh paint, one 0xRRGGBB value per pixel, rows top-down.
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
    for (uint32_t& pixel : picture.pixels) pixel &= 0xFFFFFF;
    return picture;
  }
  uint32_t Pixel(int32_t handle, int x, int y) { return Paint(handle).at(x, y); }

  static inline HWND top_ = nullptr;
  std::map<int32_t, HWND> hosts_;
};

}  // namespace lumo::engine
