/*
 * Checks the index rules of ItemList, meaning where Insert places entries, what Delete ignores,
 * how far ForEach reaches and what the getters answer out of range. It also checks how parent
 * indexes follow renumbering. The FakeIcons fixture installs take and release hooks that count
 * holders per image value in one static map. Those counts show that each list entry and each tree
 * item takes and releases its own icon. TearDown installs empty hooks so other tests do not call
 * the fakes.
 */
#include "engine/core/item_list.h"
#include "engine/items/tree_list_items.h"

#include <gtest/gtest.h>

#include <map>

namespace lumo::engine {
namespace {

// Fake images: counts holders per image value; values below 100 are not images.
std::map<int32_t, int>& Holders() {
  static std::map<int32_t, int> holders;
  return holders;
}
class FakeIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    Holders().clear();
    ItemIconHooks hooks;
    hooks.take = [](EngineAddress source) -> int32_t {
      // Returning 0 means the entry holds no icon; an address of 7 leaves the entry's image at 0.
      if (source < 100) return 0;
      const auto image = static_cast<int32_t>(source);
      ++Holders()[image];
      return image;
    };
    hooks.release = [](int32_t image) { --Holders()[image]; };
    SetItemIconHooks(hooks);
  }
  void TearDown() override { SetItemIconHooks({}); }
};

std::vector<int32_t> Data(const ItemList& list) {
  std::vector<int32_t> d;
  for (const auto& e : list.entries()) d.push_back(e.data);
  return d;
}

ItemList Abc() {
  ItemList list;
  for (int32_t d : {1, 2, 3}) list.Insert(-1, 1, {{.data = d}});
  return list;
}

// The answer is the index of the first inserted entry. Index -1 or one past the end appends: 7
// with count 2 appends two. A negative index other than -1 inserts at the front. A count of 0 or
// less still inserts one entry.
TEST(ItemList, InsertFollowsTheCommonIndexRule) {
  struct Case {
    int32_t index, count, answer;
    std::vector<int32_t> data;
  } cases[] = {
      {-1, 1, 3, {1, 2, 3, 9}},     {3, 1, 3, {1, 2, 3, 9}},       {7, 2, 3, {1, 2, 3, 9, 9}},
      {-5, 1, 0, {9, 1, 2, 3}},     {1, 0, 1, {1, 9, 2, 3}},       {1, -3, 1, {1, 9, 2, 3}},
      {2, 2, 2, {1, 2, 9, 9, 3}},   {0, 1, 0, {9, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    ItemList list = Abc();
    EXPECT_EQ(list.Insert(c.index, c.count, {{.data = 9}}), c.answer) << c.index << "," << c.count;
    EXPECT_EQ(Data(list), c.data) << c.index << "," << c.count;
  }
  ItemList empty;
  EXPECT_EQ(empty.Insert(0, 1, {{.data = 4}}), 0);
}

// Index -1 with count 0 clears the list, and a run reaching exactly the end deletes to the end. A
// run passing the end, as with 2 and 2 on three entries, deletes nothing, and so does a negative
// index other than -1.
TEST(ItemList, DeleteDoesNothingForRangesPastTheEnd) {
  struct Case {
    int32_t index, count;
    std::vector<int32_t> data;
  } cases[] = {
      {-1, 0, {}},        {0, 3, {}},         {1, 2, {1}},     {1, 1, {1, 3}},
      {2, 2, {1, 2, 3}},  {1, 0, {1, 2, 3}},  {3, 1, {1, 2, 3}}, {-2, 1, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    ItemList list = Abc();
    list.Delete(c.index, c.count);
    EXPECT_EQ(Data(list), c.data) << c.index << "," << c.count;
  }
}

// Without the flag, only -1 reaches every entry. With it, -2 also reaches all three. Each entry
// ends with selected 1 and type 7, which sum to 8.
TEST(ItemList, SettersReachOneOrAllAndGettersAnswerZeroOutside) {
  ItemList list = Abc();
  EXPECT_EQ(list.ForEach(-1, false, [](ListEntry& e) { e.selected = 1; }), 3);
  EXPECT_EQ(list.ForEach(-2, false, [](ListEntry& e) { e.selected = 0; }), 0);
  EXPECT_EQ(list.ForEach(-2, true, [](ListEntry& e) { e.type = 7; }), 3);
  EXPECT_EQ(list.ForEach(3, true, [](ListEntry& e) { e.type = 8; }), 0);
  for (const auto& e : list.entries()) EXPECT_EQ(e.selected + e.type, 8);
  EXPECT_EQ(list.Data(3), 0);
  EXPECT_EQ(list.Data(-1), 0);
  EXPECT_EQ(list.Title(5), u"");
  EXPECT_EQ(list.At(3), nullptr);
}

// Entry 2 has parent 1. Inserting two at 0 moves both up, so the entry at 4 has parent 3. Deleting
// the parent's entry sets the parent to -1.
TEST(ItemList, ParentIndexesFollowTheRenumbering) {
  ItemList list = Abc();
  list.At(2)->parent = 1;
  list.Insert(0, 2, {});
  EXPECT_EQ(list.At(4)->parent, 3);
  list.Delete(0, 1);
  EXPECT_EQ(list.At(3)->parent, 2);
  list.Delete(2, 1);
  EXPECT_EQ(list.At(2)->parent, -1);
}

// Three entries take image 500, giving three holders. Setting entry 0 to 600 releases one. Setting
// 500 on an entry that already holds 500 leaves the count unchanged. Destroying the list at the
// end of the block releases 600.
TEST_F(FakeIcons, EveryEntryHoldsItsOwnIconUntilReplacedOrDeleted) {
  {
    ItemList list;
    list.Insert(-1, 3, {{}, /*icon=*/500});
    list.Insert(-1, 1, {{}, /*icon=*/7});  // not an image: no icon
    EXPECT_EQ(Holders()[500], 3);
    EXPECT_EQ(list.At(3)->icon.image(), 0);
    list.At(0)->icon.Set(600);
    EXPECT_EQ(Holders()[500], 2);
    list.At(1)->icon.Set(500);  // the same image again keeps one holder
    EXPECT_EQ(Holders()[500], 2);
    list.Delete(1, 1);
    EXPECT_EQ(Holders()[500], 1);
    list.At(1)->icon.Set(0);
    EXPECT_EQ(Holders()[500], 0);
  }
  EXPECT_EQ(Holders()[600], 0);
}

// Three roots and two children under the first hold five references. Deleting that root with its
// subtree releases three of them.
TEST_F(FakeIcons, TreeItemsHoldOneIconEachAcrossCopies) {
  TreeListItems tree;
  TreeItemValues values;
  values.icon = 500;
  const int32_t first = tree.InsertItem(-1, 3, values, kLastChild);
  tree.InsertItem(first, 2, values, kFirstChild);
  EXPECT_EQ(Holders()[500], 5);
  tree.DeleteItems(first, 1);  // the first root and its two children
  EXPECT_EQ(Holders()[500], 2);
  tree.DeleteItems(-1, 0);
  EXPECT_EQ(Holders()[500], 0);
}

}  // namespace
}  // namespace lumo::engine
