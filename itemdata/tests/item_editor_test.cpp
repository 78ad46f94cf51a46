/*
 * Tests how ItemDataEditor sets itself up for each edit type: its format text, each item type's
 * title and height, its toolbar, and the empty tree that LoadItemData builds. Later tests cover
 * element sets and form lists, whose items show under hidden groups, and the summary button drawn
 * from the panel rows. The first test walks the SetupCases table. It initializes each case through
 * InitItemEditor, loads an empty value and checks the tree with CheckItemTree. The other tests
 * build trees through RunItemAction, then read back titles, looks, child counts and stored
 * records.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "itemdata/item_data_editor.h"
#include "itemdata/tests/item_editor_fixtures.h"
#include "itemdata/tests/item_tree_invariants.h"

namespace lumo::itemdata {
namespace {
using test::CheckItemTree;
using test::EditorFor;

// The edit types with a data kind: format text, and the shown types with their titles.
struct SetupCase {
  // Edit type 10 has its item count check skipped below, because that count depends on the cursor
  // slots of its control kind.
  int32_t edit_type;
  // The digits before the dot are DataKindCode and the rest is what SetupDataKind returns. For
  // example, edit type 21 gives 4000 followed by its name.
  const char* format;
  // Item types that must get height 35 and exactly this title. Any type missing from this map must
  // get height 0.
  std::map<int32_t, const char*> shown;
  // Types that are hidden, with height 0, yet still have a title. A type in neither map must have
  // a title that is empty or all spaces.
  std::map<int32_t, const char*> hidden_titles;
};
// The table is built once, on the first call. The kList and kLegend maps are shared by the edit
// types that show the same groups.
const std::vector<SetupCase>& SetupCases() {
  static const std::map<int32_t, const char*> kList = {{kAttributeTable, "项目元素属性表"}, {kElementAttribute, "项目元素属性"},
                                                       {kItemTable, "项目数据表"}, {kItem, "项目数据"},
                                                       {kElementData, "项目元素数据"}};
  static const std::map<int32_t, const char*> kLegend = {{kItemTable, "图例属性表"}, {kItem, "图例属性"},
                                                         {kRowTable, "图例数据表"}, {kRow, "图例横轴表"},
                                                         {kCell, "图例数据"}};
  // Of these cases, only edit types 9, 19, 8, 18, 6, 7 and 20 have hidden titles.
  static const std::vector<SetupCase> cases = {
      {21, "4000.饼形图数据", {{kItemTable, "图例数据表"}, {kItem, "图例数据"}}, {}},
      {24, "4300.烛线图数据", {{kItemTable, "图例数据表"}, {kItem, "图例属性"}}, {}},
      {22, "4100.柱状图数据", kLegend, {}},
      {23, "4200.曲线图数据", kLegend, {}},
      {26, "900.下拉列表", {{kItemTable, "项目数据表"}, {kItem, "项目数据"}}, {}},
      {15, "666666.扩展属性表", {{kItemTable, "扩展属性表"}, {kItem, "属性数据"}}, {}},
      {10, "777777.鼠标指针", {{kItemTable, "鼠标指针表"}, {kItem, "鼠标指针"}}, {}},
      {12, "888888.数值组", {{kItemTable, "数值数据表"}, {kItem, "数值数据"}}, {}},
      {5, "1000.控制按钮", {{kItemTable, "按钮数据表"}, {kItem, "按钮数据"}}, {}},
      {17, "999999.通用元素",
       {{kAttributeTable, "元素属性表"}, {kElementAttribute, "元素属性"}, {kItemTable, "元素数据表"}, {kElementData, "元素数据"}},
       {}},
      {9, "2800.列表项目", kList, {{kElementDataTable, "项目元素数据表"}}},
      {19, "3100.树形项目", kList, {{kElementDataTable, "项目元素数据表"}}},
      {8, "3300.日历框项目", kList, {{kElementDataTable, "项目元素数据表"}}},
      {18, "2900.图标列表项目", kList, {{kElementDataTable, "项目元素数据表"}}},
      {6, "1300.选择夹子夹",
       {{kAttributeTable, "子夹元素属性表"}, {kElementAttribute, "子夹元素属性"}, {kItemTable, "子夹数据表"},
        {kItem, "子夹数据"}, {kElementData, "子夹元素数据"}},
       {{kElementDataTable, "子夹元素数据表"}}},
      {7, "2700.工具条按钮",
       {{kAttributeTable, "按钮元素属性表"}, {kElementAttribute, "按钮元素属性"}, {kItemTable, "按钮数据表"},
        {kItem, "按钮数据"}, {kElementData, "按钮元素数据"}},
       {{kElementDataTable, "按钮元素数据表"}}},
      {16, "3000.超列项目",
       {{kAttributeTable, "表头元素属性表"}, {kElementAttribute, "超列表头元素属性"}, {kItemTable, "超列表头数据表"},
        {kItem, "超列表头数据"}, {kElementDataTable, "超列表头元素数据表"}, {kElementData, "超列表头元素数据"},
        {kColumnAttributeTable, "超列表项元素属性表"}, {kColumnElementAttribute, "超列表项列元素属性"},
        {kRowTable, "超列表项数据表"}, {kRow, "超列表项数据"}, {kCell, "超列表项列数据"},
        {kCellElementData, "超列表项列元素数据"}},
       {}},
      {20, "3800.高表项目",
       {{kItemTable, "高表表头数据表"}, {kItem, "高表表头数据"}, {kElementAttribute, "高表表头元素属性"},
        {kElementData, "高表表头元素数据"}, {kColumnAttributeTable, "高表表项元素属性表"},
        {kColumnElementAttribute, "高表表项列元素属性"}, {kRowTable, "高表表项数据表"}, {kRow, "高表表项数据"},
        {kCell, "高表表项列数据"}, {kCellElementData, "高表表项列元素数据"}, {kMergeTable, "单元合并表"},
        {kMerge, "单元合并数据"}},
       {{kAttributeTable, "高表表头元素属性表"}, {kElementDataTable, "高表表头元素数据表"}}},
  };
  return cases;
}

TEST(ItemEditorSetup, EveryEditTypeGetsItsFormatTitlesAndHeights) {
  for (const SetupCase& c : SetupCases()) {
    SCOPED_TRACE(c.edit_type);
    ItemDataEditor e;
    // The edit type is the third argument. The other arguments are the same for every case.
    e.InitItemEditor({1, 2}, {1, 3}, c.edit_type, {}, 1);
    EXPECT_EQ(e.formatText, c.format);
    // Calling SetupDataKind again after init must rebuild the same format text from the kind code
    // and the returned part.
    EXPECT_EQ(std::to_string(e.DataKindCode) + e.SetupDataKind(), c.format);
    // Walks the fourteen type ids from 10000 to 140000 in steps of 10000. Each must be shown,
    // hidden with a title, or blank.
    for (int32_t type = 10000; type <= 140000; type += 10000) {
      auto shown = c.shown.find(type);
      auto hidden = c.hidden_titles.find(type);
      EXPECT_EQ(e.HeightOfItemType(type), shown != c.shown.end() ? 35 : 0) << type;
      if (shown != c.shown.end()) EXPECT_EQ(e.TitleOfItemType(type), shown->second) << type;
      else if (hidden != c.hidden_titles.end()) EXPECT_EQ(e.TitleOfItemType(type), hidden->second) << type;
      else EXPECT_EQ(e.TitleOfItemType(type).find_first_not_of(' '), std::string::npos) << type;
    }
    // An id outside the table gets the fixed fallback title and no height.
    EXPECT_EQ(e.TitleOfItemType(12345), "未知数据");
    EXPECT_EQ(e.HeightOfItemType(12345), 0);
    // The toolbar: six buttons, all shown until an item is selected.
    ASSERT_EQ(e.ToolbarButtons.size(), 6u);
    // The button at index 3 carries the delete title.
    EXPECT_STREQ(e.ToolbarButtons[3].title, "删除");

    // An empty input: the four groups, no items, item 0 selected when its group is shown.
    e.LoadItemData({});
    // Even an empty value must give a tree that passes every check in CheckItemTree.
    EXPECT_EQ(CheckItemTree(e), "");
    // A cursor set shows one item per cursor slot of its control kind; element sets their holder.
    if (c.edit_type != 10) {
      // Four top-level groups. The element set (17) adds three more items, the same seven that
      // LoadElementData builds in the packing tests.
      EXPECT_EQ(e.Tree.Count(), 4 + (c.edit_type == 17 ? 3 : 0));
    }
    // Item 0, the attribute table, is selected only when its type has a height. Otherwise
    // selection falls on item 1, as in edit type 20.
    EXPECT_EQ(e.CurrentItem(), e.HeightOfItemType(kAttributeTable) > 0 ? 0 : 1);
    // Only the element set indents its titles, by five characters. That is why its data titles
    // below start with five spaces.
    EXPECT_EQ(e.TitleIndent, c.edit_type == 17 ? 5 : 0);
    EXPECT_EQ(e.TreeProperty23, c.edit_type == 17 ? 0 : 15);
    // Walks the top-level groups through NextSibling until it reaches -1.
    for (int32_t g = 0; g != -1; g = e.Tree.NextSibling(g)) EXPECT_TRUE(e.GetItemRecord(g).empty()) << g;
    // The expected count is zero only when the selected item is an item table of kind 999999; in
    // every other case it is one.
    const int32_t shown_buttons = e.CurrentItemType() == kItemTable && e.DataKindCode == 999999 ? 0 : 1;
    EXPECT_EQ(e.visibleButtons, shown_buttons);
    // Visible buttons have width -2 and hidden ones width 0. So with one button shown, only index
    // 0 has width -2.
    for (size_t b = 0; b < 6; ++b) EXPECT_EQ(e.ToolbarButtons[b].width, static_cast<int32_t>(b) < shown_buttons ? -2 : 0);
  }
}

// Element sets: the holder item and its table are hidden, yet their element data show, because a
// shown item unfolds all its ancestors; every child title is indented.
TEST(ItemEditorSetup, ElementSetsShowDataUnderHiddenItems) {
  ItemDataEditor e = EditorFor(17);
  e.LoadItemData({});
  // Adding on the attribute table creates an element attribute and makes it current, so the second
  // add on the current item gives another one.
  e.RunItemAction(0, kAdd);
  e.RunItemAction(e.CurrentItem(), kAdd);
  EXPECT_EQ(CheckItemTree(e), "");
  // Children follow their parent directly, so the holder is one index past the second group.
  const int32_t holder = e.Tree.NextSibling(0) + 1;
  ASSERT_EQ(e.ItemTypeOf(holder), kItem);
  // Height 0 hides the holder. Its look is still open and the table below it expanded, so its two
  // element data show.
  EXPECT_EQ(e.Tree.Item(holder)->height, 0);
  EXPECT_EQ(e.Tree.Item(holder)->look, kOpenLook);
  EXPECT_TRUE(e.Tree.Item(holder + 1)->expanded);
  EXPECT_EQ(e.Tree.ChildCount(holder + 1), 2);
  // The title of the second element data: five spaces of indent, then its number and its type
  // title.
  EXPECT_EQ(e.Tree.Item(holder + 3)->title, "     1.元素数据");
  // Neither the item table nor its item offer actions.
  e.SelectTreeItem(holder);
  EXPECT_EQ(e.visibleButtons, 0);
  const int32_t count = e.Tree.Count();
  // Neither this add on the holder nor the add on its group just below changes the item count.
  e.RunItemAction(holder, kAdd);
  e.SelectTreeItem(holder - 1);
  e.RunItemAction(holder - 1, kAdd);
  EXPECT_EQ(e.Tree.Count(), count);
}

TEST(ItemEditorSetup, FormListsShowElementAttributesUnderAHiddenTable) {
  ItemDataEditor e = EditorFor(20);
  e.LoadItemData({});
  // Edit type 20 hides the attribute table, so selection starts at item 1.
  EXPECT_EQ(e.CurrentItem(), 1);
  // An empty group has the leaf look.
  EXPECT_EQ(e.Tree.Item(0)->look, kLeafLook);
  // The hidden group's toolbar action still runs when the table is chosen from code.
  e.SelectTreeItem(0);
  // Called directly, the add action works on the hidden group. Once the group has a child, its
  // look turns open.
  e.RunItemAction(0, kAdd);
  EXPECT_EQ(e.Tree.ChildCount(0), 1);
  EXPECT_EQ(e.Tree.Item(0)->look, kOpenLook);
  EXPECT_EQ(CheckItemTree(e), "");
}

// The summary button drawn from the panel's rows shows what is typed there; only selection and
// commit store the rows into the item.
TEST(ItemEditorSummary, RowsDrawTheButtonWithoutBeingStored) {
  ItemDataEditor e = EditorFor(21);
  e.LoadItemData({});
  // Adding on the item table (item 1) makes the new item current and fills e.Rows with its panel
  // rows.
  e.RunItemAction(1, kAdd);
  const int32_t item = e.CurrentItem();
  ASSERT_EQ(e.ItemTypeOf(item), kItem);
  ASSERT_GE(e.Rows.size(), 2u);
  // Changes only the panel row. The item's stored record is untouched.
  e.Rows[1].value = Int32Bytes(77);
  const Bytes stored = e.GetItemRecord(item);
  // With -1, -1 the button is drawn from the panel rows. It shows 77 while the stored record stays
  // the same.
  e.RefreshItemButton(-1, -1);
  EXPECT_EQ(e.ItemSummary(item).title, EngineText(u"值:77"));
  EXPECT_EQ(e.GetItemRecord(item), stored);
  // Drawn from the item's stored record instead, the button shows that record's value, 520.
  e.RefreshItemButton(item, 0);
  EXPECT_EQ(e.ItemSummary(item).title, EngineText(u"值:520"));
  // Selecting another item first stores the rows into this item, so member 1 of its record becomes
  // 77.
  e.SelectTreeItem(1);
  EXPECT_EQ(RecordFromBytes(e.GetItemRecord(item)).GetInt(1), 77);
  EXPECT_EQ(e.ItemSummary(item).title, EngineText(u"值:77"));
}

}  // namespace
}  // namespace lumo::itemdata
