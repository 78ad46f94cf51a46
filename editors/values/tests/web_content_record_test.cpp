#include "editors/values/web_content_record.h"

#include <gtest/gtest.h>

#include "testing/golden_bytes.h"

namespace lumo::editors {
namespace {

std::vector<uint8_t> Utf16(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return bytes;
}

TEST(WebContentRecordTest, ReadsBothForms) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> address;
    std::vector<uint8_t> base_url;
    int32_t mode;
  } cases[] = {
      {"older form", Utf16(u"a\r\nb\r\n1"), Utf16(std::u16string(u"a\0", 2)), Utf16(std::u16string(u"b\0", 2)), 1},
      {"older form, terminated, extra lines", Utf16(std::u16string(u"网\r\n\r\n2.9\r\nx\0", 12)),
       Utf16(std::u16string(u"网\0", 2)), Utf16(std::u16string(u"\0", 1)), 2},
      // Characters outside code page 936 are kept as they are.
      {"older form, any character", Utf16(u"\u00e9\U0001F600"), Utf16(std::u16string(u"\u00e9\U0001F600\0", 4)),
       Utf16(std::u16string(u"\0", 1)), 0},
      {"older form, one line", Utf16(u"a"), Utf16(std::u16string(u"a\0", 2)), Utf16(std::u16string(u"\0", 1)), 0},
      {"empty", {}, Utf16(std::u16string(u"\0", 1)), Utf16(std::u16string(u"\0", 1)), 0},
      {"current form", golden::Hex("01000000 01000000 02000000 6100 04000000 62006300 07000000"), Utf16(u"a"),
       Utf16(u"bc"), 7},
      {"8 bytes is the older form", golden::Hex("01000000 01000000"), Utf16(std::u16string(u"\u0001\0", 2)),
       Utf16(std::u16string(u"\0", 1)), 0},
      {"address past the end", golden::Hex("01000000 01000000 09000000 6100 0000"), {}, {}, 0},
      {"base past the end", golden::Hex("01000000 01000000 02000000 6100 05000000 6200"), Utf16(u"a"), {}, 0},
      {"mode missing", golden::Hex("01000000 01000000 00000000 00000000 0700"), {}, {}, 0},
      {"negative lengths", golden::Hex("01000000 01000000 FFFFFFFF FEFFFFFF 02000000"), {}, {}, 2},
  };
  for (const auto& c : cases) {
    WebContentRecord record;
    UnpackWebContentRecord(c.bytes, record);
    EXPECT_EQ(golden::ToHex(record.address), golden::ToHex(c.address)) << c.name;
    EXPECT_EQ(golden::ToHex(record.base_url), golden::ToHex(c.base_url)) << c.name;
    EXPECT_EQ(record.mode, c.mode) << c.name;
  }
}

TEST(WebContentRecordTest, WritesTheCurrentForm) {
  EXPECT_EQ(golden::ToHex(PackWebContentRecord({})), "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  const WebContentRecord record{Utf16(std::u16string(u"a\0", 2)), Utf16(u"b"), 2};
  const auto bytes = PackWebContentRecord(record);
  EXPECT_EQ(golden::ToHex(bytes), "01 00 00 00 01 00 00 00 04 00 00 00 61 00 00 00 02 00 00 00 62 00 02 00 00 00");
  WebContentRecord back;
  UnpackWebContentRecord(bytes, back);
  EXPECT_EQ(back.address, record.address);
  EXPECT_EQ(back.base_url, record.base_url);
  EXPECT_EQ(back.mode, 2);
}

}  // namespace
}  // namespace lumo::editors
