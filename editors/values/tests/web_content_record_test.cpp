/*
 * Checks UnpackWebContentRecord on both stored forms and on bytes of neither form, and checks that
 * PackWebContentRecord writes the current form in a way that reads back unchanged. Utf16 builds
 * little-endian UTF-16 bytes without a terminator. Expected older-form texts therefore add their
 * "\0" explicitly, because the reader appends a zero unit to each line.
 */
#include "editors/values/web_content_record.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/golden_bytes.h"

namespace lumo::editors {
namespace {

// Low byte first for each unit. A character outside the BMP arrives here as two surrogate units
// and is written as both.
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
      {"older form, zeros after the text", golden::Hex("6100 0000 0000 00"), Utf16(std::u16string(u"a\0", 2)),
       Utf16(std::u16string(u"\0", 1)), 0},
      {"address past the end", golden::Hex("01000000 01000000 09000000 6100 0000"), {}, {}, 0},
      {"base past the end", golden::Hex("01000000 01000000 02000000 6100 05000000 6200"), Utf16(u"a"), {}, 0},
      {"mode missing", golden::Hex("01000000 01000000 00000000 00000000 0700"), {}, {}, 0},
      {"negative lengths", golden::Hex("01000000 01000000 FFFFFFFF FEFFFFFF 02000000"), {}, {}, 2},
  };
  for (const auto& c : cases) {
    // The value is taken even when a failure is reported, so damaged bytes are compared by what
    // could be read.
    const WebContentRecord record = UnpackWebContentRecord(c.bytes).value;  // damaged ones: what could be read
    EXPECT_EQ(golden::ToHex(record.address), golden::ToHex(c.address)) << c.name;
    EXPECT_EQ(golden::ToHex(record.base_url), golden::ToHex(c.base_url)) << c.name;
    EXPECT_EQ(record.mode, c.mode) << c.name;
  }
}

// Bytes without the record mark that are no plain UTF-16 text up to a zero unit: no text, and
// said to be damaged, however much of them would pass for characters.
TEST(WebContentRecordTest, BytesOfNeitherFormAreDamaged) {
  std::vector<uint8_t> record = golden::Hex("01000000 01000000 04000000 61006200 00000000 02000000");
  std::fill_n(record.begin(), 8, uint8_t{'Z'});
  std::vector<uint8_t> noise(4096);
  uint32_t seed = 40;
  // A fixed-seed linear congruential generator, so the noise is the same on every run.
  for (auto& b : noise) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a record whose mark is overwritten", record},
      {"random bytes", noise},
      {"8 bytes of a mark", golden::Hex("01000000 01000000")},
      {"text, then other bytes after its zero", golden::Hex("6100 0000 6200")},
      {"a lone surrogate", golden::Hex("00D8 6100")},
      {"a control character", golden::Hex("6100 0100")},
      {"an odd byte after the text", golden::Hex("6100 62")},
      {"U+FFFF", golden::Hex("FFFF")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult<WebContentRecord> read = UnpackWebContentRecord(c.bytes);
    // Each of these fails with kBadMagic at offset 0 and yields an empty record with mode 0.
    EXPECT_EQ(read.failure, (ReadFailure{ReadError::kBadMagic, 0}));
    EXPECT_TRUE(read.value.address.empty() && read.value.base_url.empty()) << "no text";
    EXPECT_EQ(read.value.mode, 0);
  }
  // Cases that still read whole: CR LF inside the text, a tab followed by one odd zero byte, and
  // no bytes at all.
  for (const auto& text : {golden::Hex("6100 0D000A00 6200"), golden::Hex("0900 00"), std::vector<uint8_t>{}}) {
    EXPECT_TRUE(UnpackWebContentRecord(text).ok()) << golden::ToHex(text);
  }
}

TEST(WebContentRecordTest, WritesTheCurrentForm) {
  // An empty record is 20 bytes: two marks, two zero lengths and mode 0.
  EXPECT_EQ(golden::ToHex(PackWebContentRecord({})), "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  const WebContentRecord record{Utf16(std::u16string(u"a\0", 2)), Utf16(u"b"), 2};
  const auto bytes = PackWebContentRecord(record);
  // The address's zero unit is neither added nor removed, so its length is 4 while "b" without one
  // has length 2.
  EXPECT_EQ(golden::ToHex(bytes), "01 00 00 00 01 00 00 00 04 00 00 00 61 00 00 00 02 00 00 00 62 00 02 00 00 00");
  const ReadResult<WebContentRecord> read = UnpackWebContentRecord(bytes);
  EXPECT_TRUE(read.ok());
  const WebContentRecord& back = read.value;
  EXPECT_EQ(back.address, record.address);
  EXPECT_EQ(back.base_url, record.base_url);
  EXPECT_EQ(back.mode, 2);
}

}  // namespace
}  // namespace lumo::editors
