/*
 * Pins the packed byte form of ItemRecord to golden bytes and checks that a packed record loads
 * and repacks to the same bytes. It also checks that damaged or too deeply nested input fails to
 * load and leaves the record with no members, and that the getters convert whatever kind a member
 * holds. Records are built with Append and the Set calls, packed with PackRecord, and read back
 * with LoadRecord, which fills a record passed by reference and answers whether it succeeded.
 */
#include "itemdata/item_record.h"

#include <gtest/gtest.h>

#include "itemdata/tests/hex.h"

namespace lumo::itemdata {
namespace {
using test::Hex;

TEST(ItemRecord, PacksTheGoldenForms) {
  // An empty record packs to 16 bytes, and every packed record in these tests begins with those
  // same 16 bytes.
  ItemRecord empty;
  EXPECT_EQ(PackRecord(empty), Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 00 00 00 00"));

  ItemRecord one;
  one.Append();
  one.SetInt(0, 5);
  EXPECT_EQ(PackRecord(one), Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00"
                                 "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00"));

  // A member that is appended but never set still takes 20 bytes, all zero, after the 16-byte
  // start, so the total is 16 + 20 = 36.
  ItemRecord unset;
  unset.Append();
  auto bytes = PackRecord(unset);
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.end()), std::vector<uint8_t>(20, 0));

  ItemRecord nested;
  nested.Append();
  // The nested empty record is carried inside the member: its whole 16-byte packed form ends the
  // output.
  nested.SetRecord(0, ItemRecord{});
  EXPECT_EQ(PackRecord(nested), Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00"
                                    "0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 10 00 00 00"
                                    "FF C9 9A 3B 0C 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST(ItemRecord, LoadedRecordPacksBackExactlyWithNamesAndAttributes) {
  ItemRecord r;
  r.Append(6);
  r.SetInt(0, -7);
  r.SetText(1, EngineText(u"标题"));
  r.SetBin(2, Hex("01 02 03"));
  // A nonzero value given to SetBool, here 5, reads back as 1 through GetInt.
  r.SetBool(3, 5);
  r.members[4].kind = kKindDouble;
  r.members[4].number = 0x4007333333333333;  // 2.9
  r.members[0].name = EngineText(u"n");
  ItemRecord inner;
  inner.Append(2);
  inner.SetInt(1, 9);
  r.SetRecord(5, inner);
  r.attributes.push_back(ItemRecord::Member());
  r.attributes[0].kind = kKindInt;
  r.attributes[0].number = 3;

  auto packed = PackRecord(r);
  ItemRecord loaded;
  ASSERT_TRUE(LoadRecord(packed, loaded));
  // Equal repacked bytes prove that LoadRecord carries the member names, the attributes and the
  // nested record as well as the values.
  EXPECT_EQ(PackRecord(loaded), packed);
  EXPECT_EQ(loaded.GetInt(0), -7);
  EXPECT_EQ(loaded.GetText(1), EngineText(u"标题"));
  EXPECT_EQ(loaded.GetInt(3), 1);
  // The stored double 2.9 reads as the integer 2.
  EXPECT_EQ(loaded.GetInt(4), 2);
  EXPECT_EQ(loaded.members[5].GetInt(1), 9);
}

TEST(ItemRecord, DamagedBytesLoadAsAnEmptyRecord) {
  ItemRecord good;
  good.Append(2);
  good.SetText(0, EngineText(u"abc"));
  auto packed = PackRecord(good);
  std::vector<std::vector<uint8_t>> damaged = {
      {},
      Hex("FF C9 9A"),
      Hex("05 00 00 00 0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
      Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 FF FF FF 7F"),  // a count far beyond the bytes
      Hex("FF C9 9A 3B 0C 00 00 00 FF FF FF FF 00 00 00 00"),  // negative count
      std::vector<uint8_t>(packed.begin(), packed.end() - 1),  // cut short
  };
  // A text length that claims more bytes than remain.
  auto long_length = packed;
  long_length[16 + 16] = 0xFF;
  damaged.push_back(long_length);
  for (const auto& bytes : damaged) {
    ItemRecord r;
    // The record holds three members before each failed load, so the count check below shows that
    // a failure clears it rather than leaving old members.
    r.Append(3);
    EXPECT_FALSE(LoadRecord(bytes, r));
    EXPECT_EQ(r.MemberCount(), 0);
  }
}

TEST(ItemRecord, DeepNestingIsRefused) {
  std::vector<uint8_t> bytes = Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 00 00 00 00");
  // Wraps the empty record 100 times in a one-member record, each time appending the inner size as
  // four little-endian bytes and then the inner bytes.
  for (int depth = 0; depth < 100; ++depth) {
    std::vector<uint8_t> outer = Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00"
                                     "0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    uint32_t n = static_cast<uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) outer.push_back(static_cast<uint8_t>(n >> (8 * i)));
    outer.insert(outer.end(), bytes.begin(), bytes.end());
    bytes = std::move(outer);
  }
  ItemRecord r;
  // Every layer is built the same way as the one-level nested form, so the refusal rests on depth
  // alone.
  EXPECT_FALSE(LoadRecord(bytes, r));
}

TEST(ItemRecord, GettersConvertByStoredKind) {
  ItemRecord r;
  r.Append(7);
  r.SetText(0, EngineText(u"42abc"));
  r.SetBin(1, Hex("FF FF"));
  r.SetBin(2, Hex("80"));
  r.members[3].kind = kKindDouble;
  r.members[3].number = static_cast<int64_t>(0xC007333333333333ull);  // -2.9
  r.SetText(4, EngineText(u""));                                       // an empty text holds none
  r.SetInt(5, 513);
  struct Case {
    int32_t index;
    int32_t as_int;
  } cases[] = {{0, 42}, {1, -1}, {2, 128}, {3, -2}, {4, 0}, {5, 513}, {6, 0}, {99, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(r.GetInt(c.index), c.as_int) << c.index;
  EXPECT_EQ(r.members[4].kind, kKindText);
  EXPECT_TRUE(r.GetText(4).empty());
  // GetBin of the int 513 (0x201) gives its four little-endian bytes.
  EXPECT_EQ(r.GetBin(5), Hex("01 02 00 00"));
  EXPECT_TRUE(r.GetIcon(5).empty()) << "a number is never a picture";
  // GetIcon answers only for binary members; the int at index 5 gives nothing.
  EXPECT_EQ(r.GetIcon(1), Hex("FF FF"));
}

}  // namespace
}  // namespace lumo::itemdata
