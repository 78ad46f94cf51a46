/*
 * Builds the proposed file name from the date and then the time units, each written as its number
 * followed by its unit word, and cuts the time after its last non-zero unit.
 */
#include "editors/date_time_file_name.h"

#include <ctime>

namespace lumo::editors {
namespace {

std::string Unit(int32_t value, const char* word) { return std::to_string(value) + word; }

}  // namespace

std::string DateTimeFileName(const CalendarTime& time) {
  std::string name = Unit(time.year, "年") + Unit(time.month, "月") + Unit(time.day, "日");
  // A non-zero second keeps every time unit, even a zero hour or minute, so 0:00:01 gives 0时0分1秒.
  if (time.second != 0) return name + Unit(time.hour, "时") + Unit(time.minute, "分") + Unit(time.second, "秒");
  if (time.minute != 0) return name + Unit(time.hour, "时") + Unit(time.minute, "分");
  // Midnight exactly leaves only the date.
  if (time.hour != 0) return name + Unit(time.hour, "时");
  return name;
}

std::string DateTimeFileNameNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // std::tm counts years from 1900 and months from 0, hence the offsets; the other fields are used
  // as they are.
  return DateTimeFileName({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec});
}

}  // namespace lumo::editors
