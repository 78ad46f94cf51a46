// The file name the editors propose when saving: the date and time as words, with the time cut
// after its last unit that is not 0 ("2024年3月5日14时30分", "2024年3月5日").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo::editors {

struct CalendarTime {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

std::string DateTimeFileName(const CalendarTime& time);
// The same for the machine's local time now. Tests fix the time: with LUMO_TEST_AUTOMATION=1 and
// LUMO_TEST_CLOCK="2026-12-14 04:25:07" in the environment (of this process, or of the test that
// starts the program), that time is taken instead.
std::string DateTimeFileNameNow();

// "YYYY-MM-DD hh:mm:ss" as a time; nothing for any other text.
std::optional<CalendarTime> ParseClockText(std::string_view text);

}  // namespace lumo::editors
