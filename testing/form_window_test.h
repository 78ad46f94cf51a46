#pragma once
// Windows tests of engine controls in framework windows: the framework started once per test
// program with the control hosts and the built engine module beside the program (bound by name as
// the program binds the one it loads), a fixture that opens one window a test and closes it after,
// and the message loop run while waiting.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/tests/message_pump.h"
#include "testing/engine_module_beside.h"

namespace lumo::testing {

using framework::testing::PumpUntil;

// Dispatches the messages already waiting on the test thread.
inline void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The framework running with its automation channel on (tests answer boxes and read controls
// through it) and the control hosts registered; the first call starts it, later calls do nothing.
inline void StartFrameworkWithEngine() {
  static const bool started = [] {
    SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"1");
    InstallEngineModuleBesideProgram();
    hosts::RegisterControlHosts();
    framework::RunFramework([] { framework::QuitMessageLoop(0); });
    return true;
  }();
  (void)started;
}

// One framework window a test, opened by the test's SetUp through OpenForm and closed at its end.
class FormWindowTest : public ::testing::Test {
 protected:
  void OpenForm(const framework::WindowLayout& layout, const framework::HandlerMap& handlers = {}) {
    StartFrameworkWithEngine();
    ASSERT_TRUE(binding::BoundEntries().ControlGetBindControl) << "LumoCore_X32.dll beside the test";
    window_ = framework::OpenWindow(layout, handlers);
    ASSERT_NE(window_, 0);
    PumpMessages();
  }
  void TearDown() override {
    if (framework::IsWindowLoaded(window_)) framework::DestroyFormWindow(window_);
    PumpMessages();
  }
  HWND Host(int32_t control) const { return framework::ControlHandle(window_, control); }
  // The engine control behind a form control's host window.
  int32_t Engine(int32_t control) const {
    return binding::BoundEntries().ControlGetBindControl(reinterpret_cast<EngineAddress>(Host(control)));
  }

  int32_t window_ = 0;
};

}  // namespace lumo::testing
