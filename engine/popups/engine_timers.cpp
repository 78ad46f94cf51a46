/*
 * Keeps engine timers as slots in a handle table, and each slot holds a shared TimerState with the
 * period, routine, value and call counters. CreateEngineTimer adds a slot and arms it through the
 * platform hooks. The platform then reports each elapse to OnTimerElapsed, which calls the
 * routine. DeleteEngineTimer removes the slot, then disarms it. Without an arm hook, every timer
 * that is meant to tick fails to create.
 */
#include "engine/popups/engine_timers.h"

#include <memory>

#include "engine/core/handle_table.h"
#include "engine/popups/popups_state.h"

namespace lumo::engine {
namespace {

HandleTable<TimerSlot>& Timers() { return PopupsArea().timers; }

TimerPlatformHooks& Hooks() { return PopupsArea().timer_hooks; }

}  // namespace

void SetTimerPlatformHooks(const TimerPlatformHooks& hooks) { Hooks() = hooks; }

int32_t CreateEngineTimer(int32_t due_ms, int32_t period_ms, EngineTimerCallback callback, EngineAddress value) {
  auto slot = std::make_unique<TimerSlot>();
  slot->state = std::make_shared<TimerState>();
  slot->state->period_ms = period_ms;
  slot->state->callback = callback;
  slot->state->value = value;
  const int32_t timer = Timers().Add(std::move(slot));
  // A handle of 0 is the table's refusal. A negative due time or period keeps the slot unarmed, so
  // the timer lives but never ticks.
  if (timer == 0 || due_ms < 0 || period_ms < 0) return timer;
  if (!Hooks().arm || !Hooks().arm(timer, due_ms, period_ms)) {
    Timers().Remove(timer);
    return 0;
  }
  return timer;
}

bool DeleteEngineTimer(int32_t timer) {
  // Removal comes first, so a second delete answers false and never disarms again.
  if (!Timers().Remove(timer)) return false;
  if (Hooks().disarm) Hooks().disarm(timer);
  return true;
}

bool EngineTimerAlive(int32_t timer) { return Timers().Get(timer) != nullptr; }

void OnTimerElapsed(int32_t timer) {
  TimerSlot* slot = Timers().Get(timer);
  if (!slot) return;
  // This copy keeps the state alive when the one-shot delete below, or the routine itself, removes
  // the slot.
  std::shared_ptr<TimerState> state = slot->state;
  const bool first = state->calls == 0;
  const int32_t tick = state->calls++;
  // A timer without a period ends with its first call.
  if (first && state->period_ms == 0) DeleteEngineTimer(timer);
  if (!state->callback) return;
  ++state->depth;
  // The first call passes code -1 with tick 0, and later calls pass 1 with ticks 1, 2 and so on.
  // depth counts nested calls.
  state->callback(timer, first ? -1 : 1, tick, state->depth, first ? 0 : 1, state->value);
  --state->depth;
}

void DeleteAllEngineTimers() {
  std::vector<int32_t> handles;
  // The handles are gathered first because deleting changes the table being walked.
  Timers().ForEach([&](int32_t handle, const TimerSlot&) { handles.push_back(handle); });
  for (int32_t handle : handles) DeleteEngineTimer(handle);
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL CreateTimerEx(int32_t due_ms, int32_t period_ms, EngineAddress callback,
                                                       EngineAddress value, int32_t flag, int32_t wait,
                                                       int32_t queue_flags) {
  const int32_t timer =
      CreateEngineTimer(due_ms, period_ms, reinterpret_cast<EngineTimerCallback>(callback), value);
  // With wait set, the thread dispatches messages until the timer no longer exists.
  if (timer != 0 && wait != 0 && Hooks().wait_until)
    Hooks().wait_until([](int32_t t) { return !EngineTimerAlive(t); }, timer);
  return timer;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteTimerEx(int32_t timer) { DeleteEngineTimer(timer); }
