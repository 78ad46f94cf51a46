/*
 * Checks how the item editor sets itself up by edit type: the data kind code, the title and height
 * of each item type, the type name chosen for an item, the parameter rows described for an item,
 * and the default title and icon drawn from a record. Several checks first reset the rotating
 * counters, because some default values are drawn in turn rather than fixed.
 */
#include <gtest/gtest.h>

#include "itemdata/item_data_editor.h"
#include "itemdata/tests/item_editor_fixtures.h"

namespace lumo::itemdata {
namespace {

using test::EditorFor;
using test::Ints;

// Edit types without a data kind of their own, such as 27 and 1, give kind 0.
TEST(SetupDataKind, KindsCaptionsAndSizesByEditType) {
  struct Case {
    int32_t edit_type, kind;
  } kinds[] = {{5, 1000},    {6, 1300},    {7, 2700},    {8, 3300},  {9, 2800},  {10, 777777},
               {12, 888888}, {15, 666666}, {16, 3000},   {17, 999999}, {18, 2900}, {19, 3100},
               {20, 3800},   {21, 4000},   {22, 4100},   {23, 4200}, {24, 4300}, {26, 900},
               {27, 0},      {1, 0}};
  for (const auto& c : kinds) EXPECT_EQ(EditorFor(c.edit_type).DataKindCode, c.kind) << c.edit_type;

  ItemDataEditor e = EditorFor(20);
  EXPECT_EQ(e.ItemTypeTitles[TypeSlot(kMerge)], "单元合并数据");
  EXPECT_EQ(e.ItemTypeSizes[TypeSlot(kAttributeTable)], 0);
  EXPECT_EQ(e.ItemTypeSizes[TypeSlot(kElementDataTable)], 0);
  EXPECT_EQ(e.ItemTypeSizes[TypeSlot(kColumnAttributeTable)], 35);
  e = EditorFor(9);
  EXPECT_EQ(e.ItemTypeTitles[TypeSlot(kElementDataTable)], "项目元素数据表");
  EXPECT_EQ(e.ItemTypeSizes[TypeSlot(kElementDataTable)], 0);
  EXPECT_EQ(e.ItemTypeSizes[TypeSlot(kItem)], 35);
  EXPECT_EQ(e.ItemTypeSizes[TypeSlot(kRow)], 0);
  // An item type that an edit type does not use gets a blank title of fixed width and height 0, as
  // kRow under type 9 shows.
  EXPECT_EQ(e.ItemTypeTitles[TypeSlot(kRow)], std::string(29, ' '));
  EXPECT_EQ(EditorFor(5).ItemTypeTitles[TypeSlot(kAttributeTable)], std::string(20, ' '));
}

// Menus have no data kind: a menu edit after a list edit starts from kind 0, so a loaded menu
// keeps the kind its bytes carry.
TEST(SetupDataKind, MenusAfterAListHaveKindZero) {
  // Switching EditType from a list editor to a menu must reset the kind to 0 and the menu titles
  // and heights, not keep those of type 9.
  ItemDataEditor e = EditorFor(9);
  e.EditType = 27;
  EXPECT_EQ(e.SetupDataKind(), ".未知");
  EXPECT_EQ(e.DataKindCode, 0);
  EXPECT_EQ(e.formatText, "0.未知");
  EXPECT_EQ(e.TitleOfItemType(kItemTable), "菜单数据表");
  EXPECT_EQ(e.TitleOfItemType(kItem), "菜单项目");
  EXPECT_EQ(e.HeightOfItemType(kItem), 35);
  EXPECT_EQ(e.TitleOfItemType(kAttributeTable), std::string(20, ' '));
  EXPECT_EQ(e.HeightOfItemType(kAttributeTable), 0);
  EXPECT_EQ(e.TypeNameOfItem({}, kItem, 0), "类型_菜单项目");
}

// An empty name means the item type has no named type under that edit type.
TEST(TypeNameOfItem, ByItemTypeDataKindAndEditType) {
  struct Case {
    int32_t edit_type;
    int32_t type_id;
    EngineRecord record;
    const char* name;
  } cases[] = {
      {27, kItem, {}, "类型_菜单项目"},
      {26, kItem, {}, "类型_下拉表项目"},
      {9, kItem, {}, "类型_普通列表项目数据"},
      {17, kItem, {}, ""},
      {21, kItem, {}, "类型_饼形图数据"},
      {24, kItem, {}, "类型_烛线图数据"},
      {8, kItem, {}, "类型_日历项目数据"},
      {10, kItem, {}, "类型_鼠标指针"},
      {12, kItem, {}, "类型_颜色数组"},
      {15, kItem, {}, "类型_扩展属性表"},
      {1, kItem, {}, ""},
      {17, kElementAttribute, Ints({12}), ""},
      {17, kElementAttribute, {}, "类型_元素属性_图片"},
      {16, kColumnElementAttribute, Ints({5, 1}), "类型_元素属性_组合按钮"},
      {20, kRow, {}, "类型_高表项目行数据"},
      {16, kRow, {}, "类型_超列项目行数据"},
      {22, kRow, {}, ""},
      {21, kCell, {}, ""},
      {22, kCell, {}, "类型_柱状图数据"},
      {23, kCell, {}, "类型_曲线图数据"},
      {16, kCell, {}, "类型_超列项目单元格数据"},
      {16, kMerge, {}, ""},
      {20, kMerge, {}, "类型_高表合并数据"},
      {9, kAttributeTable, {}, "类型_元素属性表"},
      {20, kColumnAttributeTable, {}, "类型_元素属性表"},
      {9, kItemTable, {}, ""},
      {9, 12345, {}, ""},
  };
  // Each case uses a fresh editor with item index 0, so only the edit type, type id and record
  // decide the name.
  for (const auto& c : cases)
    EXPECT_EQ(EditorFor(c.edit_type).TypeNameOfItem(c.record, c.type_id, 0), c.name) << c.edit_type << "/" << c.type_id;
}

// Element data follow their attribute: item data of 30000 via the top attributes, of 70000 via
// the attributes of their cell's column.
TEST(TypeNameOfItem, ElementDataFollowTheirAttribute) {
  ItemDataEditor e = EditorFor(20);
  e.LoadItemData({});
  Bytes text = PackRecord(Ints({1})), check = PackRecord(Ints({3}));
  test::Append(e, 0, kElementAttribute, 0, 35, &text);
  // The group is the node after the first top-level entry, which is where the top attribute was
  // appended.
  int32_t g = e.Tree.NextSibling(0);
  for (int32_t column = 0; column < 2; ++column) {
    int32_t item = test::Append(e, g, kItem, column, 35, nullptr);
    int32_t table = test::Append(e, item, kElementDataTable, 0, 0, nullptr);
    test::Append(e, table, kElementData, 0, 35, nullptr);
    int32_t attributes = test::Append(e, item, kColumnAttributeTable, 1, 35, nullptr);
    test::Append(e, attributes, kColumnElementAttribute, 0, 35, column == 1 ? &text : nullptr);
    test::Append(e, attributes, kColumnElementAttribute, 1, 35, column == 1 ? &check : nullptr);
  }
  int32_t r = e.Tree.NextSibling(g);
  int32_t row = test::Append(e, r, kRow, 0, 35, nullptr);
  test::Append(e, row, kCell, 0, 35, nullptr);
  int32_t cell = test::Append(e, row, kCell, 1, 35, nullptr);
  int32_t first = test::Append(e, cell, kCellElementData, 0, 35, nullptr);
  int32_t second = test::Append(e, cell, kCellElementData, 1, 35, nullptr);
  // The cell is in column 1, so its element data take that column's attributes by position: the
  // second gets the check box name and the first the text name.
  EXPECT_EQ(e.TypeNameOfItem({}, kCellElementData, second), "类型_元素数据_选择框");
  EXPECT_EQ(e.TypeNameOfItem({}, kCellElementData, first), "类型_元素数据_文本");
  // The element data under the first item follow the top attribute, which holds the text record.
  EXPECT_EQ(e.TypeNameOfItem({}, kElementData, g + 3), "类型_元素数据_文本");
  // An index with no node behind it falls back to the picture element name.
  EXPECT_EQ(e.TypeNameOfItem({}, kCellElementData, 9999), "类型_元素数据_图片");
}

TEST(DescribeTypeMembers, RowsFromDefaultsAndRecords) {
  // The reset makes the drawn colours below come out the same on every run.
  testing_hooks::ResetRotatingCounters();
  ItemDataEditor menu = EditorFor(27);
  // The rows start with three entries, and the describe call replaces them with the nine menu rows
  // rather than adding to them.
  std::vector<ParamRow> rows(3);
  menu.DescribeTypeMembers(0, kItem, {}, rows);
  ASSERT_EQ(rows.size(), 9u);
  std::vector<Bytes> values;
  for (const auto& r : rows) values.push_back(r.value);
  EXPECT_EQ(values, (std::vector<Bytes>{{}, {}, EngineText(u"菜单项目"), Int32Bytes(-16777216), Int32Bytes(-16777216),
                                        Int32Bytes(100), Int32Bytes(35), Int32Bytes(0), Int32Bytes(0)}));
  EXPECT_EQ(rows[7].choices, "0.普通菜单||1.分割线");

  // Each description of a pie item draws a colour, even when the record holds one.
  ItemDataEditor pie = EditorFor(21);
  Bytes stored = PackRecord(Ints({-1, 75}));
  for (int i = 0; i < 3; ++i) pie.DescribeTypeMembers(0, kItem, stored, rows);
  EXPECT_EQ(rows[0].value, Int32Bytes(-1));
  pie.DescribeTypeMembers(0, kItem, {}, rows);
  EXPECT_EQ(rows[0].value, Int32Bytes(-13726889));
  EXPECT_EQ(rows[1].value, Int32Bytes(520));

  ItemDataEditor candle = EditorFor(24);
  candle.DescribeTypeMembers(0, kItem, {}, rows);
  EXPECT_EQ(rows[3].value, Int32Bytes(600));

  // These edit types describe no rows, so rows sized 2 beforehand end up empty.
  for (int32_t edit_type : {8, 17, 1}) {
    rows.resize(2);
    EditorFor(edit_type).DescribeTypeMembers(0, kItem, {}, rows);
    EXPECT_TRUE(rows.empty()) << edit_type;
  }
  // Bytes that do not load give every row its default.
  rows.clear();
  // Three bytes do not load as a record, so row 4 shows its default height of 35.
  EditorFor(9).DescribeTypeMembers(0, kItem, std::vector<uint8_t>{1, 2, 3}, rows);
  EXPECT_EQ(rows[4].value, Int32Bytes(35));
}

// An element attribute whose element type is none of the choices (99) shows rows all the same,
// the number kept as the element-type row's value; a known type shows its own rows.
TEST(DescribeTypeMembers, ElementTypeOutsideTheChoicesStillShowsItsRows) {
  const struct {
    int32_t element_type;
    int32_t type_id;
    size_t rows;
  } cases[] = {{99, kElementAttribute, 7}, {-1, kElementAttribute, 7}, {10, kColumnElementAttribute, 7},
               {0, kElementAttribute, 7},  {1, kElementAttribute, 9}};
  for (const auto& c : cases) {
    std::vector<ParamRow> rows;
    EditorFor(17).DescribeTypeMembers(1, c.type_id, PackRecord(Ints({c.element_type, 3, 5, 5, 32, 32})), rows);
    ASSERT_EQ(rows.size(), c.rows) << c.element_type;
    EXPECT_EQ(rows[0].kind, "元素类型") << c.element_type;
    EXPECT_EQ(rows[0].value, Int32Bytes(c.element_type)) << c.element_type;
    EXPECT_EQ(rows[1].value, Int32Bytes(3)) << c.element_type;
  }
}

// Titles come as engine text, converted to UTF-16 here so they compare as strings.
std::u16string Title(const Bytes& b) { return EngineTextToUtf16(b); }

// Every case starts the icon as 0xEE. The expected icon shows whether DefaultItemText kept it,
// took a picture from the record, or cleared it because the record's icon member is a number.
TEST(DefaultItemText, TitlesAndIconsByType) {
  testing_hooks::ResetRotatingCounters();
  EngineRecord text_data;
  text_data.Append(4);
  text_data.SetText(2, EngineText(u"确定"));
  EngineRecord tree_item;
  tree_item.Append(4);
  tree_item.SetBin(2, Bytes{1, 2, 3});
  tree_item.SetText(3, EngineText(u"树"));
  EngineRecord button;
  button.Append(3);
  button.SetInt(1, -3);
  button.SetBin(2, Bytes{9, 9});
  EngineRecord icon_as_number;
  icon_as_number.Append(3);
  icon_as_number.SetInt(1, 0x12345678);
  icon_as_number.SetText(2, EngineText(u"L"));
  EngineRecord picture = Ints({0, 1, 5, 6, 32, 33});
  struct Case {
    const char* type;
    const EngineRecord* record;
    std::u16string title;
    Bytes icon;
  } cases[] = {
      {"类型_饼形图数据", nullptr, u"值:520", {0xEE}},
      {"类型_烛线图数据", nullptr, u"值:300,400,200,600", {0xEE}},
      {"类型_烛线图数据", nullptr, u"值:900,800,1000,300", {0xEE}},
      {"类型_柱状图属性", nullptr, u"值:-2354116", {0xEE}},
      {"类型_元素数据_文本", &text_data, u"文本元素:确定", {0xEE}},
      {"类型_树形列表项目数据", &tree_item, u"树", {1, 2, 3}},
      {"类型_控制按钮数据", &button, u"-3", {9, 9}},
      {"类型_普通列表项目数据", &icon_as_number, u"L", {}},
      {"类型_高表表头数据", nullptr, u"列尺寸:80,80,8", {0xEE}},
      {"类型_元素属性_图片", &picture, u"图片元素:1,5,6,32,33", {0xEE}},
      {"类型_元素数据_颜色", nullptr, u"颜色元素:0,-16777216", {0xEE}},
  };
  for (const auto& c : cases) {
    Bytes icon{0xEE}, title;
    int32_t known = 0;
    // Titles must be whole 16-bit units ending in a zero byte, and known is set to 1 for each type
    // listed.
    ItemDataEditor::DefaultItemText(c.record, c.type, icon, title, known);
    EXPECT_EQ(Title(title), c.title) << c.type;
    EXPECT_EQ(title.size() % 2, 0u);
    EXPECT_EQ(title.back(), 0);
    EXPECT_EQ(icon, c.icon) << c.type;
    EXPECT_EQ(known, 1);
  }
  EngineRecord pie = Ints({-2354116, 75});
  Bytes icon{7}, title = EngineText(u"old");
  int32_t known = 0;
  // The pie record's second member, 75, becomes the title in place of the old text.
  ItemDataEditor::DefaultItemText(&pie, "类型_饼形图数据", icon, title, known);
  EXPECT_EQ(Title(title), u"值:75");

  // A type with no default text sets known to 0 and leaves both title and icon as they were.
  for (const char* type : {"类型_日历项目数据", "", "类型_未知"}) {
    title = EngineText(u"old");
    ItemDataEditor::DefaultItemText(&pie, type, icon, title, known);
    EXPECT_EQ(known, 0);
    EXPECT_EQ(Title(title), u"old");
  }
  EngineRecord flag = Ints({1, 0, 1});
  // The extended attribute table type counts as known, yet it changes neither the title nor the
  // icon.
  ItemDataEditor::DefaultItemText(&flag, "类型_扩展属性表", icon, title, known);
  EXPECT_EQ(known, 1);
  EXPECT_EQ(Title(title), u"old");
  EXPECT_EQ(icon, Bytes{7});
}

}  // namespace
}  // namespace lumo::itemdata
