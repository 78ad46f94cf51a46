/*
 * Checks that both codecs turn fixed bytes into fixed texts and back, that a large input encodes
 * on one line at the expected length, and that decoding skips line breaks but refuses other text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base64/base64.h"

namespace lumo {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesOnOneLine) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{0, 1, 2}, "AAEC"},
      {Bytes("f"), "Zg=="},
      {Bytes("fo"), "Zm8="},
      {Bytes("foob"), "Zm9vYg=="},
      {{0xFF, 0xFE, 0xFD}, "//79"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Text(c.bytes), c.text);
    EXPECT_EQ(DecodeBase64Text(c.text), c.bytes) << c.text;
  }
}

TEST(Base64, LargeValueHasNoLineBreak) {
  std::vector<uint8_t> bytes(100000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  std::string text = Base64Text(bytes);
  // 100000 bytes make 33334 groups of three, the last holding one byte, and each group becomes 4
  // characters: 133336.
  EXPECT_EQ(text.size(), 133336u);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(DecodeBase64Text(text), bytes);
}

TEST(Base64, DecodingSkipsLineBreaksAndRejectsOtherText) {
  EXPECT_EQ(DecodeBase64Text("Zm9v\r\nYg=="), Bytes("foob"));
  // The "!" lies outside the alphabet, so the whole text gives empty bytes.
  EXPECT_TRUE(DecodeBase64Text("not base64!").empty());
  EXPECT_TRUE(DecodeBase64Text("").empty());
}

}  // namespace
}  // namespace lumo
