#pragma once
// The time box's text form: "%d年%d月%d日" followed by "%d时%d分%d秒" when the seconds are not
// 0, else "%d时%d分" when the minutes are not 0, else "%d时" when the hour is not 0, else
// nothing. Reading takes the numbers in that order and ignores what stands between them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo::engine {

struct TimeFields {
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const TimeFields&) const = default;
};

// False unless the text holds a year, month and day that form a date (1601 to 30827) and any
// time given is a time of day.
bool ParseTimeText(std::u16string_view text, TimeFields* fields);
std::u16string FormatTimeText(const TimeFields& fields);

// Up and Down in the time box's field: the number at `caret` (the one it touches, else the last
// one before it) moved by `step`, the year within 1601 to 30827, the others round their range
// (month 1 to 12, day 1 to the month's last, hour 0 to 23, minute and second 0 to 59); a day past
// the end of a new month becomes its last. The text comes back with all six fields and the caret
// after the moved number; nothing when the text holds no valid date.
struct SteppedTime {
  std::u16string text;
  size_t caret = 0;
  bool operator==(const SteppedTime&) const = default;
};
std::optional<SteppedTime> StepTimeText(std::u16string_view text, size_t caret, int32_t step);

}  // namespace lumo::engine
