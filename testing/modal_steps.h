#pragma once
// Driving windows that run their own modal loops, in this process: the test's steps run one after
// another from a thread timer, so they run inside whatever loop is running (the window's, a box's,
// a nested editor's).
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/framework/framework.h"

namespace lumo::testing {

// A step answers true when it is done, false to be tried again on the next tick.
using ModalStep = std::function<bool()>;

// How a run of steps ended.
struct ModalStepsOutcome {
  size_t left = 0;       // steps not taken when the body returned
  bool gave_up = false;  // a step, or the body after the last step, waited past the deadline
  std::string what;      // which one
  bool ok() const { return left == 0 && !gave_up; }
};

inline constexpr DWORD kModalStepDeadlineMs = 60000;

namespace modal_steps_detail {

struct Run {
  std::deque<ModalStep> steps;
  std::function<void()> give_up;
  ModalStepsOutcome outcome;
  size_t taken = 0;
  ULONGLONG waiting_since = 0;
};

inline Run*& Current() {
  static Run* current = nullptr;
  return current;
}

inline void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  Run* run = Current();
  if (!run || run->outcome.gave_up) return;
  if (GetTickCount64() - run->waiting_since > kModalStepDeadlineMs) {
    run->outcome.gave_up = true;
    run->outcome.what = run->steps.empty() ? "the windows stayed open after the last step"
                                           : "step " + std::to_string(run->taken + 1) + " was never done";
    run->steps.clear();
    if (run->give_up) run->give_up();
    return;
  }
  if (run->steps.empty()) return;
  // Off the queue while it runs: a modal loop the step opens runs the steps after it.
  ModalStep step = std::move(run->steps.front());
  run->steps.pop_front();
  if (step()) {
    ++run->taken;
    run->waiting_since = GetTickCount64();
  } else {
    run->steps.push_front(std::move(step));
  }
}

}  // namespace modal_steps_detail

// Runs `body`, which opens a modal window and returns when that has ended, while the steps run in
// order, one a tick. A step not done within the deadline of the one before it, or a body still
// running that long after the last step, ends the script: the steps left are dropped and `give_up`
// runs, which closes the windows so that every loop ends and the test fails instead of hanging.
inline ModalStepsOutcome RunModalSteps(std::deque<ModalStep> steps, const std::function<void()>& body,
                                       std::function<void()> give_up) {
  modal_steps_detail::Run run{std::move(steps), std::move(give_up)};
  run.waiting_since = GetTickCount64();
  modal_steps_detail::Run* outer = std::exchange(modal_steps_detail::Current(), &run);
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, &modal_steps_detail::Tick);
  body();
  KillTimer(nullptr, timer);
  modal_steps_detail::Current() = outer;
  run.outcome.left = run.steps.size();
  return run.outcome;
}

// A step that runs `action` once the framework window is loaded.
inline ModalStep WhenLoaded(int32_t window_id, std::function<void()> action) {
  return [window_id, action = std::move(action)] {
    if (!framework::IsWindowLoaded(window_id)) return false;
    action();
    return true;
  };
}

// A step that runs `action` at once.
inline ModalStep Do(std::function<void()> action) {
  return [action = std::move(action)] {
    action();
    return true;
  };
}

inline std::ostream& operator<<(std::ostream& out, const ModalStepsOutcome& outcome) {
  return out << outcome.left << " steps not taken" << (outcome.gave_up ? "; gave up: " + outcome.what : "");
}

}  // namespace lumo::testing
