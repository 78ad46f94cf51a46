/*
 * Tests ItemTree, whose items are held in display order, with each item's level giving its depth.
 * Each test starts from the five-item fixture A(B C(D)) E, runs inserts and removals, and compares
 * both a printed shape and every navigation relation against what the levels imply. Find looks
 * items up by title, Shape prints the nesting from changes of level, and
 * ExpectRelationsFollowLevels recomputes parents, siblings and counts by scanning levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itemdata/item_tree.h"

namespace lumo::itemdata {
namespace {

// Items are named by their titles; the shape is written "A(B C(D)) E".
int32_t Find(const ItemTree& tree, const char* name) {
  // A null name or an absent title gives -1, which the tree methods take as no item.
  for (int32_t i = 0; name && i < tree.Count(); ++i)
    if (tree.Item(i)->title == name) return i;
  return -1;
}

std::string Shape(const ItemTree& tree) {
  std::string out;
  for (int32_t i = 0; i < tree.Count(); ++i) {
    // Going one level deeper opens a bracket. Each level dropped closes one, and a space comes
    // before an item that is not deeper than the one before it. For example, D at level 2 followed
    // by E at level 0 writes "))", then " E".
    if (i > 0 && tree.Level(i) > tree.Level(i - 1)) out += '(';
    for (int32_t close = i > 0 ? tree.Level(i - 1) - tree.Level(i) : 0; close > 0; --close) out += ')';
    if (i > 0 && tree.Level(i) <= tree.Level(i - 1)) out += ' ';
    out += tree.Item(i)->title;
  }
  // Closes the brackets still open after the last item, one for each level it sits at.
  for (int32_t close = tree.Count() > 0 ? tree.Level(tree.Count() - 1) : 0; close > 0; --close) out += ')';
  return out;
}

// Every relation the tree keeps, checked against what the levels of the display order say.
void ExpectRelationsFollowLevels(const ItemTree& tree) {
  const int32_t count = tree.Count();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t level = tree.Level(i);
    int32_t parent = -1, previous = -1, children = 0, end = i + 1;
    // Scanning back, the nearest earlier item one level up is the parent. The nearest same-level
    // item found before it is the previous sibling, and the scan stops at the parent.
    for (int32_t j = i - 1; j >= 0 && parent == -1; --j) {
      if (tree.Level(j) == level - 1) parent = j;
      if (tree.Level(j) == level && previous == -1) previous = j;
    }
    // Scanning forward, the subtree lasts until an item at the same or a lower level. Items
    // exactly one level deeper are children, and the item that ends the subtree is the next
    // sibling only if it is at the same level.
    for (; end < count && tree.Level(end) > level; ++end)
      if (tree.Level(end) == level + 1) ++children;
    const int32_t next = end < count && tree.Level(end) == level ? end : -1;
    EXPECT_EQ(tree.Parent(i), parent) << i;
    EXPECT_EQ(tree.PreviousSibling(i), previous) << i;
    EXPECT_EQ(tree.NextSibling(i), next) << i;
    EXPECT_EQ(tree.ChildCount(i), children) << i;
    EXPECT_EQ(tree.DescendantCount(i), end - i - 1) << i;
    // A first child, when there is one, always directly follows its parent.
    EXPECT_EQ(tree.FirstChild(i), children > 0 ? i + 1 : -1) << i;
  }
}

TreeItem Named(const char* name) {
  TreeItem item;
  item.title = name;
  return item;
}

// "A(B C(D)) E"
ItemTree Fixture() {
  ItemTree tree;
  tree.Insert(-1, TreePlace::kLastChild, Named("A"));
  tree.Insert(0, TreePlace::kLastChild, Named("B"));
  // Both children of A go in as its last child, so C lands at index 2 and D at index 3 under it.
  tree.Insert(0, TreePlace::kLastChild, Named("C"));
  tree.Insert(2, TreePlace::kLastChild, Named("D"));
  tree.Insert(-1, TreePlace::kLastChild, Named("E"));
  return tree;
}

enum class Op { kInsert, kRemove };
struct Step {
  Op op;
  const char* reference;  // an item's name; null or unknown: no item
  TreePlace place = TreePlace::kLastChild;
  const char* name = "X";
  // How many copies of the item one insert adds.
  int32_t count = 1;
};

struct Case {
  const char* what;
  std::vector<Step> steps;
  const char* shape;
  int32_t answer;  // the index the last step answered (inserts), -2 for removals
};

TEST(ItemTree, OperationsKeepTheShapeAndEveryRelation) {
  // Inserts answer the index of the first new item. A new last child of A lands at 4, after B, C
  // and C's child D, and three copies after B answer 2. Even kFirstChild with no reference appends
  // a root.
  const Case cases[] = {
      {"fixture", {}, "A(B C(D)) E", -2},
      {"last child after the subtree", {{Op::kInsert, "A"}}, "A(B C(D) X) E", 4},
      {"first child", {{Op::kInsert, "A", TreePlace::kFirstChild}}, "A(X B C(D)) E", 1},
      {"first child of a leaf", {{Op::kInsert, "D", TreePlace::kFirstChild}}, "A(B C(D(X))) E", 4},
      {"before", {{Op::kInsert, "C", TreePlace::kBefore}}, "A(B X C(D)) E", 2},
      {"before the first root", {{Op::kInsert, "A", TreePlace::kBefore}}, "X A(B C(D)) E", 0},
      {"after skips the subtree", {{Op::kInsert, "C", TreePlace::kAfter}}, "A(B C(D) X) E", 4},
      {"after the last root", {{Op::kInsert, "E", TreePlace::kAfter}}, "A(B C(D)) E X", 5},
      {"no reference appends a root", {{Op::kInsert, nullptr, TreePlace::kFirstChild}}, "A(B C(D)) E X", 5},
      {"several at once", {{Op::kInsert, "B", TreePlace::kAfter, "X", 3}}, "A(B X X X C(D)) E", 2},
      {"remove takes the descendants", {{Op::kRemove, "C"}}, "A(B) E", -2},
      {"remove a root with its subtree", {{Op::kRemove, "A"}}, "E", -2},
      {"remove the last item", {{Op::kRemove, "E"}}, "A(B C(D))", -2},
      {"remove no item", {{Op::kRemove, nullptr}}, "A(B C(D)) E", -2},
      {"insert after a removal",
       {{Op::kRemove, "B"}, {Op::kInsert, "D", TreePlace::kAfter, "Y"}, {Op::kInsert, "A", TreePlace::kAfter, "Z"}},
       "A(C(D Y)) Z E",
       4},
      {"a leaf becomes a parent again",
       {{Op::kRemove, "D"}, {Op::kInsert, "C", TreePlace::kLastChild, "Y"}, {Op::kInsert, "Y", TreePlace::kBefore}},
       "A(B C(X Y)) E",
       3},
  };
  // Each case starts from a fresh fixture, and the relations are rechecked after every step, not
  // only at the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemTree tree = Fixture();
    int32_t answer = -2;
    for (const Step& step : c.steps) {
      const int32_t reference = Find(tree, step.reference);
      if (step.op == Op::kInsert) {
        answer = tree.Insert(reference, step.place, Named(step.name), step.count);
      } else {
        answer = -2;
        // Removing index -1 leaves the tree unchanged, as the "remove no item" case expects.
        tree.Remove(reference);
      }
      ExpectRelationsFollowLevels(tree);
    }
    EXPECT_EQ(Shape(tree), c.shape);
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(ItemTree, NavigationAndBadIndexes) {
  const ItemTree tree = Fixture();  // A0 (B1 C2 (D3)) E4
  struct Row {
    int32_t item, parent, level, first_child, next, previous, children, descendants;
  };
  // The indexes -1 and 5 lie outside the five items, so every relation gives -1 and every count
  // gives 0.
  const Row rows[] = {
      {0, -1, 0, 1, 4, -1, 2, 3},   {1, 0, 1, -1, 2, -1, 0, 0},   {2, 0, 1, 3, -1, 1, 1, 1},
      {3, 2, 2, -1, -1, -1, 0, 0},  {4, -1, 0, -1, -1, 0, 0, 0},  {-1, -1, -1, -1, -1, -1, 0, 0},
      {5, -1, -1, -1, -1, -1, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    EXPECT_EQ(tree.Parent(r.item), r.parent);
    EXPECT_EQ(tree.Level(r.item), r.level);
    EXPECT_EQ(tree.FirstChild(r.item), r.first_child);
    EXPECT_EQ(tree.NextSibling(r.item), r.next);
    EXPECT_EQ(tree.PreviousSibling(r.item), r.previous);
    EXPECT_EQ(tree.ChildCount(r.item), r.children);
    EXPECT_EQ(tree.DescendantCount(r.item), r.descendants);
  }
  // Lookups outside 0 to Count()-1 answer nullptr, type 0 or an empty record.
  EXPECT_EQ(tree.Item(5), nullptr);
  EXPECT_EQ(tree.Item(-1), nullptr);
  EXPECT_EQ(tree.Type(5), 0);
  EXPECT_TRUE(tree.Record(-1).empty());
}

TEST(ItemTree, ItemsKeepWhatTheyCarryAndAncestorsUnfold) {
  ItemTree tree = Fixture();
  TreeItem values = Named("X");
  values.type = 30000;
  values.number = 7;
  values.height = 35;
  values.record = {1, 2, 3};
  const int32_t x = tree.Insert(Find(tree, "D"), TreePlace::kLastChild, values);
  // B sits before X, so removing it moves X down one index while its type, number and record stay
  // with it.
  tree.Remove(Find(tree, "B"));
  const int32_t moved = Find(tree, "X");
  EXPECT_EQ(moved, x - 1);
  EXPECT_EQ(tree.Type(moved), 30000);
  EXPECT_EQ(tree.Number(moved), 7);
  EXPECT_EQ(tree.Record(moved), (std::vector<uint8_t>{1, 2, 3}));

  // Only the ancestors of X, here A, C and D, get expanded; X itself and E stay collapsed.
  tree.ExpandAncestors(moved);
  for (const char* name : {"A", "C", "D"}) EXPECT_TRUE(tree.Item(Find(tree, name))->expanded) << name;
  for (const char* name : {"X", "E"}) EXPECT_FALSE(tree.Item(Find(tree, name))->expanded) << name;

  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
  // On an empty tree an out-of-range reference still inserts at index 0.
  EXPECT_EQ(tree.Insert(7, TreePlace::kBefore, Named("A")), 0);
}

}  // namespace
}  // namespace lumo::itemdata

namespace lumo::itemdata {
namespace {

TEST(ItemTree, AppendToEachGivesEveryParentALastChildInOnePass) {
  ItemTree tree = Fixture();
  // Each parent gets a last child, and the answered indexes are the final positions once all are
  // in: A0 B1 X2 C3 D4 X5 E6 X7.
  const std::vector<int32_t> added = tree.AppendToEach({Find(tree, "B"), Find(tree, "C"), Find(tree, "E")}, Named("X"));
  EXPECT_EQ(Shape(tree), "A(B(X) C(D X)) E(X)");
  EXPECT_EQ(added, (std::vector<int32_t>{2, 5, 7}));
  ExpectRelationsFollowLevels(tree);
  // An empty parent list adds nothing, so the count stays at 8.
  EXPECT_TRUE(tree.AppendToEach({}, Named("Y")).empty());
  EXPECT_EQ(tree.Count(), 8);
}

}  // namespace
}  // namespace lumo::itemdata
