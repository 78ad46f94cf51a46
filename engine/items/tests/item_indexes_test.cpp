// The selected, hot and pressed indexes of the item controls stay on their items while items
// are inserted and deleted around them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/abi/items_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"
#include "engine/items/item_kinds.h"

namespace lumo::engine {
namespace {

// Handler given to every control made here; it answers 0 to each call and keeps no state.
int32_t LUMO_ENGINE_CALL Ignore(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }

// TearDown resets the shared controls state after each test, so controls made by one test do not
// stay registered into the next.
class ItemIndexes : public ::testing::Test {
 protected:
  void TearDown() override { ResetControlsState(); }
  // Looks the kind up by name and creates a control of it with 200 and 100 among its geometry
  // values and Ignore as its callback; the returned handle is what the item functions and
  // KindState take.
  static int32_t Make(std::string_view kind) {
    return CreateEngineControl({FindEngineKindByName(kind), 0, 0, 0, 0, 200, 100, &Ignore, nullptr});
  }
};

// A positive count inserts that many entries at position and a negative count deletes that many
// from it. An index at or after an insertion point moves up: 2 with 2 inserted at 2 gives 4. An
// index inside a deleted run becomes -1: 2 with 2 deleted at 1 gives -1. An index past the run
// moves down: 5 with 3 deleted at 1 gives 2. An index of -1 stays -1.
TEST(ItemRenumbering, IndexesMoveWithTheirEntries) {
  struct Case {
    int32_t index, position, count, expected;
  };
  for (const Case& c : {Case{2, 0, 1, 3}, {2, 2, 2, 4}, {2, 3, 1, 2}, {2, 0, -1, 1}, {2, 2, -1, -1}, {2, 1, -2, -1},
                        {2, 3, -2, 2}, {5, 1, -3, 2}, {-1, 0, 3, -1}, {-1, 0, -3, -1}}) {
    EXPECT_EQ(Renumbered(c.index, {c.position, c.count}), c.expected)
        << c.index << " after " << c.count << " at " << c.position;
  }
}

// Tree (data in display order):  100, 101 (child of 100), 102, 103 (child of 102), 104.
TEST_F(ItemIndexes, TreeSelectionFollowsItsItem) {
  struct Case {
    std::string what;
    int32_t select;  // data of the item chosen first
    std::function<void(int32_t)> change;
    int32_t expected;  // data of the selected item afterwards, -1 for no selection
  };
  // Builds a change that inserts count items with data 900, placed by relation against the item at
  // index reference.
  const auto insert = [](int32_t reference, int32_t relation, int32_t count = 1) {
    return [=](int32_t tree) { InsertItem_TreeListEx(tree, reference, count, 900, 0, 0, 0, 0, 20, 0, 1, relation); };
  };
  const auto remove = [](int32_t index, int32_t count) {
    return [=](int32_t tree) { DeleteItem_TreeListEx(tree, index, count); };
  };
  // A deletion count counts items together with their subtrees. Deleting index 2 removes 102 and
  // its child 103, so a selected 103 is lost. remove(2, 2) removes 102's subtree and its sibling
  // 104. Index -1 deletes all items, and a count of 0 deletes none.
  const std::vector<Case> cases{
      {"insert before", 102, insert(2, kBeforeReference), 102},
      {"insert two at the top", 102, insert(0, kFirstChildOfParent, 2), 102},
      {"insert after", 102, insert(4, kAfterReference), 102},
      {"insert as child of an earlier item", 102, insert(0, kLastChild), 102},
      {"insert as first child of the selected", 102, insert(2, kFirstChild), 102},
      {"insert before the selected under its parent", 103, insert(2, kFirstChild), 103},
      {"delete before", 102, remove(1, 1), 102},
      {"delete an earlier subtree", 103, remove(0, 1), 103},
      {"delete the selected", 102, remove(2, 1), -1},
      {"delete after", 102, remove(4, 1), 102},
      {"delete the selected's ancestor", 103, remove(2, 1), -1},
      {"delete two siblings over the selected", 104, remove(2, 2), -1},
      {"delete everything", 102, remove(-1, 0), -1},
      {"delete nothing (count 0)", 102, remove(0, 0), 102},
  };
  for (const Case& c : cases) {
    const int32_t tree = Make("TreeListEx");
    // Roots are appended with reference -1 and relation 0, and children go in as kLastChild of
    // index 0 or 2. This gives data 100 to 104 at display indexes 0 to 4.
    InsertItem_TreeListEx(tree, -1, 1, 100, 0, 0, 0, 0, 20, 0, 1, 0);
    InsertItem_TreeListEx(tree, 0, 1, 101, 0, 0, 0, 0, 20, 0, 1, kLastChild);
    InsertItem_TreeListEx(tree, -1, 1, 102, 0, 0, 0, 0, 20, 0, 1, 0);
    InsertItem_TreeListEx(tree, 2, 1, 103, 0, 0, 0, 0, 20, 0, 1, kLastChild);
    InsertItem_TreeListEx(tree, -1, 1, 104, 0, 0, 0, 0, 20, 0, 1, 0);
    // The data of each item is 100 plus its display index, so subtracting 100 turns the chosen
    // data into its index.
    const int32_t chosen = c.select - 100;
    ASSERT_EQ(GetItemData_TreeListEx(tree, chosen), c.select);
    SetPropertyInt(tree, kPropIndexSelection, chosen);
    TreeKindState* view = KindState<TreeKindState>(tree);
    // Hover and pressed start on the selected item, so the checks below show whether all three
    // indexes move together.
    view->hover = view->pressed = chosen;
    c.change(tree);
    const int32_t selected = PropertyInt(tree, kPropIndexSelection);
    if (c.expected == -1) {
      EXPECT_EQ(selected, -1) << c.what;
    } else {
      EXPECT_EQ(GetItemData_TreeListEx(tree, selected), c.expected) << c.what;
    }
    // Hover and pressed must end equal to the selection, -1 included, when the selected item is
    // removed.
    EXPECT_EQ(view->hover, selected) << c.what;
    EXPECT_EQ(view->pressed, selected) << c.what;
    DestroyEngineControl(tree);
  }
}

// The plain lists: data 100 to 104 at indexes 0 to 4, the entry with data 102 selected.
struct ListKind {
  const char* name;
  std::function<void(int32_t, int32_t, int32_t, int32_t)> insert;  // control, index, count, data
  // Takes the control, an index and a count.
  std::function<bool(int32_t, int32_t, int32_t)> remove;           // false: the kind has no such deletion
  std::function<int32_t(int32_t, int32_t)> data;
  // Returns a reference, so the test can write the starting index straight into the kind's state
  // and read it back after the change.
  std::function<int32_t&(int32_t)> chosen;  // where the kind keeps the index the user chose
};

std::vector<ListKind> ListKinds() {
  const auto list_data = [](int32_t c, int32_t i) { return KindState<ListKindState>(c)->items.Data(i); };
  // Returns 0 for an index outside the rows, such as -1, instead of indexing the vector.
  const auto super_data = [](int32_t c, int32_t i) {
    auto& rows = KindState<SuperListState>(c)->rows;
    return i >= 0 && static_cast<size_t>(i) < rows.size() ? rows[static_cast<size_t>(i)].data : 0;
  };
  return {
      {"IcoListboxEx",
       [](int32_t c, int32_t i, int32_t n, int32_t d) { InsertItem_IcoListboxEx(c, i, n, d, 0, 0, 0); },
       [](int32_t c, int32_t i, int32_t n) { return DeleteItem_IcoListboxEx(c, i, n), true; }, list_data,
       // The selection is property 16; the view's own index stands for it here.
       [](int32_t c) -> int32_t& { return KindState<ListKindState>(c)->selection; }},
      {"ListboxEx",
       [](int32_t c, int32_t i, int32_t n, int32_t d) { InsertItem_ListboxEx(c, i, n, d, 0, 0, 0, 0); },
       [](int32_t, int32_t, int32_t) { return false; }, list_data,
       [](int32_t c) -> int32_t& { return KindState<ListKindState>(c)->selection; }},
      {"SuperListboxEx",
       [](int32_t c, int32_t i, int32_t n, int32_t d) { InsertItem_SuperListboxEx(c, i, n, d, 20); },
       [](int32_t c, int32_t i, int32_t n) { return DeleteItem_SuperListboxEx(c, i, n), true; }, super_data,
       [](int32_t c) -> int32_t& { return KindState<SuperListState>(c)->selection; }},
      {"ToolbarEx",
       [](int32_t c, int32_t i, int32_t n, int32_t d) {
         // A toolbar button is inserted one at a time, so n buttons mean n calls at the same
         // index. A count of 0 or less inserts nothing.
         for (int32_t k = 0; k < n; ++k) InsertButton_ToolbarEx(c, i, d, 0, 0, 0, 60, 0, 0, 0, 0);
       },
       [](int32_t c, int32_t i, int32_t n) { return n == 1 || i == -1 ? (DeleteButton_ToolbarEx(c, i), true) : false; },
       [](int32_t c, int32_t i) { return GetButtonData_ToolbarEx(c, i); },
       [](int32_t c) -> int32_t& { return KindState<ListKindState>(c)->pressed; }},
  };
}

// Both state types are bound to a ListViewState&, which holds the hover and scroll_to indexes
// shared by the list kinds.
ListViewState& ViewOf(int32_t control, const char* kind) {
  if (std::string_view(kind) == "SuperListboxEx") return *KindState<SuperListState>(control);
  return *KindState<ListKindState>(control);
}

TEST_F(ItemIndexes, ListIndexesFollowTheirItems) {
  struct Case {
    const char* what;
    bool insert;
    int32_t index, count, expected;  // expected: data of the chosen item afterwards, -1 for none
  };
  // Inserting at index 2 pushes the selected entry to 3 while it keeps data 102. A run that starts
  // inside the list and passes its end (3, 5 of 5 entries) deletes nothing.
  const Case cases[]{
      {"insert before", true, 0, 1, 102},        {"insert two before", true, 1, 2, 102},
      {"insert at the selected", true, 2, 1, 102}, {"insert after", true, 3, 1, 102},
      {"append", true, -1, 1, 102},              {"delete before", false, 0, 1, 102},
      {"delete the selected", false, 2, 1, -1},  {"delete a run over the selected", false, 1, 3, -1},
      {"delete after", false, 3, 1, 102},        {"delete two before", false, 0, 2, 102},
      {"delete everything", false, -1, 0, -1},   {"delete past the end (nothing)", false, 3, 5, 102},
  };
  for (const ListKind& kind : ListKinds()) {
    for (const Case& c : cases) {
      const int32_t list = Make(kind.name);
      for (int32_t d = 100; d <= 104; ++d) kind.insert(list, -1, 1, d);
      ASSERT_EQ(kind.data(list, 2), 102) << kind.name;
      // The IcoListboxEx selection is set and read through kPropIndexSelection. For the other
      // kinds, chosen is both the place that is set and the result.
      const bool by_property = std::string_view(kind.name) == "IcoListboxEx";
      if (by_property) SetPropertyInt(list, kPropIndexSelection, 2);
      kind.chosen(list) = 2;
      ListViewState& view = ViewOf(list, kind.name);
      // Hover and scroll_to start on the chosen entry and must follow it exactly as the chosen
      // index does.
      view.hover = view.scroll_to = 2;
      if (c.insert) {
        kind.insert(list, c.index, c.count, 900);
      } else if (!kind.remove(list, c.index, c.count)) {
        DestroyEngineControl(list);
        continue;
      }
      const int32_t selected = by_property ? PropertyInt(list, kPropIndexSelection) : kind.chosen(list);
      if (c.expected == -1) {
        EXPECT_EQ(selected, -1) << kind.name << ": " << c.what;
      } else {
        EXPECT_EQ(kind.data(list, selected), c.expected) << kind.name << ": " << c.what;
      }
      EXPECT_EQ(kind.chosen(list), selected) << kind.name << ": " << c.what;
      EXPECT_EQ(view.hover, selected) << kind.name << ": " << c.what;
      EXPECT_EQ(view.scroll_to, selected) << kind.name << ": " << c.what;
      DestroyEngineControl(list);
    }
  }
}

}  // namespace
}  // namespace lumo::engine
