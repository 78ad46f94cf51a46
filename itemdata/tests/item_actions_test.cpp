#include <gtest/gtest.h>

#include <random>

#include "itemdata/item_data_editor.h"
#include "itemdata/tests/item_editor_fixtures.h"
#include "itemdata/tests/item_tree_invariants.h"

namespace lumo::itemdata {
namespace {
using test::CheckItemTree;
using test::EditorFor;
using test::Ints;

std::vector<int32_t> Kids(const ItemDataEditor& e, int32_t parent) {
  std::vector<int32_t> list;
  for (int32_t c = e.Tree.FirstChild(parent); c != -1; c = e.Tree.NextSibling(c)) list.push_back(c);
  return list;
}
int32_t ItemTable(const ItemDataEditor& e) { return e.Tree.NextSibling(0); }
int32_t RowTable(const ItemDataEditor& e) { return e.Tree.NextSibling(ItemTable(e)); }
// The mark a test put into an item's record (its first member), -1 without a record.
int32_t MarkOf(const ItemDataEditor& e, int32_t item) {
  const Bytes record = e.GetItemRecord(item);
  return record.empty() ? -1 : RecordFromBytes(record).GetInt(0);
}
void Mark(ItemDataEditor& e, int32_t item, int32_t value) { e.SetItemRecord(item, PackRecord(Ints({value})), 0); }

// What the user does: choose the item, then press the toolbar button.
void Act(ItemDataEditor& e, int32_t item, int32_t code) {
  e.ChooseTreeItem(item);
  e.RunToolbarButton(code - 1);
}

// A super list with element attributes, items, one cell element attribute per column, and rows.
ItemDataEditor SuperList(int32_t attributes, int32_t items, int32_t rows) {
  ItemDataEditor e = EditorFor(16);
  e.LoadItemData({});
  for (int32_t a = 0; a < attributes; ++a) Act(e, 0, kAdd);
  for (int32_t i = 0; i < items; ++i) Act(e, ItemTable(e), kAdd);
  for (size_t i = 0; i < static_cast<size_t>(items); ++i) Act(e, e.Tree.NextSibling(Kids(e, ItemTable(e))[i] + 1), kAdd);
  for (int32_t r = 0; r < rows; ++r) Act(e, RowTable(e), kAdd);
  return e;
}

TEST(ItemActions, TheFirstElementAttributeOfAnEmptyCalendarBringsFortyTwoDays) {
  ItemDataEditor e = EditorFor(8);
  e.LoadItemData({});
  Act(e, 0, kAdd);
  EXPECT_EQ(CheckItemTree(e), "");
  const std::vector<int32_t> days = Kids(e, ItemTable(e));
  ASSERT_EQ(days.size(), 42u);
  EXPECT_EQ(e.ItemNumber(days.back()), 41);
  for (int32_t day : days) EXPECT_EQ(e.Tree.ChildCount(day + 1), 1);
  EXPECT_EQ(e.Tree.ChildCount(0), 1);
  EXPECT_EQ(e.CurrentItem(), 1);
  Act(e, 1, kAdd);  // with days present, only the attribute is added
  EXPECT_EQ(e.Tree.ChildCount(ItemTable(e)), 42);
  EXPECT_EQ(e.Tree.ChildCount(days[0] + 1), 2);
}

TEST(ItemActions, ParallelTablesFollowAddsAndInserts) {
  ItemDataEditor e = SuperList(2, 3, 2);
  EXPECT_EQ(CheckItemTree(e), "");
  // Every item got two element data numbered 0 and 1, every row one cell per item with one cell
  // element data.
  for (int32_t item : Kids(e, ItemTable(e))) EXPECT_EQ(e.ItemNumber(Kids(e, item + 1).back()), 1);
  for (int32_t row : Kids(e, RowTable(e))) {
    ASSERT_EQ(Kids(e, row).size(), 3u);
    for (int32_t cell : Kids(e, row)) EXPECT_EQ(e.Tree.ChildCount(cell), 1);
  }
  // "新增" on a cell element attribute appends to its own table, and that column's cells follow.
  const int32_t column_1 = Kids(e, ItemTable(e))[1];
  const int32_t attribute = Kids(e, e.Tree.NextSibling(column_1 + 1))[0];
  Act(e, attribute, kAdd);
  EXPECT_EQ(e.Tree.ChildCount(e.Tree.NextSibling(column_1 + 1)), 2);
  EXPECT_EQ(e.ItemNumber(e.CurrentItem()), 1);
  for (int32_t row : Kids(e, RowTable(e))) EXPECT_EQ(e.Tree.ChildCount(Kids(e, row)[1]), 2);
  EXPECT_EQ(CheckItemTree(e), "");
  // An item inserted before column 1 gets both element data, and each row a cell at column 1.
  const int32_t row = Kids(e, RowTable(e))[0];
  Mark(e, Kids(e, row)[1], 77);
  Act(e, column_1, kInsertBefore);
  EXPECT_EQ(e.ItemNumber(e.CurrentItem()), 1);
  EXPECT_EQ(e.Tree.ChildCount(e.CurrentItem() + 1), 2);
  EXPECT_EQ(MarkOf(e, Kids(e, Kids(e, RowTable(e))[0])[2]), 77);
  EXPECT_EQ(CheckItemTree(e), "");
}

TEST(ItemActions, DeletingTheFirstElementAttributeRenumbersEveryItemsData) {
  ItemDataEditor e = SuperList(3, 3, 0);
  for (int32_t item : Kids(e, ItemTable(e))) {
    const std::vector<int32_t> data = Kids(e, item + 1);
    for (size_t j = 0; j < data.size(); ++j) Mark(e, data[j], e.ItemNumber(item) * 10 + static_cast<int32_t>(j));
  }
  Act(e, 1, kDelete);
  EXPECT_EQ(CheckItemTree(e), "");
  EXPECT_EQ(e.CurrentItem(), 1) << "the new first attribute";
  for (int32_t item : Kids(e, ItemTable(e))) {
    const std::vector<int32_t> data = Kids(e, item + 1);
    ASSERT_EQ(data.size(), 2u);
    for (int32_t j = 0; j < 2; ++j) {
      EXPECT_EQ(e.ItemNumber(data[static_cast<size_t>(j)]), j);
      EXPECT_EQ(MarkOf(e, data[static_cast<size_t>(j)]), e.ItemNumber(item) * 10 + j + 1);
    }
  }
}

TEST(ItemActions, DeletingTheOnlyChildFoldsItsGroup) {
  ItemDataEditor e = SuperList(1, 1, 0);
  Act(e, 1, kDelete);
  EXPECT_EQ(CheckItemTree(e), "");
  EXPECT_EQ(e.CurrentItem(), 0);
  EXPECT_EQ(e.Tree.Item(0)->look, kLeafLook);
  EXPECT_FALSE(e.Tree.Item(0)->expanded);
  // The last item of a table: its group is selected and folds too.
  Act(e, ItemTable(e) + 1, kDelete);
  EXPECT_EQ(e.CurrentItem(), ItemTable(e));
  EXPECT_EQ(e.Tree.Item(ItemTable(e))->look, kLeafLook);
  EXPECT_EQ(CheckItemTree(e), "");
}

TEST(ItemActions, MovingAnItemSwapsItsRecordAndItsCellsOnly) {
  ItemDataEditor e = SuperList(1, 2, 2);
  const std::vector<int32_t> items = Kids(e, ItemTable(e));
  Mark(e, items[0], 100);
  Mark(e, items[1], 101);
  Mark(e, items[0] + 2, 200);
  Mark(e, items[1] + 2, 201);
  for (int32_t row : Kids(e, RowTable(e))) {
    Mark(e, Kids(e, row)[0], 300);
    Mark(e, Kids(e, row)[1], 301);
  }
  Act(e, items[1], kMoveUp);
  EXPECT_EQ(e.CurrentItem(), items[0]);
  EXPECT_EQ(MarkOf(e, items[0]), 101);
  EXPECT_EQ(MarkOf(e, items[1]), 100);
  EXPECT_EQ(MarkOf(e, items[0] + 2), 200) << "element data stay";
  for (int32_t row : Kids(e, RowTable(e))) {
    EXPECT_EQ(MarkOf(e, Kids(e, row)[0]), 301);
    EXPECT_EQ(MarkOf(e, Kids(e, row)[1]), 300);
  }
  // Without a neighbour nothing happens.
  const Bytes before = e.GetItemRecord(items[0]);
  Act(e, items[0], kMoveUp);
  EXPECT_EQ(e.GetItemRecord(items[0]), before);
  EXPECT_EQ(CheckItemTree(e), "");
}

TEST(ItemActions, KeysNeedControl) {
  ItemDataEditor e = SuperList(0, 3, 0);
  const std::vector<int32_t> items = Kids(e, ItemTable(e));
  e.SelectTreeItem(items[0]);
  const int32_t count = e.Tree.Count();
  EXPECT_EQ(e.HandleEditorKey(83, 1), 1);
  EXPECT_EQ(e.Tree.Count(), count);
  EXPECT_EQ(e.HandleEditorKey(38, 1), 0);
  EXPECT_EQ(e.CurrentItem(), items[0]) << "Ctrl+Up on the first item";
  for (int32_t key : {46, 13, 107, 40, 37, 39, 9}) EXPECT_EQ(e.HandleEditorKey(key, 0), 0);
  EXPECT_EQ(e.Tree.Count(), count);
  EXPECT_EQ(e.CurrentItem(), items[0]);
  e.HandleEditorKey(40, 1);
  EXPECT_EQ(e.CurrentItem(), items[1]);
  e.HandleEditorKey(13, 1);  // insert before
  EXPECT_EQ(e.Tree.ChildCount(ItemTable(e)), 4);
  EXPECT_EQ(e.ItemNumber(e.CurrentItem()), 1);
  e.HandleEditorKey(107, 1);  // insert after
  EXPECT_EQ(e.ItemNumber(e.CurrentItem()), 2);
  for (int32_t key : {46, 109, 189}) e.HandleEditorKey(key, 1);
  EXPECT_EQ(e.Tree.ChildCount(ItemTable(e)), 2);
  EXPECT_EQ(e.HandleEditorKey(37, 1), 0);
  EXPECT_EQ(CheckItemTree(e), "");
  // The toolbar event code 0x10000 runs an action; any other does nothing.
  EXPECT_EQ(e.RunToolbarEvent(5, e.CurrentItem(), kAdd), 0);
  EXPECT_EQ(e.Tree.ChildCount(ItemTable(e)), 2);
  EXPECT_EQ(e.RunToolbarEvent(0x10000, e.CurrentItem(), kAdd), 0);
  EXPECT_EQ(e.Tree.ChildCount(ItemTable(e)), 3);
}

// A value typed into the panel for an item survives an insertion before it (the item moves to
// another index) and every other structural action.
TEST(ItemActions, TypedValuesSurviveInsertBefore) {
  ItemDataEditor e = EditorFor(9);
  e.LoadItemData({});
  Act(e, ItemTable(e), kAdd);
  const int32_t item = e.CurrentItem();
  ASSERT_FALSE(e.Rows.empty());
  e.Rows[0].value = Int32Bytes(4242);
  Act(e, item, kInsertBefore);
  const int32_t moved = e.Tree.NextSibling(e.CurrentItem());
  EXPECT_EQ(MarkOf(e, moved), 4242);
  e.ChooseTreeItem(moved);
  EXPECT_EQ(Int32FromPrefix(e.Rows[0].value), 4242);
}

TEST(ItemActions, ResetElementColumnEmptiesThatColumnsData) {
  ItemDataEditor e = SuperList(2, 2, 0);
  for (int32_t item : Kids(e, ItemTable(e)))
    for (int32_t d : Kids(e, item + 1)) Mark(e, d, 9);
  e.SelectTreeItem(2);
  e.ResetElementColumn(-1, 1);
  EXPECT_EQ(e.GetItemRecord(2), PackRecord(Ints({1})));
  for (int32_t item : Kids(e, ItemTable(e))) {
    EXPECT_EQ(MarkOf(e, Kids(e, item + 1)[0]), 9);
    EXPECT_TRUE(e.GetItemRecord(Kids(e, item + 1)[1]).empty());
  }
  EXPECT_EQ(Int32FromPrefix(e.Rows[0].value), 1) << "the panel shows the new type";
}

// Items added but never selected take their catalogue defaults; a commit changes nothing, so a
// second gives the same bytes, and loading the committed value commits back to it.
TEST(ItemCommit, DefaultsAndRoundTripsForEveryKind) {
  for (int32_t edit_type : {5, 6, 7, 8, 9, 10, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26}) {
    SCOPED_TRACE(edit_type);
    ItemDataEditor e = EditorFor(edit_type);
    e.LoadItemData({});
    Act(e, 0, kAdd);
    Act(e, ItemTable(e), kAdd);
    Act(e, ItemTable(e), kAdd);
    Act(e, RowTable(e), kAdd);
    Act(e, e.Tree.NextSibling(RowTable(e)), kAdd);
    const std::optional<Bytes> first = e.CommitItemData();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(CheckItemTree(e), "");
    for (int32_t i = 0; i < e.Tree.Count(); ++i) {
      const int32_t type = e.ItemTypeOf(i);
      const bool holds_values = (type >= kElementAttribute && type <= kCellElementData) || type == kMerge;
      EXPECT_TRUE(!holds_values || !e.GetItemRecord(i).empty()) << i;
    }
    EXPECT_EQ(e.CommitItemData(), first);
    ItemDataEditor loaded = EditorFor(edit_type);
    loaded.LoadItemData(*first);
    EXPECT_EQ(CheckItemTree(loaded), "");
    EXPECT_EQ(loaded.CommitItemData(), first);
  }
}

TEST(ItemCommit, DefaultsKeepEachMembersStorage) {
  ItemDataEditor e = EditorFor(15);
  e.LoadItemData({});
  Act(e, ItemTable(e), kAdd);
  e.SelectTreeItem(ItemTable(e));  // the new item's panel rows are stored, the next is never shown
  Act(e, ItemTable(e), kAdd);
  e.SelectTreeItem(0);
  ASSERT_TRUE(e.CommitItemData().has_value());
  const EngineRecord record = RecordFromBytes(e.GetItemRecord(e.Tree.NextSibling(ItemTable(e) + 1)));
  ASSERT_EQ(record.MemberCount(), 8);
  EXPECT_EQ(record.Kind(0), kKindInt);
  EXPECT_EQ(record.Kind(3), kKindText) << "text members as text";
  EXPECT_EQ(record.Kind(5), kKindBin) << "file members as bytes";
}

// Long runs of random actions on rich values keep every invariant after every step.
TEST(ItemActions, LongActionSequencesKeepTheTreeWhole) {
  for (int32_t edit_type : {16, 20, 8, 9, 17}) {
    SCOPED_TRACE(edit_type);
    ItemDataEditor e = edit_type == 16 ? SuperList(2, 3, 2) : EditorFor(edit_type);
    if (edit_type != 16) e.LoadItemData({});
    std::mt19937 random(static_cast<uint32_t>(edit_type));
    for (int32_t step = 0; step < 250; ++step) {
      std::vector<int32_t> candidates;
      for (int32_t i = 0; i < e.Tree.Count(); ++i) {
        const int32_t type = e.ItemTypeOf(i);
        if (type != kElementData && type != kCell && type != kCellElementData && type != kElementDataTable)
          candidates.push_back(i);
      }
      const int32_t item = candidates[random() % candidates.size()];
      const int32_t code = static_cast<int32_t>(random() % 6) + 1;
      e.ChooseTreeItem(item);
      if (!e.Rows.empty() && random() % 3 == 0) e.Rows.back().value = Int32Bytes(step);
      e.RunToolbarButton(code - 1);
      const std::string fault = CheckItemTree(e);
      ASSERT_EQ(fault, "") << "step " << step << ": action " << code << " on " << item;
      if (step % 50 == 49) {
        const std::optional<Bytes> value = e.CommitItemData();
        ASSERT_TRUE(value.has_value());
        ItemDataEditor loaded = EditorFor(edit_type);
        loaded.LoadItemData(*value);
        ASSERT_EQ(CheckItemTree(loaded), "") << "step " << step;
        EXPECT_EQ(loaded.CommitItemData(), value) << "step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace lumo::itemdata
