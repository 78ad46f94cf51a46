/*
 * Pins the decimal readers to worked inputs: what the exact parser refuses, where each leading
 * reader stops and how it saturates, and what a number field shows or refuses for typed text.
 */
#include "common/text/decimal_numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace lumo {
namespace {

TEST(DecimalNumbers, WholeNumbersOnly) {
  EXPECT_EQ(ParseDecimalInt32("369180747"), 369180747);
  EXPECT_EQ(ParseDecimalInt32("-1"), -1);
  EXPECT_EQ(ParseDecimalInt32("0"), 0);
  EXPECT_EQ(ParseDecimalInt32("-2147483648"), std::numeric_limits<int32_t>::min());
  // Blanks, a plus sign, trailing characters and a value one past the int32 maximum are all
  // refused rather than read in part.
  for (std::string_view bad : {"", "-", "12a", " 1", "1 ", "2147483648", "确定", "+1", "0x10"}) {
    EXPECT_EQ(ParseDecimalInt32(bad), std::nullopt) << bad;
  }
}

TEST(DecimalNumbers, LeadingNumberHeldToTheRange) {
  struct Case {
    std::string_view text;
    int32_t value32;
    int64_t value64;
  } cases[] = {
      {" -7x", -7, -7},
      {"\t\r\n+12", 12, 12},
      {"abc", 0, 0},
      {"", 0, 0},
      {"-", 0, 0},
      {"1 2", 1, 1},
      {"2147483647999", std::numeric_limits<int32_t>::max(), 2147483647999},
      {"-2147483648", std::numeric_limits<int32_t>::min(), -2147483648LL},
      {"-2147483649", std::numeric_limits<int32_t>::min(), -2147483649LL},
      {"99999999999999999999", std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int32_t>::min(), std::numeric_limits<int64_t>::min()},
  };
  // The same text goes through both widths. "2147483647999" saturates in 32 bits but stays exact
  // in 64, and twenty nines exceed both.
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingInt32(c.text), c.value32) << c.text;
    EXPECT_EQ(LeadingInt64(c.text), c.value64) << c.text;
  }
}

// ".5" and "-.9" cut to 0, and "25e-1" is 2.5 cut to 2. "inf" and "nan" give 0, since a number
// must start with a digit or a dot, and "0x10" reads only its 0.
TEST(DecimalNumbers, LeadingDecimalNumberCutTowardZero) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    std::string_view text;
    int32_t value;
  } cases[] = {
      {"12.9", 12},        {"-12.9", -12},       {"-3", -3},          {" 7abc", 7},
      {"3.", 3},           {".5", 0},            {"-.9", 0},          {"1.5e3", 1500},
      {"2E+2x", 200},      {"25e-1", 2},         {"7e", 7},           {"7e+", 7},
      {"1e20", kMax},      {"-1e20", kMin},      {"-99999999999", kMin}, {"1e999", kMax},
      {"-1e999", kMin},    {"1e-999", 0},        {"2147483647.9", kMax}, {"-2147483648.9", kMin},
      {"", 0},             {"abc", 0},           {".", 0},            {"-", 0},
      {"+8", 8},           {"inf", 0},           {"nan", 0},          {"0x10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingDecimalInt32(c.text), c.value) << c.text;
}

// "3" gives 0 for want of a dot, while "99999999999." saturates through LeadingInt32.
TEST(DecimalNumbers, LeadingNumberReadsUpToTheFirstDot) {
  struct Case {
    std::string_view text;
    int32_t value;
  } cases[] = {
      {"3.从下往上", 3}, {"3", 0},  {"3.", 3},     {"12.9", 12},          {" 7.x", 7},
      {"a.1", 0},        {"", 0},   {"-2.5", -2},  {"99999999999.", std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// What a number field shows for what is typed: the stored number's own text, the two part-typed
// forms, or nothing (the typing refused).
TEST(DecimalNumbers, NumberFieldTextIsWhatTheValueHolds) {
  // Each shown text is the int32's own printing, so leading zeros and a minus zero are rewritten;
  // std::nullopt marks refused typing.
  const struct {
    std::string_view typed;
    std::optional<std::string> shown;
  } cases[] = {
      {"", ""},
      {"-", "-"},
      {"0", "0"},
      {"-2396013", "-2396013"},
      {"05", "5"},
      {"-0", "0"},
      {"2147483647", "2147483647"},
      {"-2147483648", "-2147483648"},
      {"-2396013B", std::nullopt},
      {"12a", std::nullopt},
      {"+5", std::nullopt},
      {"--5", std::nullopt},
      {"5-", std::nullopt},
      {" 5", std::nullopt},
      {"1.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFieldText(c.typed), c.shown) << c.typed;
}

}  // namespace
}  // namespace lumo
