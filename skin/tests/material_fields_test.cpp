/*
 * Tests the per-kind tables that turn a fixed-size element record into editable material rows and
 * back. Each kind maps to an ordered list of row shapes, and each shape gives a label, a record
 * field, and whether the row uses the whole field or its low or high 16-bit half.
 * BuildMaterialRows reads values through those shapes, and CollectMaterialRows writes an edited
 * value list back into the record. NormalisePictureElement clamps a picture element's cut and
 * nine-grid fields to the picture's size.
 */
#include <gtest/gtest.h>

#include <string>

#include "skin/material_fields.h"

namespace lumo::skin {
namespace {

// Builds a zeroed record with field 0 set to the kind, then writes the listed field/value pairs
// over it; a later pair for the same field wins.
ElementRecord Record(int32_t kind, std::initializer_list<std::pair<int, int32_t>> fields = {}) {
  ElementRecord r{};
  r[0] = kind;
  for (auto [f, v] : fields) r[f] = v;
  return r;
}

std::string Labels(int32_t kind) {
  std::string out;
  for (const auto& shape : MaterialRowShapes(kind)) out += std::string(shape.label) + "|";
  return out;
}

// Writes each row's field with a suffix: L for the low half, H for the high half, and - for a row
// that stores no field. One string can then compare a kind's whole layout.
std::string Fields(int32_t kind) {
  std::string out;
  for (const auto& shape : MaterialRowShapes(kind)) {
    out += std::to_string(shape.field);
    if (shape.part == FieldPart::kLowHalf) out += "L";
    if (shape.part == FieldPart::kHighHalf) out += "H";
    if (shape.part == FieldPart::kNotStored) out += "-";
    out += " ";
  }
  return out;
}

// Kinds 1 and 77 have no rows and give empty strings. Kind 100's first row reads no field. Kinds
// 102 to 104 keep shadow width in the low half and border width in the high half of field 6.
TEST(MaterialFields, RowsOfEveryKind) {
  struct Case { int32_t kind; std::string labels; std::string fields; };
  const Case cases[] = {
      {0, "裁剪左|裁剪顶|裁剪宽|裁剪高|九宫左|九宫顶|九宫右|九宫下|阴影宽度|阴影色|阴影圆角|阴影边线宽|阴影边线色|",
       "1 2 3 4 5 6 7 8 10 11 12 13 14 "},
      {1, "", ""},
      {2, "填充模式|画刷风格|底色1|底色2|边线风格|边线粗细|边线色|背景偏移|", "2 3 4 5 6L 6H 7 8 "},
      {3, "圆角度|填充模式|画刷风格|底色1|底色2|边线风格|边线粗细|边线色|背景偏移|", "1 2 3 4 5 6L 6H 7 8 "},
      {4, "方向 |填充模式|画刷风格|底色1|底色2|边线风格|边线粗细|边线色|背景偏移|", "1 2 3 4 5 6L 6H 7 8 "},
      {5, "样式 |边线风格|边线粗细|边线色|", "1 6L 6H 7 "},
      {12, "标题栏位置|标题栏高度|标题栏色|背景色|边线色|", "2 8 4 5 7 "},
      {13, "圆角度|标题栏位置|标题栏高度|标题栏色|背景色|边线色|", "1 2 8 4 5 7 "},
      {22, "阴影宽度|阴影色|标题栏位置|标题栏高度|标题栏色|背景色|边线色|", "10 11 2 8 4 5 14 "},
      {23, "阴影宽度|阴影色|阴影圆角度|标题栏位置|标题栏高度|标题栏色|背景色|边线色|", "10 11 12 2 8 4 5 14 "},
      {100, "图形|九宫左|九宫顶|九宫右|九宫下|阴影宽度|阴影色|阴影圆角度|边线宽度|边线色|", "0- 5 6 7 8 2L 4 1 2H 3 "},
      {102, "阴影宽度|阴影色|填充模式|画刷风格|底色1|底色2|边线宽度|边线色|", "6L 8 2 3 4 5 6H 7 "},
      {103, "阴影宽度|阴影色|阴影圆角度|填充模式|画刷风格|底色1|底色2|边线宽度|边线色|", "6L 8 1 2 3 4 5 6H 7 "},
      {104, "阴影宽度|阴影色|方向 |填充模式|画刷风格|底色1|底色2|边线宽度|边线色|", "6L 8 1 2 3 4 5 6H 7 "},
      {77, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Labels(c.kind), c.labels) << c.kind;
    EXPECT_EQ(Fields(c.kind), c.fields) << c.kind;
  }
}

// Row indexes are positions in a kind's shape list, not record fields; for kind 2, rect[4] is the
// row for field 6's low half.
TEST(MaterialFields, ValueKindsKeysAndChoices) {
  const auto& picture = MaterialRowShapes(0);
  EXPECT_STREQ(picture[0].key, "cutl");
  EXPECT_STREQ(picture[9].value_kind, "颜色");
  EXPECT_STREQ(picture[12].key, "drawb");
  const auto& rect = MaterialRowShapes(2);
  EXPECT_STREQ(rect[0].value_kind, "不可编辑待选数值型");
  EXPECT_STREQ(rect[0].choices, "0.线性渐变||1.纯色||2.阴影");
  EXPECT_STREQ(rect[4].choices, "0.实线||1.划线||2.点线||3.点划线||4.双点划线");
  EXPECT_STREQ(rect[2].value_kind, "颜色");
  EXPECT_STREQ(rect[7].value_kind, "整数");
  EXPECT_STREQ(MaterialRowShapes(4)[0].choices, "0.左||1.上||2.右||3.下");
  EXPECT_STREQ(MaterialRowShapes(5)[0].choices,
               "0.横向||1.竖线||2.左斜线||3.右斜线||4.矩形||5.圆形||6.左竖线||7.顶横||8.右竖线||9.底横线");
  EXPECT_STREQ(MaterialRowShapes(100)[0].value_kind, "图标");
  // The brush style list must start with entry 0 and end with entry 53, with each entry followed
  // by the double-bar separator.
  std::string brushes = kBrushStyleChoices;
  EXPECT_EQ(brushes.rfind("53.阴影_Total||"), brushes.size() - std::string("53.阴影_Total||").size());
  EXPECT_EQ(brushes.find("0.渐变_左到右/阴影_水平线||"), 0u);
  EXPECT_EQ(MaterialKindTitle(22), "直角阴影带标题栏");
  EXPECT_EQ(MaterialKindTitle(1), "");
  EXPECT_EQ(MaterialKindTitle(100), "");
}

TEST(MaterialFields, HalvesAreSplitAndCombined) {
  // 196609 is 0x30001, so the low half 1 feeds the border-style row and the high half 3 feeds the
  // border-width row. Kind 2 has no row for field 9.
  ElementRecord rect = Record(2, {{6, 196609}, {9, 12345}});
  auto rows = BuildMaterialRows(rect);
  EXPECT_EQ(rows[4].value, 1);  // border style "1.划线"
  EXPECT_EQ(rows[5].value, 3);  // border width
  std::vector<int32_t> values;
  for (const auto& row : rows) values.push_back(row.value);
  values[4] = 4;
  values[5] = 2;
  // Writing 4 and 2 back recombines field 6 as 2 * 65536 + 4 = 131076. Field 9, which no row
  // covers, keeps 12345.
  CollectMaterialRows(values, rect);
  EXPECT_EQ(rect[6], 131076);
  EXPECT_EQ(rect[9], 12345);

  // The high half is sign-extended, so 0xFFFE reads as -2, and CombineHalves reverses that
  // exactly.
  EXPECT_EQ(HighHalf(static_cast<int32_t>(0xFFFE0003u)), -2);
  EXPECT_EQ(CombineHalves(-2, 3), static_cast<int32_t>(0xFFFE0003u));
}

TEST(MaterialFields, WriteBackRulesOfSpecialKinds) {
  // For kind 102, row 0 is field 6's low half (9) and row 6 is its high half (5). Kind 102 has no
  // row for field 1.
  ElementRecord shadow_rect = Record(102, {{1, 77}, {6, CombineHalves(5, 9)}});
  auto rows = BuildMaterialRows(shadow_rect);
  EXPECT_EQ(rows[0].value, 9);  // shadow width: low half
  EXPECT_EQ(rows[6].value, 5);  // border width: high half
  std::vector<int32_t> values(rows.size(), 0);
  values[0] = 4;
  values[6] = 6;
  // Field 1 ends at 0 after write-back rather than keeping 77.
  CollectMaterialRows(values, shadow_rect);
  EXPECT_EQ(shadow_rect[6], CombineHalves(6, 4));
  EXPECT_EQ(shadow_rect[1], 0);

  // Kind 22's last row writes field 14, so field 7 keeps 111.
  ElementRecord frame = Record(22, {{7, 111}, {14, 222}});
  values.assign(MaterialRowShapes(22).size(), 0);
  values.back() = 333;
  CollectMaterialRows(values, frame);
  EXPECT_EQ(frame[14], 333);
  EXPECT_EQ(frame[7], 111);

  // Kind 100, and kind 1 with no rows, leave the record untouched whatever values are passed, even
  // a list of the wrong length.
  ElementRecord icon = Record(100, {{5, 3}});
  CollectMaterialRows(std::vector<int32_t>(10, 9), icon);
  EXPECT_EQ(icon, Record(100, {{5, 3}}));
  ElementRecord empty = Record(1, {{4, 4}});
  CollectMaterialRows({1, 2, 3}, empty);
  EXPECT_EQ(empty, Record(1, {{4, 4}}));
}

// Changing only field 0 reads the same stored fields through another kind's rows. Building rows
// changes no stored value, so switching back restores the record exactly.
TEST(MaterialFields, KindSwitchKeepsEveryField) {
  ElementRecord e = Record(2, {{2, 1}, {5, 0x7F00FF00}, {9, 5}});
  ElementRecord original = e;
  e[0] = 12;
  auto rows = BuildMaterialRows(e);
  EXPECT_EQ(rows[0].value, 1);           // fill mode read as the title-bar side
  EXPECT_EQ(rows[3].value, 0x7F00FF00);  // second colour read as the background
  e[0] = 2;
  EXPECT_EQ(e, original);
}

TEST(MaterialFields, PictureNormalisation) {
  struct Case { ElementRecord record; int32_t w, h; PictureGeometry expected; };
  // Negative values become 0, and a zero width or height means the rest of the picture. The cut is
  // clamped inside the picture and the nine-grid margins inside the cut: on a 100-wide picture,
  // cut left 90 leaves width 10, and nine-grid left 20 drops to 10. Opposite margins are clamped
  // together, so left 15 plus right 15 in a 20-wide cut gives right 5, and top 80 in 50 rows gives
  // top 50 and bottom 0. A 0 by 0 picture gives all zeros.
  const Case cases[] = {
      {Record(0, {{1, 90}, {3, 30}, {5, 20}}), 100, 50, {90, 0, 10, 50, 10, 0, 0, 0}},
      {Record(0), 100, 50, {0, 0, 100, 50, 0, 0, 0, 0}},
      {Record(0, {{1, -5}, {2, -5}, {3, 20}, {4, 10}, {5, 15}, {7, 15}}), 100, 50, {0, 0, 20, 10, 15, 0, 5, 0}},
      {Record(0, {{5, -3}, {6, 80}, {8, 10}}), 100, 50, {0, 0, 100, 50, 0, 50, 0, 0}},
      {Record(0, {{3, 5}}), 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    PictureGeometry g = NormalisePictureElement(c.record, c.w, c.h);
    const PictureGeometry& e = c.expected;
    EXPECT_EQ(std::vector<int32_t>({g.x, g.y, g.width, g.height, g.left, g.top, g.right, g.bottom}),
              std::vector<int32_t>({e.x, e.y, e.width, e.height, e.left, e.top, e.right, e.bottom}));
  }
}

}  // namespace
}  // namespace lumo::skin
