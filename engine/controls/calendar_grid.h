#pragma once
// The calendar's day grid: a month laid out as 6 weeks of 7 days, starting on the week's first
// day (0 Sunday to 6 Saturday; Sunday unless the calendar names another) on or before the
// month's first day, so that every month fits and the grid always has 42 cells
// (cell = week * 7 + column). Dates run from year 1 to 9999.
#include <array>
#include <cstdint>

namespace lumo::engine {

struct CalendarDate {
  int32_t year = 0;
  int32_t month = 0;  // 1 to 12
  int32_t day = 0;    // 1 to the month's length
  bool operator==(const CalendarDate&) const = default;
};

inline constexpr int32_t kCalendarCells = 42;

bool IsValidDate(const CalendarDate& date);
// 28 to 31; 0 for a month outside 1 to 12.
int32_t DaysInMonth(int32_t year, int32_t month);
// 0 Sunday to 6 Saturday.
int32_t DayOfWeek(const CalendarDate& date);

struct CalendarCell {
  CalendarDate date;
  bool in_month = false;  // false: a day of the month before or after
};
// The grid of a month; a year or month outside the range is first brought into it, and a week
// start outside 0 to 6 is taken as Sunday.
std::array<CalendarCell, kCalendarCells> MonthGrid(int32_t year, int32_t month, int32_t week_start = 0);
// The cell that shows `date` in the grid of (year, month), -1 when it is not in that grid.
int32_t CellOfDate(int32_t year, int32_t month, const CalendarDate& date, int32_t week_start = 0);
// The column of a weekday (0 Sunday) in a grid whose weeks start on `week_start`.
int32_t ColumnOfWeekday(int32_t weekday, int32_t week_start);

// The date `days` after (negative: before) `date`, held within years 1 to 9999.
CalendarDate AddDays(const CalendarDate& date, int32_t days);
// The first and last day of the week (starting on `week_start`) that holds `date`, held within
// years 1 to 9999.
CalendarDate WeekStartOf(const CalendarDate& date, int32_t week_start);
CalendarDate WeekEndOf(const CalendarDate& date, int32_t week_start);

// The month `months` after (negative: before) the month of `date`, with its day kept, or cut to
// the new month's length (31 January plus one month gives 28 or 29 February). Stays within
// years 1 to 9999.
CalendarDate AddMonths(const CalendarDate& date, int32_t months);

}  // namespace lumo::engine
