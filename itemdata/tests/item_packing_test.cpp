/*
 * Tests the byte forms the editor loads and packs: generic item data, cursor sets, element data,
 * int arrays and attribute tables, along with RecordFromRows and CommitItemData. Most tests build
 * a tree, pack it, load the bytes into a fresh editor, and then compare the bytes or the Shape
 * snapshots. RecordFromBytes and Nested read members back, to check where each value lands.
 * RichValue builds one edit type 20 tree that fills every group. The last test rebinds
 * GetMemberStruct_StructEx through ScarceHandles so that member handles run out. Every packer must
 * then answer empty bytes or no value, and afterwards the linked engine is bound back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "binding/engine_entries.h"
#include "testing/linked_engine/linked_engine.h"
#include "engine/abi/record_exports.h"
#include "itemdata/item_data_editor.h"
#include "itemdata/legacy_upgrade.h"
#include "itemdata/tests/hex.h"
#include "itemdata/tests/item_editor_fixtures.h"

namespace lumo::itemdata {
namespace {
using test::EditorFor;
using test::Hex;
using test::Ints;

// Packs a record whose int members are these values. An empty list gives a record with no members.
Bytes Packed(std::initializer_list<int32_t> values) { return PackRecord(Ints(values)); }

// The tree as (level, type, number, record bytes) per item, for comparing trees.
struct Node {
  // The level in the tree, plus the type id and item number as ItemTypeOf and ItemNumber report
  // them.
  int32_t level, type, number;
  Bytes record;
  // A defaulted comparison, so two Shape results compare item by item, record bytes included.
  bool operator==(const Node&) const = default;
};
// A snapshot in tree order. Equal Shapes mean the same nesting, types, numbers and records.
std::vector<Node> Shape(const ItemDataEditor& e) {
  std::vector<Node> nodes;
  for (int32_t i = 0; i < e.Tree.Count(); ++i)
    nodes.push_back({e.Tree.Level(i), e.ItemTypeOf(i), e.ItemNumber(i), e.GetItemRecord(i)});
  return nodes;
}

// Every item's father is the nearest item before it one level up (items are inserted mid-tree, so
// the fathers of the items after them must move along).
void ExpectFathersFollowLevels(const ItemDataEditor& e) {
  // last_at_level[k] is the latest item seen at level k. The expected parent of an item at level L
  // is therefore last_at_level[L - 1].
  std::vector<int32_t> last_at_level;
  for (int32_t i = 0; i < e.Tree.Count(); ++i) {
    size_t level = static_cast<size_t>(e.Tree.Level(i));
    // A level may rise by at most one from one item to the next. A deeper jump fails here.
    ASSERT_LE(level, last_at_level.size()) << i;
    EXPECT_EQ(e.Tree.Parent(i), level == 0 ? -1 : last_at_level[level - 1]) << i;
    // Drops the entries for level L and deeper, then records this item as the latest at level L.
    // For example, levels 0, 1, 2, 1 leave the list as [0, 3].
    last_at_level.resize(level);
    last_at_level.push_back(i);
  }
}

TEST(GenericItemData, EmptyTreePacksToTheGoldenRoot) {
  ItemDataEditor e = EditorFor(9);
  e.LoadItemData({});
  // The four empty groups and nothing else.
  EXPECT_EQ(e.Tree.Count(), 4);
  EXPECT_EQ(e.TreeProperty23, 15);
  EXPECT_EQ(e.currentItem, 0);
  // Hex skips the spaces. The first two lines give 36 bytes, and the 320 zero digits from
  // std::string(8 * 20 * 2, '0') add 160 zero bytes. The last four lines give 76 bytes, so the
  // total is 272.
  EXPECT_EQ(e.PackGenericItemData(),
            Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 0A 00 00 00 03 00 00 00 00 00 00 00 "
                "00 00 00 00 00 00 00 00 F0 0A 00 00" + std::string(8 * 20 * 2, '0') +
                "0C 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 38 00 00 00 "
                "FF C9 9A 3B 0C 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 "
                "00 00 00 00 00 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 "
                "00 00 00 00 00 00 00 00"));
  EXPECT_EQ(e.PackGenericItemData().size(), 272u);
}

// Three items, two top element attributes, per item two element data and one column attribute,
// one row with its cells and their element data, and a merge.
Bytes RichValue(int32_t kind) {
  ItemDataEditor e = EditorFor(20);
  // Set before loading, so the packed root carries this kind. KindChecksOnLoad uses 2800 to get a
  // value of another kind.
  e.DataKindCode = kind;
  e.LoadItemData({});
  Bytes count = Packed({2});
  // Item 0's record holds the top element count, 2. Loading the packed value puts it back.
  e.SetItemRecord(0, count, 0);
  Bytes a1 = Packed({1, 0, 5, 5}), a2 = Packed({3});
  // Append adds each item as the last child of its parent. A null record gives the item no record.
  test::Append(e, 0, kElementAttribute, 0, 35, &a1);
  test::Append(e, 0, kElementAttribute, 1, 35, &a2);
  for (int32_t k = 0; k < 3; ++k) {
    // The item table is the second top-level group.
    int32_t g = e.Tree.NextSibling(0);
    // Item k's record holds k and 100 + k.
    Bytes item = Packed({k, 100 + k});
    int32_t i = test::Append(e, g, kItem, k, 35, &item);
    // Each item gets an element data table with two element data, holding 10k and 10k + 1. It then
    // gets a column attribute table whose record is its count, 1, and one column element
    // attribute.
    int32_t t = test::Append(e, i, kElementDataTable, 0, 0, nullptr);
    Bytes d1 = Packed({10 * k}), d2 = Packed({10 * k + 1});
    test::Append(e, t, kElementData, 0, 35, &d1);
    test::Append(e, t, kElementData, 1, 35, &d2);
    Bytes one = Packed({1}), attr = Packed({2, 7});
    int32_t h = test::Append(e, i, kColumnAttributeTable, 1, 35, &one);
    test::Append(e, h, kColumnElementAttribute, 0, 35, &attr);
  }
  // The row table is the third group, and the merge table, NextSibling(r), is the fourth.
  int32_t r = e.Tree.NextSibling(e.Tree.NextSibling(0));
  Bytes row_record = Packed({-1, 0, 35});
  int32_t w = test::Append(e, r, kRow, 0, 35, &row_record);
  // One cell per item, each with one element data of 500 + c. Cell 2 therefore holds 502.
  for (int32_t c = 0; c < 3; ++c) {
    Bytes cell = Packed({c});
    int32_t x = test::Append(e, w, kCell, c, 35, &cell);
    Bytes ed = Packed({500 + c});
    test::Append(e, x, kCellElementData, 0, 35, &ed);
  }
  Bytes merge = Packed({0, 0, 1, 1});
  test::Append(e, e.Tree.NextSibling(r), kMerge, 0, 35, &merge);
  return e.PackGenericItemData();
}

TEST(GenericItemData, LoadThenPackGivesBackTheSameBytesAndTree) {
  Bytes value = RichValue(3800);
  ItemDataEditor loaded = EditorFor(20);
  loaded.LoadItemData(value);
  // Packing a loaded value must give back the same bytes.
  EXPECT_EQ(loaded.PackGenericItemData(), value);
  // Loading inserts items in the middle of the tree, so the parents of later items must still
  // match their levels.
  ExpectFathersFollowLevels(loaded);
  ItemDataEditor again = EditorFor(20);
  again.LoadItemData(loaded.PackGenericItemData());
  EXPECT_EQ(Shape(again), Shape(loaded));

  EngineRecord root = RecordFromBytes(value);
  EXPECT_EQ(root.Nested(9).MemberCount(), 5);
  EXPECT_EQ(root.Nested(9).GetInt(1), 2);
  EXPECT_EQ(root.Nested(9).GetInt(4), 1);
  // Member 5 holds element data per item: three entries, where entry 2's data 1 is 10 * 2 + 1 =
  // 21. Member 7 holds cell element data per row: row 0, cell 2, data 0 is 500 + 2.
  EXPECT_EQ(root.Nested(5).MemberCount(), 3);
  EXPECT_EQ(root.Nested(5).Nested(2).Nested(1).GetInt(0), 21);
  EXPECT_EQ(root.Nested(7).Nested(0).Nested(2).Nested(0).GetInt(0), 502);
  // Item 80000 gets the top element count back.
  EXPECT_EQ(RecordFromBytes(loaded.GetItemRecord(0)).GetInt(0), 2);
}

TEST(GenericItemData, CellsFollowTheColumnsAndMissingOnesHaveNoRecord) {
  EngineRecord root = RecordFromBytes(RichValue(3800));
  // Cut the row's cells to one.
  root.Nested(3).Nested(0).Remove(1, 2);
  ItemDataEditor e = EditorFor(20);
  e.LoadItemData(PackRecord(root));
  int32_t r = e.Tree.NextSibling(e.Tree.NextSibling(0));
  int32_t w = r + 1;
  ASSERT_EQ(e.ItemTypeOf(w), kRow);
  // Loading still gives the row one cell per column, three in all. Cells past the stored ones get
  // no record.
  EXPECT_EQ(e.Tree.ChildCount(w), 3);
  // w + 1 is the row's first cell, so its next sibling is cell 1.
  int32_t second = e.Tree.NextSibling(w + 1);
  EXPECT_EQ(e.ItemNumber(second), 1);
  EXPECT_TRUE(e.GetItemRecord(second).empty());
}

// An item whose element data table is empty, and a row without cells, pack empty entries: the
// records of the items after them (the column attribute table's count, the next row) stay out.
TEST(GenericItemData, EmptyTablesPackEmptyEntries) {
  ItemDataEditor e = EditorFor(20);
  e.LoadItemData({});
  Bytes a = Packed({1, 0, 5, 5});
  test::Append(e, 0, kElementAttribute, 0, 35, &a);
  // Two top element attributes, so the item's element data entry should hold two entries even
  // though its table has no children.
  test::Append(e, 0, kElementAttribute, 1, 35, &a);
  Bytes item = Packed({1}), count = Packed({1}), attribute = Packed({2, 7});
  int32_t i = test::Append(e, e.Tree.NextSibling(0), kItem, 0, 35, &item);
  test::Append(e, i, kElementDataTable, 0, 0, nullptr);
  int32_t h = test::Append(e, i, kColumnAttributeTable, 1, 35, &count);
  test::Append(e, h, kColumnElementAttribute, 0, 35, &attribute);
  int32_t r = e.Tree.NextSibling(e.Tree.NextSibling(0));
  // The first row has no cells. The second has one cell holding 9.
  Bytes bare_row = Packed({-1, 0, 20}), full_row = Packed({-1, 0, 35}), cell = Packed({9});
  test::Append(e, r, kRow, 0, 35, &bare_row);
  int32_t w = test::Append(e, r, kRow, 1, 35, &full_row);
  test::Append(e, w, kCell, 0, 35, &cell);

  const Bytes value = e.PackGenericItemData();
  EngineRecord root = RecordFromBytes(value);
  const RecordRef data = root.Nested(5).Nested(0);
  ASSERT_EQ(data.MemberCount(), 2);
  // One empty entry for each of the two attributes, and none taken from the count record of the
  // column attribute table.
  for (int32_t k = 0; k < 2; ++k) EXPECT_EQ(data.Nested(k).MemberCount(), 0) << k;
  ASSERT_EQ(root.Nested(3).Nested(0).MemberCount(), 1);
  // The bare row packs a single empty member rather than the next row's cell.
  EXPECT_EQ(root.Nested(3).Nested(0).Nested(0).MemberCount(), 0);
  EXPECT_EQ(root.Nested(3).Nested(1).Nested(0).GetInt(0), 9);

  ItemDataEditor loaded = EditorFor(20);
  loaded.LoadItemData(value);
  const ItemTree& tree = loaded.Tree;
  // The path is item table, its item, the element data table, then the first element data. Its
  // loaded record has no members.
  const int32_t element = tree.FirstChild(tree.FirstChild(tree.FirstChild(tree.NextSibling(0))));
  ASSERT_EQ(loaded.ItemTypeOf(element), kElementData);
  EXPECT_EQ(RecordFromBytes(loaded.GetItemRecord(element)).MemberCount(), 0);
  // The first cell of the first row. Loading creates it with a record of no members.
  const int32_t bare_cell = tree.FirstChild(tree.FirstChild(tree.NextSibling(tree.NextSibling(0))));
  ASSERT_EQ(loaded.ItemTypeOf(bare_cell), kCell);
  EXPECT_EQ(RecordFromBytes(loaded.GetItemRecord(bare_cell)).MemberCount(), 0);
}

TEST(GenericItemData, KindChecksOnLoad) {
  Bytes list = RichValue(2800);
  ItemDataEditor table = EditorFor(20);
  table.LoadItemData(list);
  // Edit type 20 refuses a value of kind 2800 and keeps only the four empty groups.
  EXPECT_EQ(table.Tree.Count(), 4) << "another kind loads as the empty groups";

  ItemDataEditor drop = EditorFor(26);
  drop.LoadItemData(list);
  // Edit type 26 accepts that kind, loads the items and keeps its own kind code, 900.
  EXPECT_GT(drop.Tree.Count(), 4) << "the drop-down list takes list items";
  EXPECT_EQ(drop.DataKindCode, 900);

  ItemDataEditor menu = EditorFor(27);
  EngineRecord zero;
  // A ten-member root whose first int is 0. Edit type 27 loads it with kind 0 and packs 0 back.
  zero.Append(10);
  zero.SetInt(0, 0);
  menu.LoadItemData(PackRecord(zero));
  EXPECT_EQ(menu.DataKindCode, 0);
  EXPECT_EQ(RecordFromBytes(menu.PackGenericItemData()).GetInt(0), 0);

  // An empty value, three stray bytes, and sixteen bytes that start like the golden root each load
  // as the four empty groups.
  for (Bytes damaged : {Bytes{}, Hex("01 02 03"), Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 09 00 00 00")}) {
    ItemDataEditor e = EditorFor(9);
    e.LoadItemData(damaged);
    EXPECT_EQ(e.Tree.Count(), 4);
  }
}

TEST(GenericItemData, UpgradedOlderListLoadsInTheDropDownEditor) {
  Bytes data = Hex("01 00 00 00 01 00 00 00 00 00 00 00 04 00 00 00 41 00 00 00 07 00 00 00 23 00 00 00 00 00 00 FF");
  // Rewrites the older bytes in place for edit type 26, into a form that LoadItemData reads.
  UpgradeLegacyData(data, 26);
  ItemDataEditor e = EditorFor(26);
  e.LoadItemData(data);
  int32_t item = e.Tree.NextSibling(0) + 1;
  ASSERT_EQ(e.ItemTypeOf(item), kItem);
  EngineRecord r = RecordFromBytes(e.GetItemRecord(item));
  // The upgraded item keeps 7 in member 0 and the text in member 2. That text also becomes the
  // summary title.
  EXPECT_EQ(r.GetInt(0), 7);
  EXPECT_EQ(EngineTextToUtf16(r.GetText(2)), u"A");
  EXPECT_EQ(EngineTextToUtf16(e.ItemSummary(item).title), u"A");
}

TEST(RecordFromRows, RowsBecomeMembersByStorageGroup) {
  ItemDataEditor e = EditorFor(9);
  e.LoadItemData({});
  std::vector<ParamRow> rows(3);
  rows[0].kind = "颜色";
  rows[0].value = {0x01, 0x02};
  rows[1].kind = "文本";
  rows[1].value = EngineText(u"x");
  rows[2].kind = "图标";
  rows[2].value = {5};
  // Each row's kind picks how its value is stored. rows[0]'s bytes 01 02 come back as the int 513,
  // that is 1 + 2 * 256 read little-endian. rows[1] is stored as text and rows[2] as an icon.
  EngineRecord r = RecordFromBytes(e.RecordFromRows(1, kItem, rows));
  EXPECT_EQ(r.GetInt(0), 513);
  EXPECT_EQ(r.Kind(1), kKindText);
  EXPECT_EQ(r.GetIcon(2), Bytes{5});

  // Item -1, and item 4 past the four items of the empty tree, give no bytes.
  for (int32_t item : {-1, 4}) EXPECT_TRUE(e.RecordFromRows(item, kItem, rows).empty());
  // The four table types give no bytes either.
  for (int32_t type : {kItemTable, kRowTable, kElementDataTable, kMergeTable})
    EXPECT_TRUE(e.RecordFromRows(1, type, rows).empty());
  // No rows (a calendar item): one empty member, a 20-byte entry of zeros.
  Bytes none = e.RecordFromRows(1, kItem, {});
  // With no rows, the record holds one empty member: 36 bytes in all, the last 20 of them zero.
  ASSERT_EQ(none.size(), 36u);
  EXPECT_EQ(Bytes(none.begin() + 16, none.end()), Bytes(20, 0));
}

TEST(CommitItemData, GivesItemsWithoutRecordTheirDefaults) {
  ItemDataEditor e = EditorFor(10);
  // RequestControlKind picks the cursor slots that buildCursorSet creates. 3000 gives two slots.
  e.RequestControlKind = 3000;
  e.buildCursorSet({});
  ASSERT_EQ(e.Tree.ChildCount(1), 2);
  // Clearing the record makes item 2 look newly added, so the commit must give it its defaults.
  e.Tree.Item(2)->record.clear();  // a new item, not yet given a record
  Bytes blob = e.CommitItemData().value();
  EngineRecord cursor = RecordFromBytes(e.GetItemRecord(2));
  EXPECT_EQ(cursor.GetInt(0), 32512);
  EXPECT_EQ(cursor.Kind(2), kKindText) << "a shown-only text is stored as text";
  EXPECT_EQ(EngineTextToUtf16(cursor.GetText(2)), u"类型不匹配");
  // The same layout as the 23-slot set below: 12 bytes, then 8 per slot, then 4 per slot. For two
  // slots that is 12 + 16 + 8 = 36.
  EXPECT_EQ(blob.size(), 12u + 16 + 8);
}

TEST(CursorSets, LoadBySlotsAndPackBack) {
  ItemDataEditor e = EditorFor(10);
  e.buildCursorSet(Hex("02 00 00 00 02 00 00 00 E8 03 00 00 1C 00 00 00 20 00 00 00 04 00 00 00 04 00 00 00"
                       "00 7F 00 00 89 7F 00 00"));
  // The kind is read from the header. Kind 1000 gets 23 slots.
  EXPECT_EQ(e.CursorSetKind, 1000);
  int32_t g = e.Tree.NextSibling(0);
  ASSERT_EQ(e.Tree.ChildCount(g), 23);
  int32_t third = e.Tree.NextSibling(e.Tree.NextSibling(g + 1));
  EngineRecord r = RecordFromBytes(e.GetItemRecord(third));
  // The third slot had no stored cursor, so member 0 is 0 and member 2 holds the slot's shown name
  // as text.
  EXPECT_EQ(r.GetInt(0), 0);
  EXPECT_EQ(EngineTextToUtf16(r.GetText(2)), u"客户区按下拖动");
  Bytes packed = e.PackCursorSet();
  // 12 + 8 * 23 + 4 * 23 = 12 + 184 + 92 = 288 bytes.
  EXPECT_EQ(packed.size(), 12u + 8 * 23 + 4 * 23);
  // The eight bytes right after the 8-per-slot part are the input's two four-byte values.
  EXPECT_EQ(Bytes(packed.begin() + 12 + 8 * 23, packed.begin() + 12 + 8 * 23 + 8), Hex("00 7F 00 00 89 7F 00 00"));
}

TEST(CursorSets, SingleCursorPacksToTheGoldenBlob) {
  ItemDataEditor e = EditorFor(10);
  e.buildCursorSet(Hex("02 00 00 00 01 00 00 00 28 0A 00 00 14 00 00 00 04 00 00 00 00 7F 00 00"));
  int32_t g = e.Tree.NextSibling(0);
  while (e.Tree.ChildCount(g) > 1) e.Tree.Remove(e.Tree.NextSibling(g + 1));
  EXPECT_EQ(e.PackCursorSet(), Hex("02 00 00 00 01 00 00 00 28 0A 00 00 14 00 00 00 04 00 00 00 00 7F 00 00"));
}

// A standard id of -1 (FF FF FF FF) loads as a cursor file with no bytes and packs as an entry of
// length 0, which takes the offset of the next entry.
TEST(CursorSets, StandardIdOfMinusOnePacksAsAnEmptyEntry) {
  ItemDataEditor e = EditorFor(10);
  e.buildCursorSet(Hex("02 00 00 00 02 00 00 00 28 0A 00 00 1C 00 00 00 20 00 00 00 04 00 00 00 04 00 00 00"
                       "FF FF FF FF 00 7F 00 00"));
  const int32_t g = e.Tree.NextSibling(0);
  while (e.Tree.ChildCount(g) > 2) e.Tree.Remove(e.Tree.NextSibling(e.Tree.NextSibling(g + 1)));
  EngineRecord first = RecordFromBytes(e.GetItemRecord(g + 1));
  EXPECT_EQ(first.GetInt(0), -1);
  EXPECT_TRUE(first.GetBin(1).empty());
  EXPECT_EQ(e.PackCursorSet(), Hex("02 00 00 00 02 00 00 00 28 0A 00 00 1C 00 00 00 1C 00 00 00 00 00 00 00"
                                   "04 00 00 00 00 7F 00 00"));
}

TEST(CursorSets, CustomFilesAndOlderForms) {
  ItemDataEditor e = EditorFor(10);
  e.RequestControlKind = 3800;
  // The older form: no kind, so the edit request's kind is used.
  e.buildCursorSet(Hex("01 00 00 00 02 00 00 00 18 00 00 00 1D 00 00 00 05 00 00 00 04 00 00 00"
                       "01 02 03 04 05 01 02 03 04"));
  // The header has no kind, so RequestControlKind is used.
  ASSERT_EQ(e.CursorSetKind, 3800);
  int32_t g = e.Tree.NextSibling(0);
  EngineRecord custom = RecordFromBytes(e.GetItemRecord(g + 1));
  EngineRecord small = RecordFromBytes(e.GetItemRecord(e.Tree.NextSibling(g + 1)));
  // The five-byte entry loads as a custom file: id -1 with those bytes. The four-byte entry is
  // read as the little-endian id 0x04030201 with no file.
  EXPECT_EQ(custom.GetInt(0), -1);
  EXPECT_EQ(custom.GetBin(1), Hex("01 02 03 04 05"));
  EXPECT_EQ(small.GetInt(0), 0x04030201);
  EXPECT_TRUE(small.GetBin(1).empty());
}

TEST(ElementData, PacksTwoOrTenMembersAndLoadsBack) {
  // The count in item 0's record sets the packed root's size: two members for 0, ten for any other
  // count.
  for (int32_t count : {0, 5}) {
    ItemDataEditor e = EditorFor(17);
    e.LoadElementData({});
    EXPECT_EQ(e.TreeProperty23, 0);
    // Even an empty value gives seven items.
    ASSERT_EQ(e.Tree.Count(), 7);
    Bytes c = Packed({count});
    e.SetItemRecord(0, c, 0);
    for (int32_t k = 0; k < 3; ++k) {
      Bytes a = Packed({k, 0, 5, 5}), d = Packed({1, 0, 100 + k});
      test::Append(e, 0, kElementAttribute, k, 35, &a);
      // NextSibling(0) + 2 is the element data table under the holder. Element data k goes there,
      // with 100 + k in member 2.
      test::Append(e, e.Tree.NextSibling(0) + 2, kElementData, k, 35, &d);
    }
    Bytes packed = e.PackElementData();
    EngineRecord root = RecordFromBytes(packed);
    ASSERT_EQ(root.MemberCount(), count > 0 ? 10 : 2);
    // Root member 1 holds the element data. Entry 2's member 2 is 100 + 2.
    EXPECT_EQ(root.Nested(1).Nested(2).GetInt(2), 102);
    ItemDataEditor back = EditorFor(17);
    back.LoadElementData(packed);
    EXPECT_EQ(Shape(back), Shape(e));
    EXPECT_EQ(back.PackElementData(), packed);
    EXPECT_EQ(back.TypeNameOfItem({}, kElementData, back.Tree.NextSibling(0) + 5), "类型_元素数据_按钮");
  }
  // A holder with fewer data items than attributes still gives one entry per attribute.
  ItemDataEditor e = EditorFor(17);
  e.LoadElementData({});
  Bytes a = Packed({1});
  test::Append(e, 0, kElementAttribute, 0, 35, &a);
  test::Append(e, 0, kElementAttribute, 1, 35, &a);
  EXPECT_EQ(RecordFromBytes(e.PackElementData()).Nested(1).MemberCount(), 2);
  // An empty value and a three-int record both load as the seven default items.
  for (Bytes wrong : {Bytes{}, PackRecord(Ints({1, 2, 3}))}) {
    ItemDataEditor w = EditorFor(17);
    w.LoadElementData(wrong);
    EXPECT_EQ(w.Tree.Count(), 7);
  }
}

TEST(IntArrays, LoadAndPackTheGoldenBytes) {
  ItemDataEditor e = EditorFor(12);
  // The trailing 07 is not a whole value, so it is dropped.
  e.LoadIntArray(Hex("01 00 00 00 FF FF FF FF 07"));
  int32_t g = e.Tree.NextSibling(0);
  EXPECT_EQ(e.Tree.ChildCount(g), 2);
  EXPECT_EQ(e.PackIntArray(), Hex("01 00 00 00 FF FF FF FF"));
  Bytes two = Packed({4, 5});
  e.SetItemRecord(g + 1, two, 0);
  e.SetItemRecord(e.Tree.NextSibling(g + 1), {}, 0);
  EXPECT_EQ(e.PackIntArray(), Hex("00 00 00 00 00 00 00 00"));
  // Three bytes hold no whole value, so the item table is left with no children.
  e.LoadIntArray(Hex("01 02 03"));
  EXPECT_EQ(e.Tree.ChildCount(g), 0);
}

TEST(AttributeTables, ValuesMoveBetweenTheirMembers) {
  EngineRecord root;
  root.Append(4);
  // Each attribute record has two members: its type in member 0 and its value in member 1.
  auto attribute = [](int32_t t) {
    EngineRecord a;
    a.Append(2);
    a.SetInt(0, t);
    return a;
  };
  EngineRecord text = attribute(2), flag = attribute(1), odd = attribute(9), below = attribute(-1);
  text.SetText(1, EngineText(u"值"));
  flag.SetBool(1, 1);
  odd.SetBin(1, Bytes{1, 2});
  below.SetBin(1, Bytes{3});
  ASSERT_TRUE(root.SetRecord(0, text));
  ASSERT_TRUE(root.SetRecord(1, flag));
  ASSERT_TRUE(root.SetRecord(2, odd));
  ASSERT_TRUE(root.SetRecord(3, below));

  ItemDataEditor e = EditorFor(15);
  e.LoadAttributeTable(PackRecord(root));
  int32_t g = e.Tree.NextSibling(0);
  EngineRecord first = RecordFromBytes(e.GetItemRecord(g + 1));
  // The type 2 value lands in member 3 of the first item's record.
  EXPECT_EQ(EngineTextToUtf16(first.GetText(3)), u"值");
  // Each attribute loads as three items, so the fourth attribute's first item is g + 1 + 3 * 3.
  EngineRecord last = RecordFromBytes(e.GetItemRecord(g + 1 + 3 * 3));
  EXPECT_EQ(last.GetInt(0), -1);
  EXPECT_EQ(last.Kind(0), kKindInt) << "the data type is not overwritten";

  // Packing gives back one member per attribute. The text and the flag come back as stored, while
  // the bin values under types 9 and -1 come back empty.
  EngineRecord packed = RecordFromBytes(e.PackAttributeTable());
  ASSERT_EQ(packed.MemberCount(), 4);
  EXPECT_EQ(packed.Nested(0).GetText(1), EngineText(u"值"));
  EXPECT_EQ(packed.Nested(1).Kind(1), kKindBool);
  EXPECT_EQ(packed.Nested(1).GetInt(1), 1);
  EXPECT_EQ(packed.Nested(2).GetInt(0), 9);
  EXPECT_TRUE(packed.Nested(2).GetBin(1).empty());
  EXPECT_TRUE(packed.Nested(3).GetBin(1).empty());
}

// An engine that runs out of member handles after a few (its handle table is full).
struct ScarceEngine {
  // How many more calls to GetMemberStruct_StructEx may pass before it returns 0.
  int handles_left = 0;
} scarce_engine;
int32_t LUMO_ENGINE_CALL ScarceMemberStruct(int32_t record, int32_t index) {
  // Post-decrement: with 3 left, three calls pass through and the fourth returns 0.
  return scarce_engine.handles_left-- > 0 ? ::GetMemberStruct_StructEx(record, index) : 0;
}

class ScarceHandles {
 public:
  explicit ScarceHandles(int handles) {
    scarce_engine.handles_left = handles;
    // Rebinds every engine entry: the scarce version for this one name, the linked engine for
    // every other.
    binding::BindEngineEntries([](const char* name) {
      return std::strcmp(name, "GetMemberStruct_StructEx") == 0 ? reinterpret_cast<EngineAddress>(&ScarceMemberStruct)
                                                                : ::lumo::testing::ResolveLinkedCoreEntry(name);
    });
  }
  // Binds the linked engine back so that later tests see every entry.
  ~ScarceHandles() { ::lumo::testing::BindLinkedEngine(); }
};

TEST(Packing, AValueTheEngineCannotBuildWholeIsNeverAnswered) {
  const Bytes value = RichValue(3800);
  ItemDataEditor table = EditorFor(20);
  table.LoadItemData(value);
  ItemDataEditor committed = EditorFor(20);
  committed.LoadItemData(value);
  ItemDataEditor elements = EditorFor(17);
  elements.LoadElementData({});
  Bytes a = Packed({1});
  test::Append(elements, 0, kElementAttribute, 0, 35, &a);
  test::Append(elements, 0, kElementAttribute, 1, 35, &a);
  ItemDataEditor attributes = EditorFor(15);
  // RichValue's root has ten members, so this table gets ten attributes.
  attributes.LoadAttributeTable(RichValue(3800));  // one attribute item per member of that root
  const Bytes old_list = Hex("01 00 00 00 02 00 00 00 00 00 00 00 02 00 00 00 41 00 07 00 00 00 23 00 00 00"
                             "00 00 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  {
    // Each pack below gets its own handle budget, reset just before it and too small to build the
    // whole value.
    ScarceHandles scarce(3);
    // Out of handles, packing answers empty bytes rather than a partial value.
    EXPECT_TRUE(table.PackGenericItemData().empty());
    scarce_engine.handles_left = 3;
    EXPECT_FALSE(committed.CommitItemData().has_value()) << "a refused pack is no value";
    scarce_engine.handles_left = 1;
    EXPECT_TRUE(elements.PackElementData().empty());
    scarce_engine.handles_left = 1;
    EXPECT_TRUE(attributes.PackAttributeTable().empty());
    scarce_engine.handles_left = 1;
    Bytes data = old_list;
    UpgradeLegacyData(data, 9);
    EXPECT_EQ(data, old_list) << "an upgrade that cannot be built leaves the data as it came";
  }
  // Once rebound, the same editor packs the original bytes again. The refused pack left its tree
  // as it was.
  EXPECT_EQ(table.PackGenericItemData(), value);
  EXPECT_EQ(RecordFromBytes(attributes.PackAttributeTable()).MemberCount(), 10);
  Bytes data = old_list;
  UpgradeLegacyData(data, 9);
  // With handles available the upgrade goes ahead, and member 1 gets two entries.
  EXPECT_EQ(RecordFromBytes(data).Nested(1).MemberCount(), 2);
}

}  // namespace
}  // namespace lumo::itemdata
