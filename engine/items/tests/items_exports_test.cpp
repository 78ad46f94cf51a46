// The item controls' exports, driven as the binding calls them.
#include "engine/abi/items_exports.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "common/text/text_convert.h"
#include "binding/engine_entries.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/item_kinds.h"

// Every export has exactly the entry type the binding derives from its command tables.
#define LUMO_CHECK_ENTRY_TYPE(name)                                                                       \
  static_assert(std::is_same_v<decltype(&::name), decltype(lumo::binding::sig::BindingDeclaredEntries::name)>, \
                #name);
// Expands the check once per item export, so an export whose type drifts from the binding's
// declared entry stops the build, naming that export.
LUMO_ITEMS_EXPORTS(LUMO_CHECK_ENTRY_TYPE)
#undef LUMO_CHECK_ENTRY_TYPE

namespace lumo::engine {
namespace {

struct Raised {
  int32_t code, a1, a2, a3, a4;
};
// One log is shared by every control and every test through this static, and TearDown empties it.
std::vector<Raised>& Events() {
  static std::vector<Raised> events;
  return events;
}
// Callback of every control Make creates: it logs each raised event and always answers 0.
int32_t LUMO_ENGINE_CALL Record(int32_t, int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  Events().push_back({code, a1, a2, a3, a4});
  return 0;
}

class ItemExports : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetControlsState();
    Events().clear();
  }
  static int32_t Make(std::string_view kind) {
    return CreateEngineControl({FindEngineKindByName(kind), 0, 0, 0, 0, 200, 100, &Record, nullptr});
  }
  // An engine text as the binding hands it over (the text ring holds it).
  static EngineAddress Text(std::u16string_view text) {
    // The counted block goes to the text ring, which holds it, so the test does not release it.
    std::vector<uint8_t> bytes = Utf16ToBytes(text);
    return GiveToRing(RingKind::kText, NewCountedBlock(bytes.data(), bytes.size()));
  }
  // Works like Text but for raw bytes, so a test can pass records that are not whole UTF-16 text.
  static EngineAddress Bytes(std::vector<uint8_t> bytes) {
    return GiveToRing(RingKind::kByte, NewCountedBlock(bytes.data(), bytes.size()));
  }
  static std::vector<uint8_t> BytesOf(EngineAddress block) {
    auto data = BlockData(reinterpret_cast<const void*>(block));
    return {data.begin(), data.end()};
  }
  static std::u16string TextOf(EngineAddress block) { return BytesToUtf16(BlockData(reinterpret_cast<const void*>(block))); }
};

// A, A.1, A.2, B at 0..3.
int32_t SampleTree(int32_t tree) {
  // The tree is still empty, so reference 0 names no item, yet A lands at index 0, which the call
  // returns.
  const int32_t a = InsertItem_TreeListEx(tree, 0, 1, 10, 0, 0, 0, 0, 20, 0, 1, 0);
  // Count 2 under A adds A.1 and A.2, both with data 11.
  InsertItem_TreeListEx(tree, a, 2, 11, 0, 0, 0, 0, 20, 0, 1, 0);
  InsertItem_TreeListEx(tree, -1, 1, 12, 0, 0, 0, 0, 20, 0, 1, 0);
  return a;
}

TEST_F(ItemExports, TreeNavigationAndCountsFollowTheFlatOrder) {
  const int32_t tree = Make("TreeListEx");
  EXPECT_EQ(SampleTree(tree), 0);
  // The columns are item, next sibling, previous sibling, father, all descendants and direct
  // children. Index 4 is past the end, and -1 stands for the whole tree, with 4 items and 2 of
  // them at the top level.
  struct Case {
    int32_t index, next, last, father, sub, children;
  } cases[] = {{0, 3, -1, -1, 2, 2}, {1, 2, -1, 0, 0, 0}, {2, -1, 1, 0, 0, 0},
               {3, -1, 0, -1, 0, 0}, {4, -1, -1, -1, 0, 0}, {-1, -1, -1, -1, 4, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetNextItem_TreeListEx(tree, c.index), c.next) << c.index;
    EXPECT_EQ(GetLastItem_TreeListEx(tree, c.index), c.last) << c.index;
    EXPECT_EQ(GetFatherItem_TreeListEx(tree, c.index), c.father) << c.index;
    EXPECT_EQ(GetSubItemCount_TreeListEx(tree, c.index), c.sub) << c.index;
    EXPECT_EQ(GetNextSubItemCount_TreeListEx(tree, c.index), c.children) << c.index;
  }
  EXPECT_EQ(GetItemSize_TreeListEx(tree, 1), 20);
  EXPECT_EQ(GetItemSize_TreeListEx(tree, 9), 0);
}

TEST_F(ItemExports, TreeInsertRelationsAndSubtreeDeletion) {
  struct Case {
    int32_t reference, relation, answer;
    std::vector<int32_t> data;  // in display order
    std::vector<int32_t> fathers;
  } cases[] = {
      {0, 3, 1, {10, 99, 11, 11, 12}, {-1, 0, 0, 0, -1}},
      {0, 0, 3, {10, 11, 11, 99, 12}, {-1, 0, 0, 0, -1}},
      {1, 1, 2, {10, 11, 99, 11, 12}, {-1, 0, 0, 0, -1}},
      {1, 2, 3, {10, 11, 11, 99, 12}, {-1, 0, 0, 0, -1}},
      {3, 2, 4, {10, 11, 11, 12, 99}, {-1, 0, 0, -1, -1}},
      {2, -1, 2, {10, 11, 99, 11, 12}, {-1, 0, 0, 0, -1}},
      {2, -2, 1, {10, 99, 11, 11, 12}, {-1, 0, 0, 0, -1}},
      {3, -2, 0, {99, 10, 11, 11, 12}, {-1, -1, 1, 1, -1}},
      {1, 7, 0, {99, 10, 11, 11, 12}, {-1, -1, 1, 1, -1}},
  };
  // Traced: {0,3,1} makes 99 A's first child. {1,1,2} puts it right after item 1 under A, pushing
  // the second 11 to 3. {3,-2,0} puts it first at the top, so the fathers of A's children shift to
  // 1.
  for (const auto& c : cases) {
    const int32_t tree = Make("TreeListEx");
    SampleTree(tree);
    // Count 0 still inserts one item, as each case's data shows.
    EXPECT_EQ(InsertItem_TreeListEx(tree, c.reference, 0, 99, 0, 0, 0, 0, 0, 0, 0, c.relation), c.answer)
        << c.reference << "/" << c.relation;
    std::vector<int32_t> data, fathers;
    for (int32_t i = 0; i < GetItemCount_TreeListEx(tree); ++i) {
      data.push_back(GetItemData_TreeListEx(tree, i));
      fathers.push_back(GetFatherItem_TreeListEx(tree, i));
    }
    EXPECT_EQ(data, c.data) << c.reference << "/" << c.relation;
    EXPECT_EQ(fathers, c.fathers) << c.reference << "/" << c.relation;
  }

  // Each row gives a start, a count and how many of the four items are left. {0,1,1} removes A
  // with both children, {-1,0,0} empties the tree, {1,0,4} removes nothing, and {0,2,0} removes
  // A's subtree and B.
  struct Deletion {
    int32_t index, count, left;
  } deletions[] = {{0, 1, 1}, {-1, 0, 0}, {1, 2, 2}, {2, 2, 3}, {1, 0, 4}, {3, 2, 4}, {0, 2, 0}};
  for (const auto& d : deletions) {
    const int32_t tree = Make("TreeListEx");
    SampleTree(tree);
    DeleteItem_TreeListEx(tree, d.index, d.count);
    EXPECT_EQ(GetItemCount_TreeListEx(tree), d.left) << d.index << "," << d.count;
  }
}

TEST_F(ItemExports, TreeSettersReachAllItemsForNegativeIndexes) {
  const int32_t tree = Make("TreeListEx");
  SampleTree(tree);
  SetItemFold_TreeListEx(tree, 0, 0);
  // Any negative index reaches every item, as -3 here and -1 on the next line show.
  SetItemData_TreeListEx(tree, -3, 5);
  SetItemType_TreeListEx(tree, -1, 7);
  TreeKindState* state = KindState<TreeKindState>(tree);
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(GetItemData_TreeListEx(tree, i), 5);
    EXPECT_EQ(state->items.Item(i)->type, 7);
  }
  EXPECT_FALSE(state->items.Shown(1));
  GuaranteeVisible_TreeListEx(tree, 50, 0);  // clamped to the last item
  EXPECT_EQ(state->scroll_to, 3);
  // Item 2 is hidden under the folded A, and asking for it shows it.
  GuaranteeVisible_TreeListEx(tree, 2, 0);
  EXPECT_TRUE(state->items.Shown(2));
  SetItemTitle_TreeListEx(tree, 1, Text(u"甲"));
  SetItemTitle_TreeListEx(tree, 2, Text(u"x"));
  SetItemTitle_TreeListEx(tree, 2, Bytes({'x', 0, 0}));  // 3 bytes: stored as none
  EXPECT_EQ(state->items.Item(1)->title, u"甲");
  // The odd-length block replaced the earlier x, so the title reads empty.
  EXPECT_EQ(state->items.Item(2)->title, u"");
}

TEST_F(ItemExports, ToolbarButtons) {
  const int32_t bar = Make("ToolbarEx");
  // Index -1 appends, and the third argument is the data that GetButtonData reads back.
  InsertButton_ToolbarEx(bar, -1, 100, 0, Text(u"新建"), 0, -2, 0, 1, 0, 0);
  InsertButton_ToolbarEx(bar, -1, 101, 0, Text(u"打开"), 0, -2, 0, 1, 0, 1);
  InsertButton_ToolbarEx(bar, -7, 99, 0, 0, 0, -2, 0, 1, 0, 1);  // negative index: at 0
  EXPECT_EQ(GetButtonCount_ToolbarEx(bar), 3);
  // Button 99 took index 0, so 新建 and 打开 moved to 1 and 2; index 3 is past the end and reads 0.
  EXPECT_EQ(GetButtonData_ToolbarEx(bar, 0), 99);
  EXPECT_EQ(GetButtonData_ToolbarEx(bar, 3), 0);
  EXPECT_EQ(TextOf(GetButtonTitle_ToolbarEx(bar, 1)), u"新建");
  EXPECT_EQ(GetButtonTitle_ToolbarEx(bar, 0), 0);  // untitled
  EXPECT_EQ(GetButtonTitle_ToolbarEx(bar, 5), 0);
  SetButtonTitle_ToolbarEx(bar, 2, 0);
  EXPECT_EQ(GetButtonTitle_ToolbarEx(bar, 2), 0);

  // Button 0 was inserted with 1 as its last argument, so it starts selected.
  EXPECT_EQ(GetButtonSelected_ToolbarEx(bar, 0), 1);
  SetButtonSelected_ToolbarEx(bar, -1, 0);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(GetButtonSelected_ToolbarEx(bar, i), 0);
  // Any nonzero value selects, so 5 reads back as 1.
  SetButtonSelected_ToolbarEx(bar, 1, 5);
  EXPECT_EQ(GetButtonSelected_ToolbarEx(bar, 1), 1);

  SetButtonSize_ToolbarEx(bar, -2, 0);
  for (const auto& e : KindState<ListKindState>(bar)->items.entries()) EXPECT_EQ(e.width, 0);
  // Removing 新建 at 1 brings 打开, with data 101, down to 1, and -1 then removes every button.
  DeleteButton_ToolbarEx(bar, 1);
  EXPECT_EQ(GetButtonData_ToolbarEx(bar, 1), 101);
  DeleteButton_ToolbarEx(bar, -1);
  EXPECT_EQ(GetButtonCount_ToolbarEx(bar), 0);
}

TEST_F(ItemExports, OtherHandlesAnswerNothing) {
  const int32_t button = Make("ButtonEx");
  const int32_t tree = Make("TreeListEx");
  // 0, an unknown handle and a control of another kind all get neutral answers: 0 for indexes,
  // counts and data, and -1 for a father or an element insert.
  for (int32_t handle : {0, 12345, button}) {
    EXPECT_EQ(InsertItem_TreeListEx(handle, -1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(GetItemCount_TreeListEx(handle), 0);
    EXPECT_EQ(GetFatherItem_TreeListEx(handle, 0), -1);
    InsertButton_ToolbarEx(handle, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(GetButtonCount_ToolbarEx(handle), 0);
    EXPECT_EQ(InsertItem_IcoListboxEx(handle, -1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(ControlInsertElem(handle, 0, -1, -1, 1), -1);
    EXPECT_EQ(ControlGetElemData_Text(handle, 0, -1, -1, 0, 8), 0);
  }
  // The kind must match the export: a tree handle asked as a toolbar or an icon list answers 0.
  EXPECT_EQ(GetButtonCount_ToolbarEx(tree), 0);
  EXPECT_EQ(GetItemCount_IcoListboxEx(tree), 0);
}

TEST_F(ItemExports, PlainListsKeepTheCommonIndexRule) {
  const int32_t icons = Make("IcoListboxEx");
  EXPECT_EQ(InsertItem_IcoListboxEx(icons, -1, 3, 1, 0, Text(u"图"), 0), 0);
  // Index 9 is past the end, so the item is appended at 3; count 0 still adds one, making four
  // items.
  EXPECT_EQ(InsertItem_IcoListboxEx(icons, 9, 0, 2, 0, 0, 0), 3);
  // A negative index reaches every item, so the last one reads 4.
  SetItemData_IcoListboxEx(icons, -5, 4);
  EXPECT_EQ(GetItemData_IcoListboxEx(icons, 3), 4);
  DeleteItem_IcoListboxEx(icons, 2, 3);  // past the end: nothing
  EXPECT_EQ(GetItemCount_IcoListboxEx(icons), 4);
  DeleteItem_IcoListboxEx(icons, 1, 2);
  EXPECT_EQ(GetItemCount_IcoListboxEx(icons), 2);

  const int32_t list = Make("ListboxEx");
  EXPECT_EQ(InsertItem_ListboxEx(list, -1, 50, 0, 0, Text(u"项"), 0, 0), 0);
  EXPECT_EQ(GetItemCount_ListboxEx(list), 50);
}

TEST_F(ItemExports, SuperListCellsFollowRowsAndColumns) {
  const int32_t list = Make("SuperListboxEx");
  InsertColumn_SuperListboxEx(list, -1, 1, 0, Text(u"名称"), 0, 140, 140, 140, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(InsertItem_SuperListboxEx(list, -1, 3, 0, 24), 0);
  // A column added after the rows gives each row a second cell, as the size check on row 2 shows;
  // its width reads 60 even though the next two arguments are -60.
  InsertColumn_SuperListboxEx(list, -1, 1, 0, Text(u"值"), 0, 60, -60, -60, 0, 0, 0, 0, 0, 0, 0, 0);
  SetItemTitle_SuperListboxEx(list, 1, 1, Text(u"七"));
  // Passing -1 for both row and column colours every cell.
  SetItemFontColor_SuperListboxEx(list, -1, -1, 0x7F112233);
  SuperListState* state = KindState<SuperListState>(list);
  ASSERT_EQ(state->rows[2].cells.size(), 2u);
  EXPECT_EQ(state->Cell(1, 1)->title, u"七");
  EXPECT_EQ(state->Cell(2, 0)->font_colour, 0x7F112233);
  EXPECT_EQ(state->columns[1].width, 60);
  DeleteItem_SuperListboxEx(list, -1, -1);
  EXPECT_EQ(GetItemCount_SuperListboxEx(list), 0);
}

TEST_F(ItemExports, TableMergesTakeTwoCorners) {
  const int32_t table = Make("AdvancedFormEx");
  for (int c = 0; c < 12; ++c)
    InsertColumn_AdvancedFormEx(table, -1, 1, 70, 50, 400, 0, 20, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Each row insert returns its own index, 0 to 49 in turn.
  for (int r = 0; r < 50; ++r) EXPECT_EQ(InsertItem_AdvancedFormEx(table, -1, 1, 0, 35, 20, 55, 0, 0, 0), r);
  SetItemTitle_AdvancedFormEx(table, 3, 1, 0, 0, Text(u"行3列1"));
  MergeCell_AdvancedFormEx(table, 3, 0, 5, 0);
  MergeCell_AdvancedFormEx(table, 3, 3, 6, 4);
  // The corners are given right to left, and the merge is stored from column 2, its smaller
  // column.
  MergeCell_AdvancedFormEx(table, 7, 4, 7, 2);
  MergeCell_AdvancedFormEx(table, 49, 2, 49, 99);  // clamped to the last column
  MergeCell_AdvancedFormEx(table, 60, 0, 61, 1);   // outside: nothing
  TableState* state = KindState<TableState>(table);
  ASSERT_EQ(state->merges.size(), 4u);
  // Each case names a cell and the first row and column of the merge covering it, or -1 for none.
  // (7,3) is inside (7,2)-(7,4), (49,11) is inside the clamped merge, and (7,5) is past that
  // merge's last column.
  struct Case {
    int32_t row, column, first_row, first_column;
  } cases[] = {{4, 0, 3, 0}, {6, 4, 3, 3}, {7, 3, 7, 2}, {49, 11, 49, 2}, {2, 0, -1, -1}, {7, 5, -1, -1}};
  for (const auto& c : cases) {
    const CellMerge* m = state->MergeAt(c.row, c.column);
    EXPECT_EQ(m ? m->row : -1, c.first_row) << c.row << "," << c.column;
    EXPECT_EQ(m ? m->column : -1, c.first_column) << c.row << "," << c.column;
  }
  MergeCell_AdvancedFormEx(table, 5, 3, 5, 5);  // overlaps (3,3)-(6,4): replaces it
  // The count staying at 4 shows that the old merge was dropped and the new one added.
  EXPECT_EQ(state->merges.size(), 4u);
  EXPECT_EQ(state->MergeAt(3, 3), nullptr);
  // Cell text set before the merges is left as it was.
  EXPECT_EQ(state->rows[3].cells[1], u"行3列1");
}

TEST_F(ItemExports, ElementTextBytesAreKeptExactly) {
  const int32_t tree = Make("TreeListEx");
  SampleTree(tree);
  // With item -1 the slots go to the items, so item 2 has slots 0 and 1 to fill below; the call
  // answers 0.
  EXPECT_EQ(ControlInsertElem(tree, 1, -1, -1, 2), 0);
  EXPECT_EQ(ControlInsertElem(tree, 1, 9, -1, 1), -1);  // no item 9
  const std::vector<uint8_t> record = {1, 0, 0, 0, 0, 7, 0};
  // Field 4 takes the byte block, which holds zeros inside and at its end; field 8 on the next
  // line takes 42 beside it.
  ControlSetElemData_Text(tree, 1, 2, -1, 1, 4, 0, 0, Bytes(record), 0);
  ControlSetElemData_Text(tree, 1, 2, -1, 1, 8, 0, 0, 0, 42);
  EXPECT_EQ(BytesOf(ControlGetElemData_Text(tree, 1, 2, -1, 1, 4)), record);
  // A negative field reads by its magnitude.
  EXPECT_EQ(BytesOf(ControlGetElemData_Text(tree, 1, 2, -1, 1, -4)), record);
  EXPECT_EQ(ControlGetElemData_Text(tree, 1, 2, -1, 1, 8), 42);
  EXPECT_EQ(ControlGetElemData_Text(tree, 1, 2, -1, 1, 1), 1);  // new data start visible
  EXPECT_EQ(ControlGetElemData_Text(tree, 1, 2, -1, 0, 8), 0);  // slot without data
  EXPECT_EQ(ControlGetElemData_Text(tree, 1, 1, -1, 1, 4), 0);  // item without data
  // Each set raises the refresh message through Record, and the last one carries 1 in a1 and a3.
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().back().code, kMessageRefreshElement);
  EXPECT_EQ(Events().back().a1, 1);
  EXPECT_EQ(Events().back().a3, 1);

  // Inserting a slot in front moves the data along.
  EXPECT_EQ(ControlInsertElem(tree, 1, -1, 0, 1), 0);
  // The new slot at 0 pushed slot 1, with its 42, to slot 2.
  EXPECT_EQ(ControlGetElemData_Text(tree, 1, 2, -1, 2, 8), 42);

  // Mask 0 sets every field; the int field of a colour is never answered as a block.
  ControlSetElemData_Colour(tree, 1, 0, -1, 3, 0, 1, 0, -1, 0x7FFF0000);
  EXPECT_EQ(ControlGetElemData_Text(tree, 1, 0, -1, 3, 8), 0x7FFF0000);
  EXPECT_EQ(ControlGetElemData_Text(tree, 1, 0, -1, 3, 4), 0);
}

TEST_F(ItemExports, EditTextAndSuperListCells) {
  const int32_t list = Make("SuperListboxEx");
  InsertColumn_SuperListboxEx(list, -1, 2, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  InsertItem_SuperListboxEx(list, -1, 2, 0, 24);
  // There are two columns and two rows: elements go into row 1, while row 5 does not exist and
  // answers -1.
  EXPECT_EQ(ControlInsertElem(list, 2, 1, -1, 1), 0);
  EXPECT_EQ(ControlInsertElem(list, 2, 5, -1, 1), -1);
  ControlSetElemData_EditText(list, 2, 1, 1, 0, 4, 0, 0, Text(u"12"), 0);
  EXPECT_EQ(TextOf(ControlGetElemData_EditText(list, 2, 1, 1, 0, 4)), u"12");
  // Field 16 reads 0 until input starts.
  EXPECT_EQ(ControlGetElemData_EditText(list, 2, 1, 1, 0, 16), 0);
  ControlSetElemData_EditText(list, 2, 1, 1, 0, 16, 0, 0, 0, 0);  // starts input, keeps the text
  EXPECT_EQ(ControlGetElemData_EditText(list, 2, 1, 1, 0, 16), 1);
  EXPECT_EQ(TextOf(ControlGetElemData_EditText(list, 2, 1, 1, 0, 4)), u"12");
  // Row 0 never got element slots, so its text reads 0.
  EXPECT_EQ(ControlGetElemData_EditText(list, 2, 0, 1, 0, 4), 0);
  EXPECT_EQ(ControlGetElemData_EditText(list, 2, 2, 1, 0, 4), 0);  // no row 2
}

}  // namespace
}  // namespace lumo::engine
