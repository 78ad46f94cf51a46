#include "platform/framework/standin/automation_protocol.h"

#include <gtest/gtest.h>

namespace lumo::framework {
namespace {

std::vector<uint8_t> Hex(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(AutomationProtocol, GoldenBytesAndRoundTrip) {
  const std::vector<std::string> fields{"get", "", "\xC8\xB7"};
  const auto bytes = EncodeAutomationFields(fields);
  EXPECT_EQ(bytes, Hex("03000000" "03000000676574" "00000000" "02000000c8b7"));
  EXPECT_EQ(DecodeAutomationFields(bytes), fields);
  EXPECT_EQ(DecodeAutomationFields(Hex("00000000")), std::vector<std::string>{});
}

TEST(AutomationProtocol, DamagedInputIsRejected) {
  const char* cases[] = {
      "",                                  // no count
      "010000",                            // short count
      "01000000",                          // count without field
      "0100000005000000616263",            // field longer than what is left
      "01000000ffffffff61",                // huge length
      "ffffffff00000000",                  // huge count
      "010000000100000061" "00",           // trailing byte
      "020000000100000061000000",          // second length cut short
  };
  for (const char* hex : cases) {
    SCOPED_TRACE(hex);
    EXPECT_EQ(DecodeAutomationFields(Hex(hex)), std::nullopt);
  }
}

TEST(AutomationProtocol, ParsesWholeDecimalNumbersOnly) {
  EXPECT_EQ(ParseDecimalInt32("369180747"), 369180747);
  EXPECT_EQ(ParseDecimalInt32("-1"), -1);
  EXPECT_EQ(ParseDecimalInt32("0"), 0);
  for (std::string_view bad : {"", "12a", " 1", "2147483648", "确定", "+1"}) {
    EXPECT_EQ(ParseDecimalInt32(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace lumo::framework
