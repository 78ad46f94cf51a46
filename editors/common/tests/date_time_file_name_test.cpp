/*
 * Tests the proposed save file name in three ways: how trailing zero time units are cut, that
 * clock texts parse only in one exact form, and that environment variables fix the current time
 * only in a test run.
 */
#include "editors/common/date_time_file_name.h"

#include <gtest/gtest.h>

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace lumo::editors {
namespace {

// Sets the variable for this process (removes it for nullptr), as the code under test reads it.
void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
  // With a null value, SetEnvironmentVariableA deletes the variable, matching unsetenv in the
  // other branch.
  SetEnvironmentVariableA(name, value);
#else
  value ? setenv(name, value, 1) : unsetenv(name);
#endif
}

TEST(DateTimeFileNameTest, TheTimeEndsAfterItsLastUnitThatIsNotZero) {
  const struct {
    CalendarTime time;
    const char* name;
  } cases[] = {
      {{2024, 3, 5, 14, 30, 9}, "2024年3月5日14时30分9秒"},
      {{2024, 3, 5, 14, 0, 9}, "2024年3月5日14时0分9秒"},
      {{2024, 3, 5, 0, 0, 1}, "2024年3月5日0时0分1秒"},
      {{2024, 12, 31, 14, 30, 0}, "2024年12月31日14时30分"},
      {{2024, 3, 5, 0, 7, 0}, "2024年3月5日0时7分"},
      {{2024, 3, 5, 14, 0, 0}, "2024年3月5日14时"},
      {{2024, 3, 5, 0, 0, 0}, "2024年3月5日"},
  };
  // Each case pins a cut point. A zero hour or minute before a non-zero later unit still shows, as
  // in 14时0分9秒 and 0时7分.
  for (const auto& c : cases) EXPECT_EQ(DateTimeFileName(c.time), c.name) << c.name;
}

TEST(DateTimeFileNameTest, ClockTextsReadOnlyInTheirOneShape) {
  const auto parsed = ParseClockText("2026-12-14 04:25:07");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(DateTimeFileName(*parsed), "2026年12月14日4时25分7秒");
  // The bad texts cover an empty text, missing seconds, a T separator, month 13, hour 24, a signed
  // hour and a trailing space.
  for (const char* bad : {"", "2026-12-14 04:25", "2026-12-14T04:25:07", "2026-13-14 04:25:07",
                          "2026-12-14 24:00:00", "2026-12-14 -4:25:07", "2026-12-14 04:25:07 "}) {
    EXPECT_FALSE(ParseClockText(bad).has_value()) << bad;
  }
}

// The fixed clock counts only in a test run (LUMO_TEST_AUTOMATION=1).
TEST(DateTimeFileNameTest, TestsFixTheClockThroughTheEnvironment) {
  SetVariable("LUMO_TEST_CLOCK", "1999-12-14 09:00:00");
  SetVariable("LUMO_TEST_AUTOMATION", nullptr);
  // Without the automation flag the fixed clock is ignored, so the name comes from the real time
  // rather than the fixed 1999 time.
  EXPECT_NE(DateTimeFileNameNow(), "1999年12月14日9时");
  SetVariable("LUMO_TEST_AUTOMATION", "1");
  EXPECT_EQ(DateTimeFileNameNow(), "1999年12月14日9时");
  // Both variables are removed so that later tests in the same process read the real clock.
  SetVariable("LUMO_TEST_CLOCK", nullptr);
  SetVariable("LUMO_TEST_AUTOMATION", nullptr);
}

}  // namespace
}  // namespace lumo::editors
