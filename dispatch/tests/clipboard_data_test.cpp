/*
 * Tests pin the clipboard text format: ClipboardDataText writes one compact JSON object with the
 * type, tag and base64 data members in that order, and the readers take it back.
 * TypedClipboardBytes needs an exact type match but accepts hand-written forms.
 * TypedClipboardValue keeps a missing or undecodable value (nullopt) apart from an empty one,
 * while TypedClipboardBytes turns both into empty bytes.
 */
#include "dispatch/clipboard_data.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(ClipboardDataTest, CompactTextWithMembersInOrder) {
  const uint8_t bytes[] = {0, 1, 2};
  // The bytes 0, 1, 2 encode as "AAEC"; an empty tag and empty data still appear as empty strings.
  EXPECT_EQ(ClipboardDataText("FontEx", bytes, ""), R"({"LumoDataType":"FontEx","LumoDataTag":"","LumoData":"AAEC"})");
  EXPECT_EQ(ClipboardDataText("txt", {}, ""), R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":""})");
  // The tag's single backslashes are written escaped, as two in the JSON text.
  EXPECT_EQ(ClipboardDataText("SkinEx", bytes, "ok:C:\\Temp\\lmo1.tmp"),
            R"({"LumoDataType":"SkinEx","LumoDataTag":"ok:C:\\Temp\\lmo1.tmp","LumoData":"AAEC"})");
  EXPECT_EQ(ClipboardDataText("SkinEx", {}, "cancel:C:\\临时\\a b.tmp"),
            R"({"LumoDataType":"SkinEx","LumoDataTag":"cancel:C:\\临时\\a b.tmp","LumoData":""})");
}

TEST(ClipboardDataTest, LargeValueIsOneLineOfBase64) {
  std::vector<uint8_t> bytes(100000, 0x5A);
  std::string text = ClipboardDataText("Image", bytes, "");
  auto fields = ReadClipboardDataFields(text);
  ASSERT_TRUE(fields);
  // 100000 bytes make 33334 groups of three (the last one padded), each four characters: 33334 × 4
  // = 133336.
  EXPECT_EQ(fields->data.size(), 133336u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(TypedClipboardBytes(text, "Image"), bytes);
}

TEST(ClipboardDataTest, TypedReadIsExactAndToleratesHandWrittenForms) {
  const std::string font = R"({"LumoDataType":"FontEx","LumoDataTag":"","LumoData":"AAEC"})";
  EXPECT_EQ(TypedClipboardBytes(font, "FontEx"), (std::vector<uint8_t>{0, 1, 2}));
  struct Case {
    std::string text;
    std::string type;
    std::vector<uint8_t> expected;
  };
  // The type match is case-sensitive and untrimmed. Input that is not an object, data that does
  // not decode, or a missing closing brace gives no bytes. Reordered members, spaces and a CR LF
  // inside the base64 still decode.
  const Case cases[] = {
      {font, "SkinEx", {}},
      {font, "fontex", {}},
      {font, "FontEx ", {}},
      {"", "FontEx", {}},
      {"not json", "FontEx", {}},
      {"[1,2]", "FontEx", {}},
      {R"({"LumoDataType":"FontEx","LumoData":"@@@@"})", "FontEx", {}},
      {"{ \"LumoData\" : \"AA\\r\\nEC\" ,\n \"LumoDataType\":\"FontEx\"}", "FontEx", {0, 1, 2}},
      {R"({"LumoDataType":"FontEx","LumoDataTag":"ok:x","LumoData":"AAEC")", "FontEx", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedClipboardBytes(c.text, c.type), c.expected) << c.text;
}

// Paste tells a clipboard without a value of the type (nothing changes) from an empty value.
TEST(ClipboardDataTest, TypedValueTellsNoValueFromAnEmptyOne) {
  // An empty data member is a present, empty value; a different type is no value.
  EXPECT_EQ(TypedClipboardValue(R"({"LumoDataType":"AttrEx","LumoDataTag":"","LumoData":""})", "AttrEx"),
            std::optional<std::vector<uint8_t>>(std::vector<uint8_t>{}));
  EXPECT_EQ(TypedClipboardValue(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"AAEC"})", "AttrEx"), std::nullopt);
  EXPECT_EQ(TypedClipboardValue("plain text", "AttrEx"), std::nullopt);
}

// Data that does not decode, or no data member at all, is nothing to paste: every taker (the
// editors' paste, the data selector's, the material editor's, the nested edit's answer) keeps its
// value. Only the empty text (white space included) is the type's empty value.
TEST(ClipboardDataTest, DataThatDoesNotDecodeIsNoValue) {
  using Value = std::optional<std::vector<uint8_t>>;
  // Invalid characters, a length that is not a multiple of four, padding in mid-text, and a
  // missing, numeric or null data member all give no value. Only text that is empty after white
  // space is the empty value.
  const struct {
    const char* text;
    Value value;
  } cases[] = {
      {R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"!!!!"})", std::nullopt},
      {R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"AAE"})", std::nullopt},
      {R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"AA==AA=="})", std::nullopt},
      {R"({"LumoDataType":"txt"})", std::nullopt},
      {R"({"LumoDataType":"txt","LumoDataTag":"ok:C:\t.tmp"})", std::nullopt},
      {R"({"LumoDataType":"txt","LumoData":12})", std::nullopt},
      {R"({"LumoDataType":"txt","LumoData":null})", std::nullopt},
      {R"({"LumoDataType":"txt","LumoData":""})", std::vector<uint8_t>{}},
      {R"({"LumoDataType":"txt","LumoData":" \r\n"})", std::vector<uint8_t>{}},
      {R"({"LumoDataType":"txt","LumoData":"AAEC"})", std::vector<uint8_t>{0, 1, 2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedClipboardValue(c.text, "txt"), c.value) << c.text;
    EXPECT_EQ(TypedClipboardBytes(c.text, "txt"), c.value.value_or(std::vector<uint8_t>{})) << c.text;
  }
}

TEST(ClipboardDataTest, FieldsGiveTheTagForTheDataSelector) {
  auto fields = ReadClipboardDataFields(ClipboardDataText("MenuDataEx", {}, "cancel:D:\\t.tmp"));
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->type_name, "MenuDataEx");
  EXPECT_EQ(fields->tag, "cancel:D:\\t.tmp");
  // fields->data holds the member's base64 text as written, here empty.
  EXPECT_EQ(fields->data, "");
}

}  // namespace
}  // namespace lumo
