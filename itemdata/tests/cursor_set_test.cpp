/*
 * Checks the cursor-set blob and the slot names by control kind. Writing a kind with its entries
 * gives a fixed byte form that reads back to the same kind and entries, and the older version 1
 * form reads with kind 0. Damaged blobs read what they can, and the failure offset stays within
 * the bytes.
 */
#include "itemdata/cursor_set.h"

#include <gtest/gtest.h>

#include "itemdata/tests/hex.h"

namespace lumo::itemdata {
namespace {
using test::Hex;
using Entries = std::vector<std::vector<uint8_t>>;

// The blob carries four header words before its one four-byte entry, and the read must give back
// kind 2600 and that entry unchanged.
TEST(CursorSet, WritesTheGoldenBlobAndReadsItBack) {
  auto blob = WriteCursorSet(2600, {Hex("00 7F 00 00")});
  EXPECT_EQ(blob, Hex("02 00 00 00 01 00 00 00 28 0A 00 00 14 00 00 00 04 00 00 00 00 7F 00 00"));
  const ReadResult<CursorSet> read = ReadCursorSet(blob);
  EXPECT_TRUE(read.ok());
  const CursorSet& set = read.value;
  EXPECT_EQ(set.kind, 2600);
  EXPECT_EQ(set.entries, Entries{Hex("00 7F 00 00")});
}

// Mixed entries include an empty one, so the offset table must still give every entry a distinct
// start and rewriting the read values must reproduce the blob byte for byte.
TEST(CursorSet, RoundTripsMixedEntries) {
  Entries entries = {Hex("89 7F 00 00"), {}, Hex("00 00 02 00 01 00 20 20"), Hex("00 7F 00 00")};
  // The offset table starts at byte 12, so slots 12 + 4 and 12 + 8 hold the offsets of entries 1
  // and 2. Entry 1 is the empty one, and only their low bytes are compared.
  auto blob = WriteCursorSet(1000, entries);
  // An empty entry takes the offset where the next one begins.
  EXPECT_EQ(blob[12 + 4], blob[12 + 8]);
  const ReadResult<CursorSet> read = ReadCursorSet(blob);
  EXPECT_TRUE(read.ok());
  const CursorSet& set = read.value;
  EXPECT_EQ(set.kind, 1000);
  EXPECT_EQ(set.entries, entries);
  EXPECT_EQ(WriteCursorSet(set.kind, set.entries), blob);
}

// Without a kind word, version 1 reads kind as 0 while still giving both entries in order.
TEST(CursorSet, ReadsTheOlderFormWithoutKind) {
  // Version 1: tables start at byte 8.
  auto blob = Hex("01 00 00 00 02 00 00 00 18 00 00 00 1C 00 00 00 04 00 00 00 04 00 00 00"
                  "00 7F 00 00 89 7F 00 00");
  const ReadResult<CursorSet> read = ReadCursorSet(blob);
  EXPECT_TRUE(read.ok());
  const CursorSet& set = read.value;
  EXPECT_EQ(set.kind, 0);
  EXPECT_EQ(set.entries, (Entries{Hex("00 7F 00 00"), Hex("89 7F 00 00")}));
}

// Each damaged case states the kind and entries the reader still gives. Only the count 0 case
// counts as read whole.
TEST(CursorSet, DamagedBlobsNeverReadOutside) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t kind;
    Entries entries;
    bool whole = false;  // read without a failure
  } cases[] = {
      {"short", Hex("02 00 00 00 01 00 00 00 28 0A 00"), 0, {}},
      {"version 0", Hex("00 00 00 00 05 00 00 00 28 0A 00 00"), 0, {}},
      {"negative count", Hex("02 00 00 00 FF FF FF FF 28 0A 00 00"), 0, {}},
      {"count 0 reads no kind", Hex("02 00 00 00 00 00 00 00 28 0A 00 00"), 0, {}, true},
      // A million entries claimed; one offset slot is there, its length slot is not.
      {"huge count", Hex("02 00 00 00 40 42 0F 00 28 0A 00 00 14 00 00 00"), 2600, {{}}},
      {"entry past the end", Hex("02 00 00 00 01 00 00 00 28 0A 00 00 14 00 00 00 08 00 00 00 00 7F 00 00"), 2600,
       {{}}},
      {"negative offset", Hex("02 00 00 00 01 00 00 00 28 0A 00 00 FC FF FF FF 04 00 00 00 00 7F 00 00"), 2600,
       {{}}},
      {"offset at the end", Hex("02 00 00 00 01 00 00 00 28 0A 00 00 18 00 00 00 01 00 00 00 00 7F 00 00"), 2600,
       {{}}},
      {"negative length", Hex("02 00 00 00 01 00 00 00 28 0A 00 00 14 00 00 00 FF FF FF FF 00 7F 00 00"), 2600,
       {{}}},
  };
  // Whatever the damage, the failure offset must never point past the bytes given, which is the
  // check that nothing was read outside.
  for (const auto& c : cases) {
    const ReadResult<CursorSet> read = ReadCursorSet(c.bytes);
    EXPECT_EQ(read.value.kind, c.kind) << c.what;
    EXPECT_EQ(read.value.entries, c.entries) << c.what;
    EXPECT_EQ(read.ok(), c.whole) << c.what;
    EXPECT_LE(read.failure.offset, c.bytes.size()) << c.what;
  }
}

// Each case gives a kind's slot count with its first and last names; kinds 2800 and 17 fall to a
// single slot.
TEST(CursorSet, SlotListsByControlKind) {
  struct Case {
    int32_t kind;
    size_t slots;
    std::u16string first;
    std::u16string last;
  } cases[] = {
      {1000, 23, u"客户区普通", u"左"},       {2500, 4, u"外形区指针", u"菜单指针"},
      {3500, 4, u"外形区指针", u"菜单指针"},  {2600, 5, u"外形区指针", u"下拉列表指针"},
      {3000, 2, u"普通指针", u"表头拖动指针"}, {3800, 3, u"普通指针", u"纵向调节指针"},
      {800, 4, u"保留指针", u"菜单指针"},     {900, 5, u"保留指针", u"下拉列表指针"},
      {3200, 44, u"普通指针", u"WkeCursorInfoCustom"}, {2800, 1, u"普通指针", u"普通指针"},
      {17, 1, u"普通指针", u"普通指针"},
  };
  for (const auto& c : cases) {
    auto slots = CursorSlotNames(c.kind);
    ASSERT_EQ(slots.size(), c.slots) << c.kind;
    EXPECT_EQ(slots.front().name, c.first) << c.kind;
    EXPECT_EQ(slots.back().name, c.last) << c.kind;
    // Only kind 1000 carries descriptions apart from the names; every other kind repeats the name
    // as its description.
    if (c.kind != 1000) {
      for (const auto& s : slots) EXPECT_EQ(s.description, s.name);
    }
  }
  // Kind 1000's descriptions pair a general value with a system cursor name at fixed positions 0,
  // 7 and 15.
  auto window = CursorSlotNames(1000);
  EXPECT_EQ(window[0].description, u"一般取值   IDC_ARROW");
  EXPECT_EQ(window[7].description, u"一般取值   IDC_SIZEALL");
  EXPECT_EQ(window[15].description, u"一般取值   IDC_SIZENWSE");
  EXPECT_EQ(CursorSlotNames(3200)[1].name, u"WkeCursorInfoCross");
}

}  // namespace
}  // namespace lumo::itemdata
