/*
 * Converts between six time fields and the time box's text, and steps one number of such a text
 * for Up and Down. Parsing collects up to six digit runs, refuses any run past five digits, and
 * checks the date against 1601 to 30827 and the month's length. Formatting writes the date, then
 * drops trailing zero time fields. Stepping parses first, then finds the caret's field through
 * NumberRuns on the same text, moves it, and rewrites all six fields so the caret lands after the
 * moved number.
 */
#include "engine/popups/time_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lumo::engine {
namespace {

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysIn(int32_t year, int32_t month) {
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // kDays is indexed by month-1, so month must be 1 to 12. Every call here comes after the month
  // was checked or wrapped into that range.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// std::to_string yields only ASCII digits and a minus sign, so widening each char gives the same
// text in UTF-16.
std::u16string Number(int32_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Where the numbers of a text start and end, at most six.
struct NumberRun {
  size_t start = 0, end = 0;
};
// Scans digits exactly as ParseTimeText does and stops at six runs, so run i is where field i sits
// in the text.
std::vector<NumberRun> NumberRuns(std::u16string_view text) {
  std::vector<NumberRun> runs;
  for (size_t i = 0; i < text.size() && runs.size() < 6;) {
    if (text[i] < u'0' || text[i] > u'9') {
      ++i;
      continue;
    }
    NumberRun run{i, i};
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
    run.end = i;
    runs.push_back(run);
  }
  return runs;
}

// Wraps within low..high; the second modulo keeps negative steps in range. Example: day 1 of
// March, step -1: span 31, (0-1)%31 = -1, +31 = 30, %31 = 30, +1 = 31. The int64 arithmetic keeps
// a large step from overflowing.
int32_t Around(int32_t value, int32_t low, int32_t high, int32_t step) {
  const int64_t span = int64_t(high) - low + 1;
  return static_cast<int32_t>(((int64_t(value) - low + step) % span + span) % span + low);
}

}  // namespace

bool ParseTimeText(std::u16string_view text, TimeFields* fields) {
  int32_t numbers[6] = {};
  int found = 0;
  // A seventh number and anything after it are ignored.
  for (size_t i = 0; i < text.size() && found < 6;) {
    if (text[i] < u'0' || text[i] > u'9') {
      ++i;
      continue;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      value = value * 10 + (text[i] - u'0');
      // Stops as soon as a run passes 99999, so value never overflows and the later cast to int32
      // is exact.
      if (value > 99999) return false;
    }
    numbers[found++] = static_cast<int32_t>(value);
  }
  // Fewer than three numbers hold no full date. Missing time fields stay 0 from the zeroed array.
  if (found < 3) return false;
  TimeFields read{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
  // The month is tested before DaysIn is evaluated, so the table index is in range. `fields` is
  // written only once every check passes.
  if (read.year < 1601 || read.year > 30827 || read.month < 1 || read.month > 12 || read.day < 1 ||
      read.day > DaysIn(read.year, read.month) || read.hour > 23 || read.minute > 59 || read.second > 59)
    return false;
  *fields = read;
  return true;
}

std::u16string FormatTimeText(const TimeFields& f) {
  const auto number = Number;
  std::u16string text = number(f.year) + u"年" + number(f.month) + u"月" + number(f.day) + u"日";
  // The shortest form is chosen by the last non-zero field: {2024,3,9,0,0,7} still writes
  // "0时0分7秒".
  if (f.second != 0) return text + number(f.hour) + u"时" + number(f.minute) + u"分" + number(f.second) + u"秒";
  if (f.minute != 0) return text + number(f.hour) + u"时" + number(f.minute) + u"分";
  if (f.hour != 0) return text + number(f.hour) + u"时";
  return text;
}

std::optional<SteppedTime> StepTimeText(std::u16string_view text, size_t caret, int32_t step) {
  TimeFields f;
  if (!ParseTimeText(text, &f)) return std::nullopt;
  size_t field = 0;
  const std::vector<NumberRun> runs = NumberRuns(text);
  // Picks the last run starting at or before the caret. If no run does (the text opens with a
  // non-digit and the caret sits before it), the year is used.
  for (size_t i = 0; i < runs.size(); ++i)
    if (runs[i].start <= caret) field = i;
  switch (field) {
    // The year clamps instead of wrapping: 30827+1 stays 30827.
    case 0: f.year = std::clamp<int64_t>(int64_t(f.year) + step, 1601, 30827); break;
    case 1: f.month = Around(f.month, 1, 12, step); break;
    case 2: f.day = Around(f.day, 1, DaysIn(f.year, f.month), step); break;
    case 3: f.hour = Around(f.hour, 0, 23, step); break;
    case 4: f.minute = Around(f.minute, 0, 59, step); break;
    default: f.second = Around(f.second, 0, 59, step); break;
  }
  // After the year or month moves, a day beyond the new month's end becomes its last: 2024-03-31
  // with month -1 becomes 2024-02-29.
  f.day = std::min(f.day, DaysIn(f.year, f.month));
  const int32_t values[] = {f.year, f.month, f.day, f.hour, f.minute, f.second};
  const char16_t* units[] = {u"年", u"月", u"日", u"时", u"分", u"秒"};
  SteppedTime stepped;
  for (size_t i = 0; i < 6; ++i) {
    stepped.text += Number(values[i]);
    // The caret goes after the moved field's digits, before its unit.
    if (i == field) stepped.caret = stepped.text.size();
    stepped.text += units[i];
  }
  return stepped;
}

}  // namespace lumo::engine
