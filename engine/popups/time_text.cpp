#include "engine/popups/time_text.h"

#include <string>

namespace lumo::engine {
namespace {

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysIn(int32_t year, int32_t month) {
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool ParseTimeText(std::u16string_view text, TimeFields* fields) {
  int32_t numbers[6] = {};
  int found = 0;
  for (size_t i = 0; i < text.size() && found < 6;) {
    if (text[i] < u'0' || text[i] > u'9') {
      ++i;
      continue;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      value = value * 10 + (text[i] - u'0');
      if (value > 99999) return false;
    }
    numbers[found++] = static_cast<int32_t>(value);
  }
  if (found < 3) return false;
  TimeFields read{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
  if (read.year < 1601 || read.year > 30827 || read.month < 1 || read.month > 12 || read.day < 1 ||
      read.day > DaysIn(read.year, read.month) || read.hour > 23 || read.minute > 59 || read.second > 59)
    return false;
  *fields = read;
  return true;
}

std::u16string FormatTimeText(const TimeFields& f) {
  auto number = [](int32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
  };
  std::u16string text = number(f.year) + u"年" + number(f.month) + u"月" + number(f.day) + u"日";
  if (f.second != 0) return text + number(f.hour) + u"时" + number(f.minute) + u"分" + number(f.second) + u"秒";
  if (f.minute != 0) return text + number(f.hour) + u"时" + number(f.minute) + u"分";
  if (f.hour != 0) return text + number(f.hour) + u"时";
  return text;
}

}  // namespace lumo::engine
