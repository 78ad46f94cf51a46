// The item editor's records are the engine's: golden packed forms, exact round trips of what
// outside bytes carry, damaged input, and the getters' conversions, all through the binding.
#include "itemdata/engine_record.h"

#include <gtest/gtest.h>

#include "itemdata/tests/hex.h"

namespace lumo::itemdata {
namespace {
using test::Hex;

const std::string kEmptyHeader = "FF C9 9A 3B 0C 00 00 00 00 00 00 00 00 00 00 00";

TEST(EngineRecord, PacksTheGoldenForms) {
  EngineRecord empty;
  EXPECT_EQ(PackRecord(empty), Hex(kEmptyHeader));

  EngineRecord one;
  EXPECT_EQ(one.Append(), 0);
  one.SetInt(0, 5);
  EXPECT_EQ(PackRecord(one), Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00"
                                 "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00"));

  EngineRecord unset;
  unset.Append();
  auto bytes = PackRecord(unset);
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.end()), std::vector<uint8_t>(20, 0));

  EngineRecord nested;
  nested.Append();
  EXPECT_TRUE(nested.SetRecord(0, EngineRecord()));
  EXPECT_EQ(PackRecord(nested), Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00"
                                    "0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 10 00 00 00" +
                                    kEmptyHeader));
  // A member becomes a list at its first entry, built in place through its handle.
  EngineRecord list;
  list.Append();
  RecordRef entries = list.Member(0);
  ASSERT_TRUE(entries);
  EXPECT_EQ(entries.Append(2), 0);
  EXPECT_EQ(list.Kind(0), kKindRecord);
  EXPECT_EQ(list.Nested(0).MemberCount(), 2);
}

// One named int32 member -7, an int32 attribute 3, then a text, a double 2.9, bytes and a
// nested record whose second member is 9.
const std::string kNamedValue =
    "FF C9 9A 3B 0C 00 00 00 01 00 00 00 05 00 00 00 "
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 03 00 00 00 "
    "03 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00 6E 00 00 00 F9 FF FF FF "
    "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 06 00 00 00 07 68 98 98 00 00 "
    "06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 33 33 33 33 33 33 07 40 "
    "0B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 03 00 00 00 01 02 03 "
    "0C 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 38 00 00 00 "
    "FF C9 9A 3B 0C 00 00 00 00 00 00 00 02 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 09 00 00 00";

TEST(EngineRecord, LoadedRecordPacksBackExactlyWithNamesAndAttributes) {
  const Bytes packed = Hex(kNamedValue);
  EngineRecord loaded;
  ASSERT_TRUE(loaded.Load(packed));
  EXPECT_EQ(PackRecord(loaded), packed);
  EXPECT_EQ(loaded.MemberCount(), 5);
  EXPECT_EQ(loaded.GetInt(0), -7);
  EXPECT_EQ(loaded.GetText(1), EngineText(u"标题"));
  EXPECT_EQ(loaded.GetInt(2), 2);
  EXPECT_EQ(loaded.Nested(4).GetInt(1), 9);
  // An entry copied into another record keeps what the bytes held.
  EngineRecord copy;
  copy.Append();
  ASSERT_TRUE(copy.SetRecord(0, loaded));
  EXPECT_EQ(copy.Nested(0).Pack(), packed);
}

TEST(EngineRecord, DamagedBytesLoadAsAnEmptyRecord) {
  EngineRecord good;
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
    EngineRecord r;
    r.Append(3);
    EXPECT_FALSE(r.Load(bytes));
    EXPECT_EQ(r.MemberCount(), 0);
    EXPECT_EQ(r.Pack(), Hex(kEmptyHeader));
  }
}

TEST(EngineRecord, DeepNestingIsRefused) {
  std::vector<uint8_t> bytes = Hex(kEmptyHeader);
  for (int depth = 0; depth < 100; ++depth) {
    std::vector<uint8_t> outer = Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00"
                                     "0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    uint32_t n = static_cast<uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) outer.push_back(static_cast<uint8_t>(n >> (8 * i)));
    outer.insert(outer.end(), bytes.begin(), bytes.end());
    bytes = std::move(outer);
  }
  EXPECT_FALSE(RecordFromBytes(bytes).MemberCount());
}

TEST(EngineRecord, GettersConvertByStoredKind) {
  EngineRecord r = RecordFromBytes(Hex(kNamedValue));
  ASSERT_EQ(r.Append(4), 5);
  r.SetText(5, EngineText(u"42abc"));
  r.SetBin(6, Hex("FF FF"));
  r.SetBin(7, Hex("80"));
  r.SetText(8, EngineText(u""));  // an empty text holds none
  struct Case {
    int32_t index;
    int32_t as_int;
  } cases[] = {{0, -7}, {2, 2}, {3, 0}, {4, 0}, {5, 42}, {6, -1}, {7, 128}, {8, 0}, {99, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(r.GetInt(c.index), c.as_int) << c.index;
  EXPECT_EQ(r.Kind(8), kKindText);
  EXPECT_TRUE(r.GetText(8).empty());
  EXPECT_TRUE(r.GetText(0).empty()) << "a number has no text";
  EXPECT_EQ(r.GetBin(0), Hex("F9 FF FF FF"));
  EXPECT_TRUE(r.GetIcon(0).empty()) << "a number is never a picture";
  EXPECT_EQ(r.GetIcon(6), Hex("FF FF"));
  EXPECT_FALSE(r.Nested(0)) << "only a record member is a list";
  EXPECT_TRUE(RecordRef().Pack().empty());
}

}  // namespace
}  // namespace lumo::itemdata
