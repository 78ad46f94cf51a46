// The file name the editors propose when saving: the date and time as words, with the time cut
// after its last unit that is not 0 ("2024年3月5日14时30分", "2024年3月5日").
#pragma once

#include <cstdint>
#include <string>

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
// The same for the machine's local time now.
std::string DateTimeFileNameNow();

}  // namespace lumo::editors
