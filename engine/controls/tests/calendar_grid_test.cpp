// The calendar's day grid: month lengths, weekdays, the 42 cells of a month, and paging months.
#include <gtest/gtest.h>

#include "engine/controls/calendar_grid.h"

namespace lumo::engine {
namespace {

// Month lengths follow the leap-year rules: 2024 and 2000 give February 29 days, while 1900,
// divisible by 100 but not by 400, gives 28. Months 0 and 13 give 0 days. DayOfWeek counts Sunday
// as 0, so Tuesday is 2 and Saturday 6. IsValidDate takes years 1 to 9999 only.
TEST(CalendarGrid, MonthLengthsAndWeekdays) {
  struct Case {
    int32_t year, month, days;
  };
  const Case lengths[] = {{2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                          {2026, 4, 30}, {2026, 12, 31}, {2026, 0, 0}, {2026, 13, 0}};
  for (const Case& c : lengths) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  EXPECT_EQ(DayOfWeek({2026, 12, 15}), 2);  // a Tuesday
  EXPECT_EQ(DayOfWeek({2000, 1, 1}), 6);    // a Saturday
  EXPECT_EQ(DayOfWeek({1, 1, 1}), 1);       // a Monday
  EXPECT_FALSE(IsValidDate({2026, 2, 29}));
  EXPECT_FALSE(IsValidDate({0, 1, 1}));
  EXPECT_FALSE(IsValidDate({10000, 1, 1}));
  EXPECT_TRUE(IsValidDate({9999, 12, 31}));
}

TEST(CalendarGrid, GridStartsOnTheSundayOnOrBeforeTheFirst) {
  struct Case {
    int32_t year, month;
    CalendarDate first_cell;
    int32_t first_of_month_cell;
    CalendarDate last_cell;
  };
  // Worked case, December 2026: the 1st is a Tuesday, so cell 0 holds Sunday 29 November and the
  // 1st sits in cell 2. The 42nd cell, index 41, is 41 days after 29 November, which is 9 January
  // 2027.
  const Case cases[] = {
      {2026, 12, {2026, 11, 29}, 2, {2027, 1, 9}},   // starts on a Tuesday
      {2026, 2, {2026, 2, 1}, 0, {2026, 3, 14}},     // starts on a Sunday: no day of January
      {2026, 8, {2026, 7, 26}, 6, {2026, 9, 5}},     // starts on a Saturday: 31 days need six weeks
      {1, 1, {0, 12, 31}, 1, {1, 2, 10}},            // the first month of the range
  };
  for (const Case& c : cases) {
    const auto cells = MonthGrid(c.year, c.month);
    EXPECT_EQ(cells.front().date, c.first_cell) << c.year << "-" << c.month;
    EXPECT_EQ(cells.back().date, c.last_cell) << c.year << "-" << c.month;
    int32_t in_month = 0;
    // Each in-month cell's day is its index less the first's index plus one, and its column (index
    // mod 7) equals DayOfWeek, as a Sunday-first grid requires.
    for (int32_t i = 0; i < kCalendarCells; ++i) {
      const CalendarCell& cell = cells[static_cast<size_t>(i)];
      if (!cell.in_month) continue;
      ++in_month;
      EXPECT_EQ(cell.date.day, i - c.first_of_month_cell + 1);
      EXPECT_EQ(i % 7, DayOfWeek(cell.date));
    }
    EXPECT_EQ(in_month, DaysInMonth(c.year, c.month)) << c.year << "-" << c.month;
  }
  // A month outside the range is brought into it.
  EXPECT_EQ(MonthGrid(2026, 99)[15].date.month, 12);
  EXPECT_EQ(MonthGrid(-5, 1)[15].date.year, 1);
}

// 15 December is cell 2 + 15 - 1 = 16. 10 January falls past cell 41, and a 32nd day is no date,
// so both give -1.
TEST(CalendarGrid, CellOfADate) {
  EXPECT_EQ(CellOfDate(2026, 12, {2026, 12, 15}), 16);
  EXPECT_EQ(CellOfDate(2026, 12, {2026, 11, 29}), 0) << "a day of the month before";
  EXPECT_EQ(CellOfDate(2026, 12, {2027, 1, 9}), 41);
  EXPECT_EQ(CellOfDate(2026, 12, {2027, 1, 10}), -1);
  EXPECT_EQ(CellOfDate(2026, 12, {2026, 12, 32}), -1);
}

// AddMonths cuts the day down to the target month's length: 31 January plus one month gives 28
// February, or 29 in 2024. A step that would leave years 1 to 9999 returns the date unchanged, and
// zero months changes nothing.
TEST(CalendarGrid, PagingMonthsKeepsTheDayWhereItFits) {
  struct Case {
    CalendarDate from;
    int32_t months;
    CalendarDate to;
  };
  const Case cases[] = {
      {{2026, 1, 31}, 1, {2026, 2, 28}},   {{2024, 1, 31}, 1, {2024, 2, 29}},
      {{2026, 12, 15}, 1, {2027, 1, 15}},  {{2026, 1, 15}, -1, {2025, 12, 15}},
      {{2024, 2, 29}, 12, {2025, 2, 28}},  {{2026, 3, 31}, -13, {2025, 2, 28}},
      {{9999, 12, 1}, 1, {9999, 12, 1}},   {{1, 1, 1}, -12, {1, 1, 1}},
      {{2026, 5, 10}, 0, {2026, 5, 10}},
  };
  for (const Case& c : cases) {
    const CalendarDate to = AddMonths(c.from, c.months);
    EXPECT_EQ(to, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.months;
  }
}

}  // namespace
}  // namespace lumo::engine

namespace lumo::engine {
namespace {

// The third argument is the grid's first weekday, with 0 for Sunday. With Wednesday first, the 1st
// (a Tuesday) sits in the last column, so the grid opens six days earlier, on 25 November. A start
// of 9 falls back to Sunday. With Monday first, 15 December is cell 1 + 14 = 15.
TEST(CalendarGrid, AWeekStartMovesTheGridsFirstColumn) {
  // December 2026 begins on a Tuesday.
  EXPECT_EQ(MonthGrid(2026, 12, 1)[0].date, (CalendarDate{2026, 11, 30})) << "Monday first";
  EXPECT_EQ(MonthGrid(2026, 12, 2)[0].date, (CalendarDate{2026, 12, 1})) << "Tuesday first: the 1st opens the grid";
  EXPECT_EQ(MonthGrid(2026, 12, 3)[0].date, (CalendarDate{2026, 11, 25})) << "Wednesday first";
  EXPECT_EQ(MonthGrid(2026, 12, 9)[0].date, MonthGrid(2026, 12)[0].date) << "out of range: Sunday";
  EXPECT_EQ(CellOfDate(2026, 12, {2026, 12, 15}, 1), 15);
  EXPECT_EQ(ColumnOfWeekday(0, 1), 6) << "Sunday last in a Monday week";
}

// AddDays crosses year ends and leap days, and it is held at 1-1-1 and 9999-12-31. The
// Sunday-first week of Tuesday 15 December runs from the 13th to the 19th, and the Monday-first
// week from the 14th to the 20th. 1-1-1 is a Monday, so its Sunday week start would fall before
// the range; it stays at 1-1-1 instead.
TEST(CalendarGrid, DayStepsAndWeekEnds) {
  struct Case {
    CalendarDate from;
    int32_t days;
    CalendarDate to;
  };
  const Case cases[] = {
      {{2026, 12, 31}, 1, {2027, 1, 1}},  {{2028, 3, 1}, -1, {2028, 2, 29}}, {{2026, 12, 15}, -7, {2026, 12, 8}},
      {{1, 1, 1}, -1, {1, 1, 1}},         {{9999, 12, 31}, 7, {9999, 12, 31}},
  };
  for (const Case& c : cases) EXPECT_EQ(AddDays(c.from, c.days), c.to) << c.from.year << "-" << c.from.month;
  // Tuesday 15 December 2026.
  EXPECT_EQ(WeekStartOf({2026, 12, 15}, 0), (CalendarDate{2026, 12, 13}));
  EXPECT_EQ(WeekEndOf({2026, 12, 15}, 0), (CalendarDate{2026, 12, 19}));
  EXPECT_EQ(WeekStartOf({2026, 12, 15}, 1), (CalendarDate{2026, 12, 14}));
  EXPECT_EQ(WeekEndOf({2026, 12, 15}, 1), (CalendarDate{2026, 12, 20}));
  EXPECT_EQ(WeekStartOf({1, 1, 1}, 0), (CalendarDate{1, 1, 1})) << "held at the first day";
}

}  // namespace
}  // namespace lumo::engine
