// The engine's timers on Windows: each thread that makes a timer gets a message-only window, and
// the system timer (SetTimer) of that window delivers every tick on the thread that made the
// timer, so routines run on the user-interface thread and may delete their own timer.
#include <windows.h>

#include <map>
#include <mutex>
#include <vector>

#include "common/win/key_filter.h"
#include "engine/popups/engine_timers.h"
#include "engine/popups/win/popups_win.h"
#include "engine/popups/win/popups_win_state.h"

namespace lumo::engine {
namespace {

constexpr wchar_t kTimerClass[] = L"LumoCoreTimerWindow";

std::mutex& TimersMutex() { return PopupsWinArea().timers_mutex; }
std::map<int32_t, ArmedTimer>& Armed() { return PopupsWinArea().armed_timers; }
std::map<DWORD, HWND>& ThreadWindows() { return PopupsWinArea().timer_windows; }

UINT_PTR TimerId(int32_t timer) { return static_cast<UINT_PTR>(static_cast<uint32_t>(timer)); }
UINT Interval(int32_t ms) { return ms < static_cast<int32_t>(USER_TIMER_MINIMUM) ? USER_TIMER_MINIMUM : ms; }

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_TIMER) return DefWindowProcW(window, message, wparam, lparam);
  const auto timer = static_cast<int32_t>(static_cast<uint32_t>(wparam));
  {
    std::lock_guard<std::mutex> lock(TimersMutex());
    auto found = Armed().find(timer);
    if (found == Armed().end()) {
      KillTimer(window, wparam);
      return 0;
    }
    // After the due time the timer runs at its period (a timer without one is deleted by the
    // core after its first call).
    if (found->second.first) {
      found->second.first = false;
      if (found->second.repeat_ms > 0) SetTimer(window, wparam, Interval(found->second.repeat_ms), nullptr);
    }
  }
  OnTimerElapsed(timer);
  return 0;
}

HWND ThreadTimerWindow() {
  const DWORD thread = GetCurrentThreadId();
  if (auto found = ThreadWindows().find(thread); found != ThreadWindows().end() && IsWindow(found->second))
    return found->second;
  if (!RegisterPopupClass(kTimerClass, TimerWindowProc)) return nullptr;
  HWND window = CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, PopupsModule(), nullptr);
  if (window) ThreadWindows()[thread] = window;
  return window;
}

bool Arm(int32_t timer, int32_t ms, int32_t repeat_ms) {
  std::lock_guard<std::mutex> lock(TimersMutex());
  HWND window = ThreadTimerWindow();
  if (!window || !SetTimer(window, TimerId(timer), Interval(ms), nullptr)) return false;
  Armed()[timer] = {window, repeat_ms, true};
  return true;
}

void Disarm(int32_t timer) {
  std::lock_guard<std::mutex> lock(TimersMutex());
  auto found = Armed().find(timer);
  if (found == Armed().end()) return;
  KillTimer(found->second.window, TimerId(timer));
  Armed().erase(found);
}

// The wait flag: the thread's messages are dispatched until the timer is gone. A quit message
// ends the wait and is posted again for the thread's own loop.
void WaitUntil(bool (*done)(int32_t), int32_t timer) {
  MSG message;
  while (!done(timer)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (got < 0) return;
    if (FilterKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

void InstallTimerWindows() {
  TimerPlatformHooks hooks;
  hooks.arm = Arm;
  hooks.disarm = Disarm;
  hooks.wait_until = WaitUntil;
  SetTimerPlatformHooks(hooks);
}

void StopTimerWindows() {
  DeleteAllEngineTimers();
  std::lock_guard<std::mutex> lock(TimersMutex());
  for (auto& [thread, window] : ThreadWindows()) {
    // A window of another thread cannot be destroyed from here; it must no longer call into
    // the module either.
    if (thread == GetCurrentThreadId()) DestroyWindow(window);
    else SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW));
  }
  ThreadWindows().clear();
  Armed().clear();
  UnregisterClassW(kTimerClass, PopupsModule());
}

}  // namespace lumo::engine
