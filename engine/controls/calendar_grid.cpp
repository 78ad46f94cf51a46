/*
 * Date arithmetic and the month grid, done through std::chrono and held to years 1 to 9999.
 * MonthGrid steps back from the month's first day by that day's column, then fills 42 consecutive
 * days; CellOfDate searches that grid. AddMonths works on a month count (year * 12 + month - 1),
 * and AddDays clamps the moved day count. WeekStartOf and WeekEndOf find a date's column with
 * ColumnOfWeekday, then move by AddDays. AddDays and both week functions return an invalid date
 * unchanged, and CellOfDate gives -1 for it.
 */
#include "engine/controls/calendar_grid.h"

#include <algorithm>
#include <chrono>

namespace lumo::engine {
namespace {

constexpr int32_t kFirstYear = 1;
constexpr int32_t kLastYear = 9999;

// No checks here: callers pass dates that IsValidDate accepted, or that they built from clamped
// parts.
std::chrono::year_month_day ToChrono(const CalendarDate& date) {
  return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
         std::chrono::day{static_cast<unsigned>(date.day)};
}

CalendarDate FromChrono(const std::chrono::year_month_day& date) {
  return {static_cast<int32_t>(date.year()), static_cast<int32_t>(static_cast<unsigned>(date.month())),
          static_cast<int32_t>(static_cast<unsigned>(date.day()))};
}

}  // namespace

bool IsValidDate(const CalendarDate& date) {
  return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

int32_t DaysInMonth(int32_t year, int32_t month) {
  if (month < 1 || month > 12) return 0;
  // The year is clamped before the lookup, so DaysInMonth(0, 2) answers as year 1 would;
  // DaysInMonth(2024, 2) gives 29.
  const auto last = std::chrono::year{std::clamp(year, kFirstYear, kLastYear)} /
                    std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last;
  return static_cast<int32_t>(static_cast<unsigned>(last.day()));
}

int32_t DayOfWeek(const CalendarDate& date) {
  return static_cast<int32_t>(std::chrono::weekday{std::chrono::sys_days{ToChrono(date)}}.c_encoding());
}

int32_t ColumnOfWeekday(int32_t weekday, int32_t week_start) {
  if (week_start < 0 || week_start > 6) week_start = 0;
  // Adding 7 before the second modulo keeps the result in 0 to 6: Sunday (0) in a Monday week (1)
  // gives (-1 % 7 + 7) % 7 = 6, the last column.
  return ((weekday - week_start) % 7 + 7) % 7;
}

std::array<CalendarCell, kCalendarCells> MonthGrid(int32_t year, int32_t month, int32_t week_start) {
  const CalendarDate first{std::clamp(year, kFirstYear, kLastYear), std::clamp(month, 1, 12), 1};
  // A month whose first day is a Wednesday (3), with weeks starting on Sunday, starts the grid 3
  // days earlier, so the first day lands in column 3.
  const std::chrono::sys_days start =
      std::chrono::sys_days{ToChrono(first)} - std::chrono::days{ColumnOfWeekday(DayOfWeek(first), week_start)};
  std::array<CalendarCell, kCalendarCells> cells{};
  for (int32_t i = 0; i < kCalendarCells; ++i) {
    const CalendarDate date = FromChrono(std::chrono::year_month_day{start + std::chrono::days{i}});
    // Cells are in the month only when both year and month match; leading and trailing cells
    // belong to the neighbouring months.
    cells[static_cast<size_t>(i)] = {date, date.year == first.year && date.month == first.month};
  }
  return cells;
}

int32_t CellOfDate(int32_t year, int32_t month, const CalendarDate& date, int32_t week_start) {
  if (!IsValidDate(date)) return -1;
  const auto cells = MonthGrid(year, month, week_start);
  for (int32_t i = 0; i < kCalendarCells; ++i)
    if (cells[static_cast<size_t>(i)].date == date) return i;
  return -1;
}

CalendarDate AddMonths(const CalendarDate& date, int32_t months) {
  // Example: 31 January 2024 plus 1 gives 2024 * 12 + 0 + 1 = 24289, which is year 2024, month 2,
  // and the day is then cut to 29.
  const int64_t index = static_cast<int64_t>(std::clamp(date.year, kFirstYear, kLastYear)) * 12 +
                        (std::clamp(date.month, 1, 12) - 1) + months;
  const int64_t lowest = int64_t{kFirstYear} * 12, highest = int64_t{kLastYear} * 12 + 11;
  // Clamping the month count, held in 64 bits so large `months` cannot overflow, keeps the result
  // between January of year 1 and December of 9999.
  const int64_t kept = std::clamp(index, lowest, highest);
  CalendarDate moved{static_cast<int32_t>(kept / 12), static_cast<int32_t>(kept % 12) + 1, 0};
  moved.day = std::clamp(date.day, 1, DaysInMonth(moved.year, moved.month));
  return moved;
}

CalendarDate AddDays(const CalendarDate& date, int32_t days) {
  if (!IsValidDate(date)) return date;
  const std::chrono::sys_days lowest{std::chrono::year{kFirstYear} / 1 / 1};
  const std::chrono::sys_days highest{std::chrono::year{kLastYear} / 12 / 31};
  const std::chrono::sys_days moved = std::chrono::sys_days{ToChrono(date)} + std::chrono::days{days};
  // Clamping on whole days makes 31 December 9999 plus 1 stay 31 December 9999.
  return FromChrono(std::chrono::year_month_day{std::clamp(moved, lowest, highest)});
}

CalendarDate WeekStartOf(const CalendarDate& date, int32_t week_start) {
  if (!IsValidDate(date)) return date;
  // A Thursday in a Monday week is in column 3, so the week starts 3 days earlier.
  return AddDays(date, -ColumnOfWeekday(DayOfWeek(date), week_start));
}

CalendarDate WeekEndOf(const CalendarDate& date, int32_t week_start) {
  if (!IsValidDate(date)) return date;
  // Moving 6 minus the column forward lands on the week's last column.
  return AddDays(date, 6 - ColumnOfWeekday(DayOfWeek(date), week_start));
}

}  // namespace lumo::engine
