/*
 * Checks the automation channel's field encoding: a 4-byte little-endian count, then each field as
 * a 4-byte length and its bytes. Decoding must give back the same fields. Damaged input must fail
 * with a reason and the offset where the bad part starts.
 */
#include "platform/framework/standin/automation_protocol.h"

#include <gtest/gtest.h>

#include "testing/golden_bytes.h"

namespace lumo::framework {
namespace {

using golden::Hex;

TEST(AutomationProtocol, GoldenBytesAndRoundTrip) {
  // An empty field and two non-ASCII bytes, as well as plain text. The golden bytes show count 3,
  // "get" with length 3, length 0, then the two bytes.
  const std::vector<std::string> fields{"get", "", "\xC8\xB7"};
  const auto bytes = EncodeAutomationFields(fields);
  EXPECT_EQ(bytes, Hex("03000000" "03000000676574" "00000000" "02000000c8b7"));
  const ReadResult<std::vector<std::string>> read = DecodeAutomationFields(bytes);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.value, fields);
  // A zero count is valid and decodes to no fields.
  const ReadResult<std::vector<std::string>> none = DecodeAutomationFields(Hex("00000000"));
  EXPECT_TRUE(none.ok());
  EXPECT_EQ(none.value, std::vector<std::string>{});
}

// The count is refused at offset 0 when the bytes after it cannot hold that many fields, as with 1
// and nothing left. Other offsets point at a length or at the first surplus byte: 8 is the first
// length, and 9 comes after 4+4+1 bytes.
TEST(AutomationProtocol, DamagedInputSaysWhyAndWhere) {
  struct Case {
    const char* hex;
    ReadError reason;
    size_t offset;
  } cases[] = {
      {"", ReadError::kTruncated, 0},                                   // no count
      {"010000", ReadError::kTruncated, 0},                             // short count
      {"01000000", ReadError::kCountTooLarge, 0},                       // count without field
      {"0100000005000000616263", ReadError::kTruncated, 8},             // field longer than what is left
      {"01000000ffffffff61", ReadError::kTruncated, 8},                 // huge length
      {"ffffffff00000000", ReadError::kCountTooLarge, 0},               // huge count
      {"010000000100000061" "00", ReadError::kTrailingBytes, 9},        // trailing byte
      {"020000000100000061000000", ReadError::kTruncated, 9},           // second length cut short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    const ReadResult<std::vector<std::string>> read = DecodeAutomationFields(Hex(c.hex));
    EXPECT_FALSE(read.ok());
    // A failure never hands back the fields read before it.
    EXPECT_TRUE(read.value.empty()) << "no fields";
    EXPECT_EQ(ReadErrorName(read.failure.reason), std::string(ReadErrorName(c.reason)));
    EXPECT_EQ(read.failure.offset, c.offset);
  }
}

}  // namespace
}  // namespace lumo::framework
