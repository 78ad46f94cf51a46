/*
 * Drives TreeListItems without any window. The items sit in one array in display order, each
 * followed by its descendants, so every position, sibling and father is an array index. Sample
 * builds a fixed five-item tree that each test copies and then changes. The tests cover navigation
 * and counts, which items get a fold button, insertion by each relation, subtree deletion, and the
 * element slots each item carries, with their text bytes and numbered fields.
 */
#include "engine/items/tree_list_items.h"

#include <gtest/gtest.h>

namespace lumo::engine {
namespace {

// Builds   0          data 1
//            1        data 2
//              2      data 3
//            3        data 4
//          4          data 5
TreeListItems Sample() {
  TreeListItems t;
  // Each call returns the new item's index, which the next calls use as their reference.
  int32_t a = t.InsertItem(-1, 1, 1, 0, kLastChild);
  int32_t b = t.InsertItem(a, 1, 2, 0, kLastChild);
  t.InsertItem(b, 1, 3, 0, kLastChild);
  t.InsertItem(a, 1, 4, 0, kLastChild);
  t.InsertItem(-1, 1, 5, 0, kLastChild);
  return t;
}

std::vector<intptr_t> Data(const TreeListItems& t) {
  std::vector<intptr_t> d;
  for (int32_t i = 0; i < t.GetItemCount(); ++i) d.push_back(t.GetItemData(i));
  return d;
}

TEST(TreeListItems, NavigatesTheFlatArray) {
  TreeListItems t = Sample();
  EXPECT_EQ(Data(t), (std::vector<intptr_t>{1, 2, 3, 4, 5}));
  // The columns are item, next sibling, previous sibling, father, direct children and all
  // descendants. Item 0 skips its three descendants to reach 4, and the missing 9 answers -1 and
  // 0.
  struct Case {
    int32_t item, next, last, father, children, descendants;
  } cases[] = {{0, 4, -1, -1, 2, 3}, {1, 3, -1, 0, 1, 1}, {2, -1, -1, 1, 0, 0},
               {3, -1, 1, 0, 0, 0},  {4, -1, 0, -1, 0, 0}, {9, -1, -1, -1, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(t.GetNextItem(c.item), c.next) << c.item;
    EXPECT_EQ(t.GetLastItem(c.item), c.last) << c.item;
    EXPECT_EQ(t.GetFatherItem(c.item), c.father) << c.item;
    EXPECT_EQ(t.GetNextSubItemCount(c.item), c.children) << c.item;
    EXPECT_EQ(t.GetSubItemCount(c.item), c.descendants) << c.item;
  }
  // -1 stands for the root, above both top-level items and all five items.
  EXPECT_EQ(t.GetNextSubItemCount(-1), 2);
  EXPECT_EQ(t.GetSubItemCount(-1), 5);
  EXPECT_EQ(t.GetLevel(2), 2);
}

// Hidden items (height 0) give their parent no fold button unless unfolding shows a row below them.
TEST(TreeListItems, HasShownChildOnlyWhenUnfoldingShowsARow) {
  TreeListItems t = Sample();  // every item of height 0
  EXPECT_FALSE(t.HasShownChild(0));
  t.ForEach(2, [](TreeListItem& it) { it.height = 20; });
  EXPECT_FALSE(t.HasShownChild(0)) << "the shown grandchild sits under a hidden, folded child";
  EXPECT_TRUE(t.HasShownChild(1));
  t.ForEach(1, [](TreeListItem& it) { it.expanded = true; });
  EXPECT_TRUE(t.HasShownChild(0)) << "the hidden child is unfolded";
  t.ForEach(1, [](TreeListItem& it) { it.expanded = false; });
  t.ForEach(3, [](TreeListItem& it) { it.height = 20; });
  EXPECT_TRUE(t.HasShownChild(0));
  EXPECT_FALSE(t.HasShownChild(4)) << "no children";
  EXPECT_FALSE(t.HasShownChild(9)) << "no item";
}

TEST(TreeListItems, InsertsByRelation) {
  struct Case {
    int32_t reference, relation, position;
    std::vector<intptr_t> data;
    int32_t father;
  } cases[] = {
      {1, kLastChild, 3, {1, 2, 3, 9, 4, 5}, 1},
      {1, kFirstChild, 2, {1, 2, 9, 3, 4, 5}, 1},
      {1, kBeforeReference, 1, {1, 9, 2, 3, 4, 5}, 0},
      {1, kAfterReference, 3, {1, 2, 3, 9, 4, 5}, 0},
      {2, kLastChildOfParent, 3, {1, 2, 3, 9, 4, 5}, 1},
      {3, kFirstChildOfParent, 1, {1, 9, 2, 3, 4, 5}, 0},
      {0, kLastChildOfParent, 5, {1, 2, 3, 4, 5, 9}, -1},
      {3, 77, 0, {9, 1, 2, 3, 4, 5}, -1},
      {-1, kFirstChild, 5, {1, 2, 3, 4, 5, 9}, -1},
      {42, kLastChild, 5, {1, 2, 3, 4, 5, 9}, -1},
  };
  // Traced: {3,kFirstChildOfParent,1} puts 9 first under item 3's father, 0. The unknown relation
  // 77 lands at index 0 at the top. A reference of -1, or the missing 42, appends at the top
  // whatever the relation.
  for (const auto& c : cases) {
    TreeListItems t = Sample();
    EXPECT_EQ(t.InsertItem(c.reference, 1, 9, 0, c.relation), c.position) << c.reference << "/" << c.relation;
    EXPECT_EQ(Data(t), c.data) << c.reference << "/" << c.relation;
    EXPECT_EQ(t.GetFatherItem(c.position), c.father) << c.reference << "/" << c.relation;
    EXPECT_EQ(t.GetSubItemCount(-1), 6);
  }
  TreeListItems t = Sample();
  // Three items added as last children of 0 fill indexes 4 to 6, and the first index is returned;
  // 0's next sibling moves from 4 to 7.
  EXPECT_EQ(t.InsertItem(0, 3, 7, 0, kLastChild), 4);
  EXPECT_EQ(t.GetNextSubItemCount(0), 5);
  EXPECT_EQ(t.GetNextItem(0), 7);
  EXPECT_EQ(t.GetFatherItem(7), -1);
}

TEST(TreeListItems, DeletesSubtreesAndKeepsRelations) {
  TreeListItems t = Sample();
  // Item 1 goes together with its child 2, and items 4 and 5 close up to 1 and 2.
  t.DeleteItem(1);
  EXPECT_EQ(Data(t), (std::vector<intptr_t>{1, 4, 5}));
  EXPECT_EQ(t.GetNextSubItemCount(0), 1);
  EXPECT_EQ(t.GetSubItemCount(0), 1);
  EXPECT_EQ(t.GetFatherItem(1), 0);
  EXPECT_EQ(t.GetNextItem(0), 2);
  // Item 7 does not exist, so nothing changes.
  t.DeleteItem(7);
  EXPECT_EQ(t.GetItemCount(), 3);
  t.DeleteItem(-1);
  EXPECT_EQ(t.GetItemCount(), 0);
}

TEST(TreeListItems, ElementTextKeepsEveryByte) {
  TreeListItems t = Sample();
  // The 0xFF and the runs of zeros must come back unchanged.
  std::vector<uint8_t> packed = {0xFF, 0xC9, 0x9A, 0x3B, 0, 0, 0, 0, 0, 1};
  t.SetElemText(2, 0, packed);
  t.SetElemField(2, 0, 8, 5);
  EXPECT_EQ(t.GetElemText(2, 0), packed);
  EXPECT_EQ(t.GetElemField(2, 0, 8), 5);
  t.InsertItem(0, 1, 9, 0, kFirstChild);
  EXPECT_EQ(t.GetElemText(3, 0), packed) << "elements move with their item";
  EXPECT_TRUE(t.GetElemText(-1, 0).empty());
  EXPECT_TRUE(t.GetElemText(3, 999).empty());
  t.SetElemText(3, 999, packed);
  EXPECT_EQ(t.GetElemField(99, 0, 8), 0);
}

// Fields are mask bits; the kinds' own (1 to 64) and any other number keep their values apart, and
// a field never set reads 0 (a negative field reads by magnitude).
TEST(TreeListItems, ElementFieldsKeepEveryNumber) {
  TreeListItems t = Sample();
  const struct {
    int32_t field;
    int32_t value;
  } cases[] = {{1, 0}, {2, 7}, {8, -3}, {16, 5}, {32, 1 << 30}, {64, 64}, {128, 11}, {3, 12}, {1000, -1}};
  // All fields are set on one slot before any is read, so each read shows that no other field
  // overwrote it; 3 and 1000 are not single bits, yet they keep their own values.
  for (const auto& c : cases) t.SetElemField(2, 0, c.field, c.value);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(t.GetElemField(2, 0, c.field), c.value);
  }
  EXPECT_EQ(t.GetElemField(2, 0, -16), 5) << "-16 reads as 16";
  EXPECT_EQ(t.GetElemField(2, 0, 1), 0) << "the visible flag as set";
  EXPECT_EQ(t.GetElemField(2, 0, 4), 0) << "the text field holds no number";
  EXPECT_EQ(t.GetElemField(2, 0, 256), 0) << "never set";
  EXPECT_EQ(t.GetElemField(2, 1, 2), 0) << "another slot";
}

}  // namespace
}  // namespace lumo::engine
