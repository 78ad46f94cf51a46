// Text and colour conversions and the argument records, the latter against the real core.
#include <gtest/gtest.h>

#include "binding/commands.h"
#include "binding/tests/binding_test_support.h"
#include "binding/value_conversions.h"

namespace lumo {
namespace {

using binding::testing::BoundCore;
using binding::testing::Utf16Z;
using Bytes = std::vector<uint8_t>;

TEST(TextConversionTest, AnsiToUnicodeEx) {
  // "ab" becomes 61 00 62 00 plus the 00 00 terminator. "" gives the terminator alone, and null
  // gives no bytes at all.
  EXPECT_EQ(AnsiToUnicodeEx("ab"), (Bytes{0x61, 0, 0x62, 0, 0, 0}));
  EXPECT_EQ(AnsiToUnicodeEx(""), (Bytes{0, 0}));
  EXPECT_EQ(AnsiToUnicodeEx(static_cast<const char*>(nullptr)), Bytes{});
  EXPECT_EQ(AnsiToUnicodeEx(std::string("编辑器功能正在等待实现")), Utf16Z(u"编辑器功能正在等待实现"));
}

TEST(TextConversionTest, UnicodeToAnsiEx) {
  struct Case {
    Bytes bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{0, 0}, ""},
      {{0x61}, ""},
      {{0x61, 0}, ""},  // 2 bytes or less: empty, even without a terminator
      {{0x61, 0, 0x62, 0, 0, 0}, "ab"},
      {{0x61, 0, 0x62, 0}, "ab"},           // no terminator: up to the end
      {{0x61, 0, 0, 0, 0x62, 0}, "a"},      // up to the first zero character
      {{0x61, 0, 0x62, 0, 0x63}, "ab"},     // an odd last byte is no character
      {Utf16Z(u"确定"), "确定"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnicodeToAnsiEx(c.bytes), c.text);
  // Converting text to engine bytes and back gives the same text.
  EXPECT_EQ(UnicodeToAnsiEx(AnsiToUnicodeEx("取消")), "取消");
}

TEST(ColourConversionTest, WindowsAndLumoColourOrders) {
  struct Case {
    uint32_t rgb;
    int32_t alpha;
    uint32_t argb;
  };
  // With rgb 0x00332211, red 0x11 moves to bits 16 to 23 and blue 0x33 moves to the low byte.
  // Alpha 256 keeps only its low byte, 0, and -1 gives 0xFF.
  const std::vector<Case> to_argb = {
      {0x00332211, 255, 0xFF112233},
      {0x00332211, 256, 0x00112233},
      {0xAB332211, 0x80, 0x80112233},  // the highest byte of rgb is ignored
      {0x00000000, -1, 0xFF000000},
  };
  for (const Case& c : to_argb) {
    EXPECT_EQ(static_cast<uint32_t>(RgbToArgbEx(static_cast<int32_t>(c.rgb), c.alpha)), c.argb) << std::hex << c.rgb;
  }
  EXPECT_EQ(ArgbToRgbEx(static_cast<int32_t>(0xFF112233)), 0x00332211);
  EXPECT_EQ(ArgbToRgbEx(static_cast<int32_t>(0xFF112233), 0), 0x00332211);
  // With alpha_only set, the answer is the alpha byte alone: 0xFF gives 255 and 0x7F000000 gives
  // 0x7F.
  EXPECT_EQ(ArgbToRgbEx(static_cast<int32_t>(0xFF112233), 1), 255);
  EXPECT_EQ(ArgbToRgbEx(static_cast<int32_t>(0x7F000000), 1), 0x7F);
  for (const Case& c : to_argb) {
    int32_t argb = RgbToArgbEx(static_cast<int32_t>(c.rgb), c.alpha);
    // The round trip gives back rgb without its highest byte, which RgbToArgbEx drops.
    EXPECT_EQ(static_cast<uint32_t>(ArgbToRgbEx(argb)), c.rgb & 0x00FFFFFF);
  }
}

// These are the expected bytes from packing one int32 with value 5; its little-endian value is in
// the last four bytes.
const Bytes kPackedFive = {0xFF, 0xC9, 0x9A, 0x3B, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x03, 0, 0, 0,
                           0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0x05, 0, 0, 0};

TEST(ArgumentRecordTest, PackingOneInt32GivesTheGoldenRecord) {
  BoundCore core;
  PackedArgs packed = PackArgs_StructEx(0, {5});
  EXPECT_EQ(packed.bytes, kPackedFive);
  // With flag 0, only bytes are given and the record handle stays 0.
  EXPECT_EQ(packed.record, 0);
}

TEST(ArgumentRecordTest, MembersTakeTheKindOfTheirValues) {
  BoundCore core;
  // The expected member types below follow these values position by position. A default ArgValue
  // and a ControlRef both leave their member at type 0.
  PackedArgs packed = PackArgs_StructEx(1, {ArgValue("文本"), 1, 2, 3, 4, 5, ArgValue(), ArgValue(true),
                                            ArgValue(int64_t{1} << 40), ArgValue(1.5f), ArgValue(2.25),
                                            ArgValue(Bytes{7, 8}), ArgValue(ControlRef{1, 2})});
  ASSERT_NE(packed.record, 0);
  int32_t r = packed.record;
  const std::vector<int32_t> kinds = {10, 3, 3, 3, 3, 3, 0, 7, 4, 5, 6, 11, 0};
  ASSERT_EQ(GetMemberCount_StructEx(r), static_cast<int32_t>(kinds.size()));
  for (size_t j = 0; j < kinds.size(); ++j) {
    EXPECT_EQ(GetMemberType_StructEx(r, static_cast<int32_t>(j)), kinds[j]) << "member " << j;
  }
  EXPECT_EQ(GetMemberTextA_StructEx(r, 0), "文本");
  EXPECT_EQ(GetMemberInt_StructEx(r, 5), 5);
  Destroy_StructEx(r);
}

TEST(ArgumentRecordTest, NoValuesStillGiveOneEmptyMember) {
  BoundCore core;
  // An empty list still gives a record with one empty member.
  PackedArgs packed = PackArgs_StructEx(1, std::initializer_list<ArgValue>{});
  EXPECT_EQ(GetMemberCount_StructEx(packed.record), 1);
  Destroy_StructEx(packed.record);
}

TEST(ArgumentRecordTest, UnpackingWritesEachVariableByItsKind) {
  BoundCore core;
  int32_t number = -1;
  UnpackArgs_StructEx(kPackedFive, {number});
  EXPECT_EQ(number, 5);

  Bytes bytes = {9, 9, 9, 9, 9, 9};
  // The int32 member read into a byte vector gives its four little-endian bytes and replaces the
  // old six.
  UnpackArgs_StructEx(kPackedFive, {bytes});
  EXPECT_EQ(bytes, (Bytes{5, 0, 0, 0})) << "an int32 member read as bytes";

  bool flag = false;
  uint8_t small = 0;
  int16_t half = 0;
  int64_t wide = 0;
  float single = 0;
  double real = 0, date = 0;
  std::string text = "old";
  Bytes blob;
  // 0x1234 and 0x12345678 are int32 values. Read into uint8_t and int16_t, they keep only their
  // low bits.
  PackedArgs packed = PackArgs_StructEx(0, {ArgValue(true), 0x1234, 0x12345678, ArgValue(int64_t{-3} << 40),
                                            ArgValue(0.5f), ArgValue(-8.75), ArgValue::Date(45000.25),
                                            ArgValue(std::string("确定")), ArgValue(Bytes{1, 2, 3})});
  // The date was packed with ArgValue::Date and is read back with ArgRef::Date.
  UnpackArgs_StructEx(packed.bytes, {flag, small, half, wide, single, real, ArgRef::Date(date), text, blob});
  EXPECT_TRUE(flag);
  EXPECT_EQ(small, 0x34) << "low 8 bits";
  EXPECT_EQ(half, 0x5678) << "low 16 bits";
  EXPECT_EQ(wide, int64_t{-3} << 40);
  EXPECT_EQ(single, 0.5f);
  EXPECT_EQ(real, -8.75);
  EXPECT_EQ(date, 45000.25);
  EXPECT_EQ(text, "确定");
  EXPECT_EQ(blob, (Bytes{1, 2, 3}));
}

TEST(ArgumentRecordTest, AHandleStaysAliveAndMissingMembersReadEmpty) {
  BoundCore core;
  PackedArgs packed = PackArgs_StructEx(1, {5});
  ASSERT_NE(packed.record, 0);
  EXPECT_EQ(GetMemberInt_StructEx(packed.record, 0), 5);
  int32_t first = 0, second = 42;
  std::string text = "old";
  Bytes bytes = {1};
  // Given a handle, unpacking leaves the record alive. Variables past its single member read 0 or
  // empty, replacing 42, "old" and {1}.
  UnpackArgs_StructEx(packed.record, {first, second, text, bytes});
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 0) << "beyond the record's members: 0";
  EXPECT_EQ(text, "");
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(GetMemberCount_StructEx(packed.record), 1) << "the record given by handle is still alive";
  Destroy_StructEx(packed.record);
}

TEST(ArgumentRecordTest, BytesThatAreNoRecordGiveZerosAndEmptyValues) {
  BoundCore core;
  // The inputs are empty bytes, two bytes, a header followed by damaged bytes, and the golden
  // record without its last byte. Each one reads as 0 and "".
  const std::vector<Bytes> damaged = {{}, {1, 2}, {0xFF, 0xC9, 0x9A, 0x3B, 0x0C, 0, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F},
                                      Bytes(kPackedFive.begin(), kPackedFive.end() - 1)};
  for (const Bytes& bytes : damaged) {
    int32_t number = 9;
    std::string text = "old";
    UnpackArgs_StructEx(bytes, {number, text});
    EXPECT_EQ(number, 0);
    EXPECT_EQ(text, "");
  }
}

}  // namespace
}  // namespace lumo
