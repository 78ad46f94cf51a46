/*
 * Holds the fixed drop-down tables of the layout fields and converts between a field's value and
 * its shown text. Each title starts with its value and a dot, which is what LayoutFieldValue reads
 * back.
 */
#include "editors/values/layout_choices.h"

#include "common/text/decimal_numbers.h"

namespace lumo::editors {
namespace {

constexpr ValueChoice kChildLayout[] = {{"0.不启用", 0}, {"1.弹性布局器", 1}};
constexpr ValueChoice kMainAxisDirection[] = {{"0.从左往右", 0}, {"1.从右往左", 1}, {"2.从上到下", 2}, {"3.从下往上", 3}};
constexpr ValueChoice kMainAxisAlign[] = {{"0.起始端对齐", 0},       {"1.末尾端对齐", 1},     {"2.居中对齐", 2},
                                          {"3.平均分布两端贴边", 3}, {"4.平均分布等边距", 4}, {"5.平均分布半边距", 5}};
constexpr ValueChoice kCrossAxisAlign[] = {{"0.起始端对齐", 0},     {"1.末尾端对齐", 1},       {"2.居中对齐", 2},
                                           {"3.平均分布两端贴边", 3}, {"4.平均分布等边距", 4}, {"5.平均分布半边距", 5},
                                           {"6.拉伸填充", 6},         {"7.缩放填充", 7}};
constexpr ValueChoice kCrossAxisItemAlign[] = {
    {"0.起始端对齐", 0}, {"1.末尾端对齐", 1}, {"2.居中对齐", 2}, {"3.保留", 3}, {"4.缩放", 4}};
constexpr ValueChoice kWrap[] = {{"0.不换行", 0}, {"1.正向换行", 1}, {"2.反向换行", 2}};
constexpr ValueChoice kForceLineBreak[] = {{"0.不换行", 0}, {"1.换行", 1}};

// These fields are read with LeadingNumber rather than LeadingInt32; field 9 has a table yet still
// uses LeadingInt32.
bool ReadsItemNumber(int32_t field) { return (field >= 16 && field <= 20) || field == 35; }

}  // namespace

// Field numbers are the record's field indexes as LayoutEditor uses them. Any other field gets an
// empty table, so its drop-down stays empty and its value shows in decimal.
std::span<const ValueChoice> LayoutFieldChoices(int32_t field) {
  switch (field) {
    case 9: return kChildLayout;
    case 16: return kMainAxisDirection;
    case 17: return kMainAxisAlign;
    case 18: return kCrossAxisAlign;
    case 19: return kCrossAxisItemAlign;
    case 20: return kWrap;
    case 35: return kForceLineBreak;
    default: return {};
  }
}

// A linear search, so with duplicate values the earlier choice wins; a value no choice carries,
// such as 9 against kWrap, shows as "9".
std::string ComboValueTitle(int32_t value, std::span<const ValueChoice> choices) {
  for (const ValueChoice& choice : choices) {
    if (choice.value == value) return std::string(choice.title);
  }
  return std::to_string(value);
}

std::string LayoutFieldText(int32_t field, int32_t value) {
  return ComboValueTitle(value, LayoutFieldChoices(field));
}

int32_t LayoutFieldValue(int32_t field, std::string_view text) {
  return ReadsItemNumber(field) ? LeadingNumber(text) : LeadingInt32(text);
}

}  // namespace lumo::editors
