#include "common/text/decimal_numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumo {
namespace {

TEST(DecimalNumbers, WholeNumbersOnly) {
  EXPECT_EQ(ParseDecimalInt32("369180747"), 369180747);
  EXPECT_EQ(ParseDecimalInt32("-1"), -1);
  EXPECT_EQ(ParseDecimalInt32("0"), 0);
  EXPECT_EQ(ParseDecimalInt32("-2147483648"), std::numeric_limits<int32_t>::min());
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
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingInt32(c.text), c.value32) << c.text;
    EXPECT_EQ(LeadingInt64(c.text), c.value64) << c.text;
  }
}

}  // namespace
}  // namespace lumo
