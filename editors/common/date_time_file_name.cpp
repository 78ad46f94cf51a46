/*
 * Builds the file name proposed on saving from a calendar time, dropping the trailing time units
 * that are 0. The current local time normally comes from the C library. Under test automation, a
 * clock text in the environment can fix the time instead. ParseClockText accepts only the exact
 * "YYYY-MM-DD hh:mm:ss" shape with field ranges checked.
 */
#include "editors/common/date_time_file_name.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef _WIN32
#include <windows.h>
#endif

namespace lumo::editors {
namespace {

std::string Unit(int32_t value, const char* word) { return std::to_string(value) + word; }

// Read through the system on Windows: a test sets it with SetEnvironmentVariable, which the C
// library's copy does not see.
std::string EnvironmentText(const char* name) {
#ifdef _WIN32
  char value[64] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  // A length of 0 means unset. A length of 64 or more is the size the value would need, so a value
  // that long reads as empty.
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
#else
  const char* value = std::getenv(name);
  return value ? value : "";
#endif
}

CalendarTime LocalTimeNow() {
  // Only the exact text "1" turns this on. A clock text that does not parse falls through to the
  // real time.
  if (EnvironmentText("LUMO_TEST_AUTOMATION") == "1") {
    if (auto fixed = ParseClockText(EnvironmentText("LUMO_TEST_CLOCK"))) return *fixed;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

std::string DateTimeFileName(const CalendarTime& time) {
  std::string name = Unit(time.year, "年") + Unit(time.month, "月") + Unit(time.day, "日");
  // Any nonzero unit keeps every unit before it. 05:00:07 gives …5时0分7秒, 14:30:00 gives …14时30分
  // and 00:00:00 gives the date alone.
  if (time.second != 0) return name + Unit(time.hour, "时") + Unit(time.minute, "分") + Unit(time.second, "秒");
  if (time.minute != 0) return name + Unit(time.hour, "时") + Unit(time.minute, "分");
  if (time.hour != 0) return name + Unit(time.hour, "时");
  return name;
}

std::string DateTimeFileNameNow() { return DateTimeFileName(LocalTimeNow()); }

std::optional<CalendarTime> ParseClockText(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    // Each '0' in the shape needs a digit and every other character must match exactly. This
    // rejects signs and spaces that %d would accept; "2026-1-14 04:25:07" fails on length alone.
    if (kShape[i] == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != kShape[i]) return std::nullopt;
  }
  const std::string copy(text);
  CalendarTime t;
  if (std::sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) != 6)
    return std::nullopt;
  // Only upper bounds are needed for the time fields, because digits alone cannot be negative. The
  // day is checked against 31 for every month.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace lumo::editors
