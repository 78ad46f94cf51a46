#include "editors/date_time_file_name.h"

#include <gtest/gtest.h>

namespace lumo::editors {
namespace {

// Checks that DateTimeFileName drops trailing zero units. Seconds go when they are zero, minutes
// as well when both are zero, and the whole time part when all three are zero. Zeros before a
// non-zero unit stay, as in "0时7分".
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
  // The expected name is streamed on failure so the failing case can be identified.
  for (const auto& c : cases) EXPECT_EQ(DateTimeFileName(c.time), c.name) << c.name;
}

}  // namespace
}  // namespace lumo::editors
