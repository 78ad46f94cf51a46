// The timers' order of calls, deletion (also from inside the routine) and the wait flag, with
// the system timer replaced by direct calls of OnTimerElapsed.
#include "engine/popups/engine_timers.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumo::engine {
namespace {

// The arguments of one routine call, in the order the routine receives them.
struct Call {
  int32_t timer, code, tick, depth, fired;
  EngineAddress value;
  bool operator==(const Call&) const = default;
};
// The arguments of one call of the arm hook.
struct Armed {
  int32_t timer, ms, repeat_ms;
  bool operator==(const Armed&) const = default;
};

// kDeleteOnFirstTick deletes the timer on the first call with code 1, which is the first tick
// after the -1 call. kNestOnce re-enters OnTimerElapsed from a depth-1 call, so exactly one nested
// call at depth 2 follows.
enum class Action { kNone, kDeleteOnFirstTick, kNestOnce };

// What the timer routine and the platform hooks saw, whether arming is refused, and what the
// routine does on a tick.
struct TimerLog {
  std::vector<Call> calls;
  std::vector<Armed> armed;
  std::vector<int32_t> disarmed;
  bool refuse = false;
  Action action = Action::kNone;
} timer_log;

int32_t LUMO_ENGINE_CALL Routine(int32_t timer, int32_t code, int32_t tick, int32_t depth, int32_t fired,
                                 EngineAddress value) {
  timer_log.calls.push_back({timer, code, tick, depth, fired, value});
  if (timer_log.action == Action::kDeleteOnFirstTick && code == 1) DeleteTimerEx(timer);
  if (timer_log.action == Action::kNestOnce && depth == 1) OnTimerElapsed(timer);
  return 0;
}

class EngineTimersTest : public ::testing::Test {
 protected:
  // The log is a global because the hooks must be captureless lambdas that convert to plain
  // function pointers. It is cleared and the hooks are set again before each test.
  void SetUp() override {
    timer_log.calls.clear();
    timer_log.armed.clear();
    timer_log.disarmed.clear();
    timer_log.refuse = false;
    timer_log.action = Action::kNone;
    TimerPlatformHooks hooks;
    hooks.arm = [](int32_t timer, int32_t ms, int32_t repeat_ms) {
      if (timer_log.refuse) return false;
      timer_log.armed.push_back({timer, ms, repeat_ms});
      return true;
    };
    hooks.disarm = [](int32_t timer) { timer_log.disarmed.push_back(timer); };
    // The wait flag's loop: the system timer elapses until the timer is gone.
    hooks.wait_until = [](bool (*done)(int32_t), int32_t timer) {
      for (int i = 0; i < 100 && !done(timer); ++i) OnTimerElapsed(timer);
    };
    SetTimerPlatformHooks(hooks);
  }
  // Deleting every timer keeps a timer left alive by one test from ticking into the next.
  void TearDown() override { DeleteAllEngineTimers(); }
  static EngineAddress RoutineAddress() { return reinterpret_cast<EngineAddress>(&Routine); }
};

// The creation call carries code -1, tick 0 and fired 0. The three elapses yield only two further
// calls, with ticks 1 and 2 and fired 1. The value 77 reaches every call unchanged.
TEST_F(EngineTimersTest, FirstCallCarriesMinusOneThenEachTickOne) {
  const int32_t timer = CreateTimerEx(300, 300, RoutineAddress(), 77, 0, 0, 32);
  ASSERT_NE(timer, 0);
  EXPECT_EQ(timer_log.armed, (std::vector<Armed>{{timer, 300, 300}}));
  for (int i = 0; i < 3; ++i) OnTimerElapsed(timer);
  EXPECT_EQ(timer_log.calls,
            (std::vector<Call>{{timer, -1, 0, 1, 0, 77}, {timer, 1, 1, 1, 1, 77}, {timer, 1, 2, 1, 1, 77}}));
}

// Two calls result: the -1 call, then the first tick, which deletes the timer. The remaining
// elapses find no timer, and the timer is disarmed once.
TEST_F(EngineTimersTest, ARoutineThatDeletesItsTimerGetsNoFurtherTicks) {
  timer_log.action = Action::kDeleteOnFirstTick;
  const int32_t timer = CreateTimerEx(300, 300, RoutineAddress(), 0, 0, 0, 32);
  for (int i = 0; i < 4; ++i) OnTimerElapsed(timer);
  ASSERT_EQ(timer_log.calls.size(), 2u);
  EXPECT_EQ(timer_log.calls[1].code, 1);
  EXPECT_EQ(timer_log.disarmed, std::vector<int32_t>{timer});
  EXPECT_FALSE(EngineTimerAlive(timer));
}

// Handle 0 and an unknown handle are ignored. An elapse arriving after deletion calls nothing.
TEST_F(EngineTimersTest, DeletingTwiceStopsOnce) {
  const int32_t timer = CreateTimerEx(10, 10, RoutineAddress(), 0, 0, 0, 0);
  DeleteTimerEx(timer);
  DeleteTimerEx(timer);
  DeleteTimerEx(0);
  DeleteTimerEx(12345);
  EXPECT_EQ(timer_log.disarmed, std::vector<int32_t>{timer});
  OnTimerElapsed(timer);  // a tick already on its way
  EXPECT_TRUE(timer_log.calls.empty());
}

// A negative due time or period still yields a live handle, but the arm hook is never called.
TEST_F(EngineTimersTest, NegativeTimesMakeATimerThatNeverTicks) {
  for (auto [due, period] : {std::pair{-1, 300}, std::pair{300, -1}}) {
    const int32_t timer = CreateTimerEx(due, period, RoutineAddress(), 0, 0, 0, 32);
    EXPECT_NE(timer, 0);
    EXPECT_TRUE(EngineTimerAlive(timer));
  }
  EXPECT_TRUE(timer_log.armed.empty());
}

TEST_F(EngineTimersTest, ARefusedTimerAnswersZeroAndLeavesNothing) {
  timer_log.refuse = true;
  EXPECT_EQ(CreateTimerEx(300, 300, RoutineAddress(), 0, 0, 0, 32), 0);
}

// With period 0 the first call ends the timer, so the second elapse finds nothing.
TEST_F(EngineTimersTest, WithoutAPeriodTheTimerEndsAfterItsFirstCall) {
  const int32_t timer = CreateTimerEx(50, 0, RoutineAddress(), 0, 0, 0, 0);
  OnTimerElapsed(timer);
  OnTimerElapsed(timer);
  EXPECT_EQ(timer_log.calls.size(), 1u);
  EXPECT_FALSE(EngineTimerAlive(timer));
}

TEST_F(EngineTimersTest, NestedCallsReportTheirDepth) {
  timer_log.action = Action::kNestOnce;
  const int32_t timer = CreateTimerEx(10, 10, RoutineAddress(), 0, 0, 0, 0);
  OnTimerElapsed(timer);
  ASSERT_EQ(timer_log.calls.size(), 2u);
  EXPECT_EQ(timer_log.calls[0].depth, 1);
  EXPECT_EQ(timer_log.calls[1].depth, 2);
  EXPECT_EQ(timer_log.calls[1].code, 1);
}

// The sixth argument, 1, makes CreateTimerEx wait through wait_until. By the time it returns, the
// -1 call and the deleting first tick have both run.
TEST_F(EngineTimersTest, TheWaitFlagReturnsOnlyAfterTheTimerIsDeleted) {
  timer_log.action = Action::kDeleteOnFirstTick;
  const int32_t timer = CreateTimerEx(300, 300, RoutineAddress(), 0, 0, 1, 32);
  EXPECT_NE(timer, 0);
  EXPECT_FALSE(EngineTimerAlive(timer));
  EXPECT_EQ(timer_log.calls.size(), 2u);
}

}  // namespace
}  // namespace lumo::engine
