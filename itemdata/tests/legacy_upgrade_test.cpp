/*
 * Tests the conversion of older item data layouts into the packed record form. UpgradeLegacyData
 * rewrites a byte vector in place for an edit type. UpgradeListData, UpgradeControlButtons,
 * UpgradeTabData and UpgradeToolbarButtons each return a ReadResult holding new bytes and any read
 * failure, which the tests inspect through EngineRecord and RecordRef. Data that is already
 * upgraded, empty, of a non-converting edit type, or cut short passes through unchanged. Reads
 * stop at the end of the bytes and record where they failed.
 */
#include "itemdata/legacy_upgrade.h"

#include <gtest/gtest.h>

#include "itemdata/engine_record.h"
#include "itemdata/tests/hex.h"

namespace lumo::itemdata {
namespace {
using test::Hex;

// Edit types 9 and 26 both turn these bytes into kUpgradedList.
const std::vector<uint8_t> kOldList = Hex(
    "01 00 00 00 01 00 00 00 00 00 00 00 04 00 00 00 41 00 00 00 07 00 00 00 23 00 00 00 00 00 00 FF");

const std::vector<uint8_t> kUpgradedList = Hex(
    "FF C9 9A 3B 0C 00 00 00 00 00 00 00 08 00 00 00 03 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 F0 0A 00 00 0C 00 00 00 00 00 00 00 01 00 00 00 "
    "00 00 00 00 9C 00 00 00 FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00 "
    "0C 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 78 00 00 00 FF C9 9A 3B "
    "0C 00 00 00 00 00 00 00 05 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 07 00 00 00 0B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00 "
    "41 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF "
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 23 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

// The 176-byte value with no items: kind 2800, then seven empty members.
std::vector<uint8_t> NoItems(int32_t kind) {
  EngineRecord root;
  root.Append(8);
  root.SetInt(0, kind);
  return PackRecord(root);
}

TEST(LegacyUpgrade, UpgradesTheGoldenListForListsAndDropDowns) {
  for (int32_t edit_type : {9, 26}) {
    auto data = kOldList;
    // UpgradeListData succeeds on these bytes, and UpgradeLegacyData then replaces the data in
    // place.
    EXPECT_TRUE(UpgradeListData(kOldList).ok());
    UpgradeLegacyData(data, edit_type);
    EXPECT_EQ(data, kUpgradedList) << edit_type;
    auto again = data;
    // Running the upgrade a second time must leave the bytes unchanged.
    UpgradeLegacyData(again, edit_type);
    EXPECT_EQ(again, data) << "upgraded data begins with the mark";
  }
  EXPECT_EQ(NoItems(2800).size(), 176u);
}

TEST(LegacyUpgrade, OtherDataPassesUnchanged) {
  // These edit types are not converted, so even old list bytes stay as they came.
  for (int32_t edit_type : {8, 10, 12, 17, 27, 0}) {
    auto data = kOldList;
    UpgradeLegacyData(data, edit_type);
    EXPECT_EQ(data, kOldList) << edit_type;
  }
  // For the five converting edit types, upgraded bytes and empty input both pass unchanged.
  for (int32_t edit_type : {5, 6, 7, 9, 26}) {
    auto current = kUpgradedList;
    UpgradeLegacyData(current, edit_type);
    EXPECT_EQ(current, kUpgradedList);
    std::vector<uint8_t> empty;
    UpgradeLegacyData(empty, edit_type);
    EXPECT_TRUE(empty.empty());
  }
}

TEST(LegacyUpgrade, ShortOrEmptyHeadersGiveNoItems) {
  struct Case {
    int32_t edit_type;
    int32_t kind;
  } kinds[] = {{9, 2800}, {26, 2800}, {5, 1000}, {6, 1300}, {7, 2700}};
  for (const auto& k : kinds) {
    for (auto bytes : {Hex("01"), Hex("01 00 00 00 05 00 00 00 00 00 00"),
                       Hex("00 00 00 00 05 00 00 00 01 00 00 00 41 00 00 00")}) {
      const auto before = bytes;
      EXPECT_EQ(UpgradeListData(before).failure.reason,
                before.size() < 12 ? ReadError::kTruncated : ReadError::kNone);
      UpgradeLegacyData(bytes, k.edit_type);
      // A header too short for the older layout is no value of it: the data stays as it came.
      EXPECT_EQ(bytes, before.size() < 12 ? before : NoItems(k.kind)) << k.edit_type;
    }
  }
}

TEST(LegacyUpgrade, EachLayoutFillsItsMembers) {
  // Control button: skin (2 bytes), type -3, extra 9, visible 1, disabled 0, selected 1.
  auto buttons = Hex("01 00 00 00 01 00 00 00 02 00 00 00 AA BB FD FF FF FF 09 00 00 00 01 00 01");
  ReadResult<std::vector<uint8_t>> upgraded = UpgradeControlButtons(buttons);
  EXPECT_TRUE(upgraded.ok());
  EngineRecord root = RecordFromBytes(upgraded.value);
  ASSERT_EQ(root.MemberCount(), 8);
  EXPECT_EQ(root.GetInt(0), 1000);
  // Member 1 of the root holds the buttons as nested records. Each button is stored with extra
  // first, type second, skin bytes third and the three flags after them.
  const RecordRef button = root.Nested(1).Nested(0);
  EXPECT_EQ(button.MemberCount(), 6);
  EXPECT_EQ(button.GetInt(0), 9);
  EXPECT_EQ(button.GetInt(1), -3);
  EXPECT_EQ(button.GetBin(2), Hex("AA BB"));
  EXPECT_EQ((std::array{button.GetInt(3), button.GetInt(4), button.GetInt(5)}), (std::array{1, 0, 1}));
  // The flags are stored with the int kind.
  EXPECT_EQ(button.Kind(3), kKindInt);

  // Tab page: tab data, icon, title "B", extra 4, size 80, colour 5.
  auto tabs = Hex("01 00 00 00 01 00 00 00 01 00 00 00 DD 00 00 00 00 04 00 00 00 42 00 00 00"
                  "04 00 00 00 50 00 00 00 05 00 00 00");
  upgraded = UpgradeTabData(tabs);
  EXPECT_TRUE(upgraded.ok());
  root = RecordFromBytes(upgraded.value);
  EXPECT_EQ(root.GetInt(0), 1300);
  // Tab fields are rearranged: extra goes to member 0, the empty icon to 1, the title to 2, the
  // colour to 3, the size to 4, and the tab data to 5.
  const RecordRef tab = root.Nested(1).Nested(0);
  EXPECT_EQ(tab.GetBin(5), Hex("DD"));
  EXPECT_TRUE(tab.GetBin(1).empty());
  EXPECT_EQ(tab.GetText(2), EngineText(u"B"));
  EXPECT_EQ((std::array{tab.GetInt(0), tab.GetInt(4), tab.GetInt(3)}), (std::array{4, 80, 5}));

  // Toolbar button: of the three trailing bytes 01 01 00 the first is dropped.
  auto toolbar = Hex("01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 50 00 00 00"
                     "02 00 00 00 03 00 00 00 00 00 00 FF 01 01 00");
  upgraded = UpgradeToolbarButtons(toolbar);
  EXPECT_TRUE(upgraded.ok());
  root = RecordFromBytes(upgraded.value);
  EXPECT_EQ(root.GetInt(0), 2700);
  const RecordRef tool = root.Nested(1).Nested(0);
  ASSERT_EQ(tool.MemberCount(), 9);
  EXPECT_EQ((std::array{tool.GetInt(0), tool.GetInt(4), tool.GetInt(5), tool.GetInt(6), tool.GetInt(3)}),
            (std::array{1, 80, 2, 3, -16777216}));
  // The two kept trailing bytes fill members 7 and 8 in order.
  EXPECT_EQ(tool.GetInt(7), 1);
  EXPECT_EQ(tool.GetInt(8), 0);
}

TEST(LegacyUpgrade, CountsAndLengthsAreReadOnlyAsFarAsTheBytesGo) {
  // A million items claimed, one there, then a second cut inside its title length.
  auto bytes = Hex("01 00 00 00 40 42 0F 00 00 00 00 00 04 00 00 00 41 00 00 00 07 00 00 00"
                   "23 00 00 00 00 00 00 FF 00 00 00 00 FF 00 00 00 41");
  const ReadResult<std::vector<uint8_t>> upgraded = UpgradeListData(bytes);
  // The partial value still holds both items read so far; the cut one has an empty title and zero
  // fields.
  EXPECT_EQ(upgraded.failure, (ReadFailure{ReadError::kTruncated, 40})) << "where the second title's bytes start";
  EngineRecord root = RecordFromBytes(upgraded.value);
  ASSERT_EQ(root.Nested(1).MemberCount(), 2);
  // Such data is not replaced by what could be read of it: the editor keeps it as it came.
  auto data = bytes;
  // Although UpgradeListData gives a partial value, UpgradeLegacyData keeps the original bytes
  // when the read failed.
  UpgradeLegacyData(data, 9);
  EXPECT_EQ(data, bytes);
  const RecordRef cut = root.Nested(1).Nested(1);
  EXPECT_TRUE(cut.GetText(2).empty());
  EXPECT_EQ(cut.GetInt(0), 0);

  auto long_field = Hex("01 00 00 00 02 00 00 00 FF FF FF 7F 01");
  LegacyHeader header = ReadLegacyHeader(long_field);
  EXPECT_EQ(header.n, 2);
  // A length far beyond the remaining bytes yields an empty field and moves the cursor to the end.
  // Later reads then give 0, and the cursor keeps the first failure rather than one from those
  // reads.
  EXPECT_TRUE(ReadBytesField(header.cursor).empty());
  EXPECT_TRUE(header.cursor.at_end());
  EXPECT_EQ(header.cursor.ReadInt32(), 0);
  EXPECT_EQ(header.cursor.ReadUint8(), 0);
  EXPECT_EQ(header.cursor.failure(), (ReadFailure{ReadError::kTruncated, 12})) << "the field's bytes start at 12";

  auto negative_field = Hex("01 00 00 00 02 00 00 00 FE FF FF FF 07 00 00 00");
  header = ReadLegacyHeader(negative_field);
  // A negative length is read as an empty field with no failure, and reading goes on just after
  // it, so the next int is 7.
  EXPECT_TRUE(ReadBytesField(header.cursor).empty()) << "a negative length is an empty field";
  EXPECT_EQ(header.cursor.ReadInt32(), 7);
  EXPECT_TRUE(header.cursor.ok());
}

}  // namespace
}  // namespace lumo::itemdata
