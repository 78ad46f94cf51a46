/*
 * Checks LayoutRecord against its byte form and its placement rule. Packing writes 41 int32 fields
 * little-endian in field order, 164 bytes in all. Unpacking a whole input gives back a record
 * equal to the one packed. A short input fills only fields 0 to 5, with zeros where its bytes run
 * out, and leaves the other fields as they were; under four bytes it changes nothing. The
 * position-bit table keeps its order and names, and PlaceByLayout is checked case by case against
 * a design rectangle and parent sizes.
 */
#include "common/layout/layout_record.h"

#include <gtest/gtest.h>

#include <numeric>

#include "testing/golden_bytes.h"

namespace lumo {
namespace {

using golden::Hex;
using golden::ToHex;

// Bytes 1, 2, 3 ... as a record's input, so each field read shows where it came from.
std::vector<uint8_t> Counting(size_t size) {
  std::vector<uint8_t> bytes(size);
  // iota from a uint8_t start wraps after 255; every size used here is 164 or under, so byte k-1
  // holds k.
  std::iota(bytes.begin(), bytes.end(), uint8_t{1});
  return bytes;
}

// Every field takes one value through SetFields, so a field that unpacking leaves alone still
// reads that value afterwards.
LayoutRecord Filled(int32_t value) {
  LayoutRecord record;
  std::array<int32_t, kLayoutRecordFieldCount> fields;
  fields.fill(value);
  record.SetFields(fields);
  return record;
}

// 266 is 0x10A, so field 0 packs as 0A 01 00 00, and -75 in two's complement packs as B5 FF FF FF.
// The fields set here sit at indexes 0, 1, 3, 5, 9, 21, 35 and 40; every other word must come out
// zero.
TEST(LayoutRecordTest, PacksTheFortyOneFieldsLittleEndianInFieldOrder) {
  LayoutRecord record;
  record.positionMode = 266;
  record.left = -75;
  record.width = 75;
  record.designHidden = 1;
  record.childLayoutMode = 1;
  record.reserved21[0] = 0x01020304;
  record.forceLineBreak = 1;
  record.reserved36[4] = -1;
  const auto bytes = PackLayoutRecord(record);
  ASSERT_EQ(bytes.size(), kLayoutRecordSize);
  EXPECT_EQ(ToHex(bytes), ToHex(Hex("0A 01 00 00  B5 FF FF FF  00 00 00 00  4B 00 00 00  00 00 00 00  01 00 00 00"
                                    "00 00 00 00  00 00 00 00  00 00 00 00  01 00 00 00"  // 6-8 reserved, 9
                                    "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"  // 10-13
                                    "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"  // 14-17
                                    "00 00 00 00  00 00 00 00  00 00 00 00  04 03 02 01"  // 18-20, 21
                                    "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"  // 22-25
                                    "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"  // 26-29
                                    "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"  // 30-33
                                    "00 00 00 00  01 00 00 00  00 00 00 00  00 00 00 00"  // 34, 35, 36, 37
                                    "00 00 00 00  00 00 00 00  FF FF FF FF")));           // 38-40
  // A default record still packs to the full size, not to a shorter form.
  EXPECT_EQ(PackLayoutRecord(LayoutRecord{}).size(), kLayoutRecordSize);
}

TEST(LayoutRecordTest, ShortInputsFillTheShortFormAndKeepTheRest) {
  struct Case {
    size_t size;
    int32_t mode, left, top, height, design_hidden;
    bool rest_read;
  };
  // Counting bytes: field k of a whole input is bytes 4k+1 .. 4k+4.
  const Case cases[] = {
      {0, 7, 7, 7, 7, 7, false},                        // nothing read
      {3, 7, 7, 7, 7, 7, false},                        // not even one field
      {10, 0x04030201, 0x08070605, 0x0A09, 0, 0, false},  // ends inside field 2: the rest of 0-5 is 0
      {24, 0x04030201, 0x08070605, 0x0C0B0A09, 0x14131211, 0x18171615, false},
      {163, 0x04030201, 0x08070605, 0x0C0B0A09, 0x14131211, 0x18171615, false},  // one byte short of whole
      {164, 0x04030201, 0x08070605, 0x0C0B0A09, 0x14131211, 0x18171615, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    LayoutRecord record = Filled(7);
    // With 10 bytes, bytes 1-4 and 5-8 fill fields 0 and 1, and bytes 9 and 10 give field 2 the
    // value 0x0A09 with its high bytes zero. Fields 3 to 5 become 0, and field 6 onward keeps 7.
    UnpackLayoutRecord(Counting(c.size), record);
    EXPECT_EQ(record.positionMode, c.mode);
    EXPECT_EQ(record.left, c.left);
    EXPECT_EQ(record.top, c.top);
    EXPECT_EQ(record.height, c.height);
    EXPECT_EQ(record.designHidden, c.design_hidden);
    // Field 6 of a whole input is bytes 25 to 28, so 0x1C1B1A19. Field 35 is bytes 141 to 144
    // (0x8D to 0x90), and field 40 is bytes 161 to 164.
    EXPECT_EQ(record.reserved6[0], c.rest_read ? 0x1C1B1A19 : 7);
    EXPECT_EQ(record.forceLineBreak, c.rest_read ? static_cast<int32_t>(0x908F8E8D) : 7);
    EXPECT_EQ(record.reserved36[4], c.rest_read ? static_cast<int32_t>(0xA4A3A2A1) : 7);
  }
}

TEST(LayoutRecordTest, AWholeRecordComesBackAsItWasAndLongerInputStopsAtItsEnd) {
  LayoutRecord record = Filled(-3);
  record.wrap = 2;
  auto bytes = PackLayoutRecord(record);
  // Four bytes past a whole record must be ignored, so the read-back still equals the record that
  // was packed.
  bytes.insert(bytes.end(), {0xAA, 0xBB, 0xCC, 0xDD});
  LayoutRecord read;
  UnpackLayoutRecord(bytes, read);
  EXPECT_EQ(read, record);
  // A short form saved again is a whole record.
  LayoutRecord short_form;
  UnpackLayoutRecord(Counting(24), short_form);
  // Packing the 24-byte form yields all 164 bytes, with the fields the input never reached written
  // as the record holds them.
  EXPECT_EQ(PackLayoutRecord(short_form).size(), kLayoutRecordSize);
}

TEST(LayoutRecordTest, BitsKeepTheirSystemNamesInTableOrder) {
  const auto bits = LayoutPositionBits();
  ASSERT_EQ(bits.size(), 16u);
  EXPECT_EQ(bits[0].name, "布局模式_无");
  EXPECT_EQ(bits[14].value, 8192);
  EXPECT_EQ(bits[14].name, "布局模式_高度_父宽高最小值");
  // From index 1 on, each value doubles the one before. With bits[14] at 8192, that puts bits[1]
  // at 1 and bits[15] at 16384; bits[0] stays out of the doubling.
  for (size_t i = 2; i < bits.size(); ++i) EXPECT_EQ(bits[i].value, bits[i - 1].value * 2);
}

LayoutRecord Record(int32_t mode, int32_t left, int32_t top, int32_t width, int32_t height) {
  LayoutRecord record;
  record.positionMode = mode;
  record.left = left;
  record.top = top;
  record.width = width;
  record.height = height;
  return record;
}

TEST(LayoutRecordTest, PlacesByModeBitsAndParentSize) {
  // PlaceByLayout is expected to hand this rectangle back unchanged for mode 0 and for the custom
  // case, whatever the record's own fields hold.
  const LayoutRect design{11, 12, 13, 14};
  struct Case {
    const char* what;
    LayoutRecord record;
    LayoutSize parent;
    LayoutRect expected;
  };
  // Worked expectations: bit 64 in a 463-wide parent gives width 463 - 84 = 379. The swatch's left
  // is 379 - 75 - 30 = 274. Centred both ways gives (500 - 100) / 2 + 3 = 203 and (300 - 50) / 2 -
  // 4 = 121. The odd remainder (0 - 51) / 2 cuts to -25.
  const Case cases[] = {
      {"absolute keeps the design", Record(0, 1, 2, 3, 4), {500, 300}, design},
      {"custom keeps the design", Record(1024 | 64, 1, 2, 3, 4), {500, 300}, design},
      {"a row without bits takes its parameter", Record(64, 81, 40, -84, 30), {463, 300}, {81, 40, 379, 30}},
      {"the same row in a wider parent", Record(64, 81, 40, -84, 30), {800, 300}, {81, 40, 716, 30}},
      // The picker button at the right end of its edit, as high as the edit.
      {"right, centred, parent height", Record(2 | 8 | 256, 0, 0, 75, 0), {379, 30}, {304, 0, 75, 30}},
      {"the same button in a taller edit", Record(2 | 8 | 256, 0, 0, 75, 0), {716, 48}, {641, 0, 75, 48}},
      // The colour swatch: a square of the edit's height left of the button.
      {"swatch", Record(2 | 8 | 256 | 2048, -75, 0, 0, 0), {379, 30}, {274, 0, 30, 30}},
      {"smaller side is the width", Record(2048 | 8192, 0, 0, -2, 5), {20, 30}, {0, 0, 18, 25}},
      {"centred both ways", Record(1 | 8, 3, -4, 100, 50), {500, 300}, {203, 121, 100, 50}},
      {"odd remainders cut toward zero", Record(1 | 8, 0, 0, 100, 51), {301, 0}, {100, -25, 100, 51}},
      {"bottom", Record(16, 0, -10, 20, 40), {500, 300}, {0, 250, 20, 40}},
      {"left in ten-thousandths, centred", Record(1 | 4, 1000, 0, 100, 0), {500, 300}, {250, 0, 100, 0}},
      {"top in ten-thousandths", Record(32, 0, 5000, 0, 0), {500, 301}, {0, 150, 0, 0}},
      {"width share", Record(128, 0, 0, 2500, 0), {500, 300}, {0, 0, 125, 0}},
      {"width share plus parent", Record(64 | 128, 0, 0, -1000, 0), {500, 300}, {0, 0, 450, 0}},
      {"height share plus parent", Record(256 | 512, 0, 0, 0, 5000), {500, 300}, {0, 0, 0, 450}},
      {"smaller-side shares", Record(4096 | 16384, 0, 0, 5000, 10000), {500, 300}, {0, 0, 150, 300}},
      {"sizes never below 0", Record(64 | 256, 0, 0, -600, -600), {500, 300}, {0, 0, 0, 0}},
      {"a parent of size 0", Record(2 | 4 | 64 | 128, 5000, 0, 5000, 0), {0, 0}, {0, 0, 0, 0}},
      {"beyond int32 saturates", Record(2 | 64, 0x7FFFFFFF, 0, 0x7FFFFFFF, 0), {0x7FFFFFFF, 0},
       {0x7FFFFFFF, 0, 0x7FFFFFFF, 0}},
      {"far below int32 saturates", Record(16, 0, INT32_MIN, 0, 0x7FFFFFFF), {0, -5}, {0, INT32_MIN, 0, 0x7FFFFFFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fields are compared one by one, so a failure names the coordinate that is off.
    const LayoutRect placed = PlaceByLayout(c.record, design, c.parent);
    EXPECT_EQ(placed.left, c.expected.left);
    EXPECT_EQ(placed.top, c.expected.top);
    EXPECT_EQ(placed.width, c.expected.width);
    EXPECT_EQ(placed.height, c.expected.height);
  }
}

}  // namespace
}  // namespace lumo
