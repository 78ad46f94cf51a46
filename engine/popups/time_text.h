#pragma once
// The time box's text form: "%d年%d月%d日" followed by "%d时%d分%d秒" when the seconds are not
// 0, else "%d时%d分" when the minutes are not 0, else "%d时" when the hour is not 0, else
// nothing. Reading takes the numbers in that order and ignores what stands between them.
#include <cstdint>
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

}  // namespace lumo::engine
