// Extended attributes are an engine record: these run against the statically linked engine core.
#include "editors/values/extended_attribute_record.h"

#include <gtest/gtest.h>

#include "itemdata/engine_record.h"
#include "testing/golden_bytes.h"

namespace lumo::editors {
namespace {

// Builds text member bytes the same way the record's fields hold them, so a round-tripped field
// compares equal to its input.
std::vector<uint8_t> Text(std::u16string_view text) { return itemdata::EngineText(text); }

TEST(ExtendedAttributeRecordTest, RoundTripKeepsEveryMember) {
  const ExtendedAttributes attributes{.mode = 4, .address = Text(u"<p>网页</p>"), .base_url = Text(u"http://a/"),
                                      .parameters = Text(u"x=1")};
  const auto bytes = PackExtendedAttributes(attributes);
  const ReadResult<ExtendedAttributes> read = ReadExtendedAttributes(bytes);
  EXPECT_TRUE(read.ok());
  const ExtendedAttributes& back = read.value;
  EXPECT_EQ(back.mode, 4);
  EXPECT_EQ(back.address, attributes.address);
  EXPECT_EQ(back.base_url, attributes.base_url);
  EXPECT_EQ(back.parameters, attributes.parameters);
  // Packing what was read gives identical bytes, so reading drops nothing that writing needs.
  EXPECT_EQ(PackExtendedAttributes(back), bytes);
}

// Empty boxes still give a record of four members: the mode and three empty members.
TEST(ExtendedAttributeRecordTest, EmptyTextsGiveFourMembers) {
  const auto bytes = PackExtendedAttributes({});
  // Opened as a generic engine record, so the shape is checked without going through
  // ReadExtendedAttributes.
  const itemdata::EngineRecord record = itemdata::RecordFromBytes(bytes);
  EXPECT_EQ(record.MemberCount(), 4);
  // Member 0 holds the mode as an integer; members 1 to 3 are the three texts.
  EXPECT_EQ(record.Kind(0), itemdata::kKindInt);
  for (int32_t member = 1; member < 4; ++member) EXPECT_TRUE(record.GetText(member).empty()) << member;
}

TEST(ExtendedAttributeRecordTest, GoldenBytes) {
  // The parameters are left at their default, so the last member of the golden bytes is an empty
  // text.
  const auto bytes = PackExtendedAttributes({.mode = 4, .address = Text(u"<p>a</p>"), .base_url = Text(u"b")});
  // Both sides go through ToHex so that a mismatch prints both byte sequences as readable hex.
  EXPECT_EQ(golden::ToHex(bytes),
            golden::ToHex(golden::Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 04 00 00 00"
                                      "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00"
                                      "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 12 00 00 00"
                                      "3C 00 70 00 3E 00 61 00 3C 00 2F 00 70 00 3E 00 00 00"
                                      "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00 62 00 00 00"
                                      "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")));
}

TEST(ExtendedAttributeRecordTest, DamagedBytesReadAsModeZeroAndEmptyTexts) {
  // Three inputs: no bytes at all, a record header cut short, and sixteen bytes with no record
  // shape.
  for (const auto& bytes : {std::vector<uint8_t>{}, golden::Hex("FF C9 9A 3B 0C 00 00 00 FF"),
                            golden::Hex("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10")}) {
    const ReadResult<ExtendedAttributes> read = ReadExtendedAttributes(bytes);
    // Only the empty value reads as success, yet all three inputs give mode 0 and empty texts.
    EXPECT_EQ(read.ok(), bytes.empty()) << golden::ToHex(bytes);
    EXPECT_EQ(read.value.mode, 0) << golden::ToHex(bytes);
    EXPECT_TRUE(read.value.address.empty() && read.value.base_url.empty() && read.value.parameters.empty());
  }
}

}  // namespace
}  // namespace lumo::editors
