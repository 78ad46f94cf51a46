#pragma once
// The engine's timers: handles, the order of the routine's calls (code -1 at the due time, then
// code 1 at each period), and deletion that is safe from inside the routine. Platform-free; the
// Windows side (timer_window.cpp) arms the system timers through TimerPlatformHooks and reports
// each elapsed timer back with OnTimerElapsed on the thread that owns it.
#include <cstdint>

#include "engine/abi/engine_abi.h"
#include "engine/abi/popups_exports.h"

namespace lumo::engine {

struct TimerPlatformHooks {
  // Arms the system timer of `timer` to elapse after `ms`, then every `repeat_ms` (0: once).
  // False when the system refuses it.
  bool (*arm)(int32_t timer, int32_t ms, int32_t repeat_ms) = nullptr;
  void (*disarm)(int32_t timer) = nullptr;
  // Dispatches the thread's messages until `done()` answers true (the wait flag).
  void (*wait_until)(bool (*done)(int32_t timer), int32_t timer) = nullptr;
};
void SetTimerPlatformHooks(const TimerPlatformHooks& hooks);

// Makes a timer; 0 when the platform refuses it. A negative due time or period makes a timer
// that never ticks.
int32_t CreateEngineTimer(int32_t due_ms, int32_t period_ms, EngineTimerCallback callback, EngineAddress value);
// Stops the timer once; false when it was already deleted or never existed.
bool DeleteEngineTimer(int32_t timer);
bool EngineTimerAlive(int32_t timer);
// Calls the timer's routine for one elapsed period (nothing for a deleted timer).
void OnTimerElapsed(int32_t timer);
// Deletes every timer (module unload, tests).
void DeleteAllEngineTimers();

}  // namespace lumo::engine
