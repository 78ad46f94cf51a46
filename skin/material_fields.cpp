/*
 * For each material kind, describes the editor's property rows: label, key, value kind, choice
 * text, and which record field (or which half of it) each row shows. A table built once maps kinds
 * to row lists, and some lists are assembled from shared pieces. BuildMaterialRows reads the
 * values of a record's rows in table order. CollectMaterialRows writes edited values back in that
 * same order. NormalisePictureElement passes fields 1 to 8 of a picture element, with the
 * picture's size, to ClampPictureSlices.
 */
#include "skin/material_fields.h"

#include <algorithm>
#include <map>

#include "common/slices/picture_slices.h"

namespace lumo::skin {

// A choice list is one string whose entries are split by "||", and each entry starts with a number
// and a dot.
const char* const kFillModeChoices = "0.线性渐变||1.纯色||2.阴影";
const char* const kBrushStyleChoices =
    "0.渐变_左到右/阴影_水平线||1.渐变_上到下/阴影_垂直线||2.渐变_左上到右下/阴影_左斜线||3.渐变_右上到左下/阴影_右斜线||"
    "4.阴影_十字线||5.阴影_交叉斜线||6.阴影_百分05阴影||7.阴影_百分10阴影||8.阴影_百分20阴影||9.阴影_百分25阴影||"
    "10.阴影_百分30阴影||11.阴影_百分40阴影||12.阴影_百分50阴影||13.阴影_百分60阴影||14.阴影_百分70阴影||"
    "15.阴影_百分75阴影||16.阴影_百分80阴影||17.阴影_百分90阴影||18.阴影_细向下对角线||19.阴影_细向上对角线||"
    "20.阴影_粗向下对角线||21.阴影_粗向上对角线||22.阴影_宽向下对角线||23.阴影_宽向上对角线||24.阴影_细垂直线||"
    "25.阴影_细水平线||26.阴影_密垂直线||27.阴影_密水平线||28.阴影_粗垂直线||29.阴影_粗水平线||30.阴影_右斜虚线||"
    "31.阴影_左斜虚线||32.阴影_水平虚线||33.阴影_垂直虚线||34.阴影_小五彩纸屑||35.阴影_大五彩纸屑||36.阴影_曲线||"
    "37.阴影_波浪线||38.阴影_对角砖块||39.阴影_水平砖块||40.阴影_编织||41.阴影_花格子||42.阴影_草皮||"
    "43.阴影_十字点线||44.阴影_交叉点线||45.阴影_瓦片||46.阴影_网格||47.阴影_球形||48.阴影_小网格||49.阴影_小棋盘||"
    "50.阴影_大棋盘||51.阴影_边线金刚石||52.阴影_金刚石||53.阴影_Total||";
const char* const kBorderStyleChoices = "0.实线||1.划线||2.点线||3.点划线||4.双点划线";
const char* const kDirectionChoices = "0.左||1.上||2.右||3.下";
const char* const kLineStyleChoices =
    "0.横向||1.竖线||2.左斜线||3.右斜线||4.矩形||5.圆形||6.左竖线||7.顶横||8.右竖线||9.底横线";

// These value-kind texts fill the third member of each row shape made below.
const char* const kValueKindInteger = "整数";
const char* const kValueKindColour = "颜色";
const char* const kValueKindChoice = "不可编辑待选数值型";
const char* const kValueKindIcon = "图标";

namespace {

using Rows = std::vector<MaterialRowShape>;

// The shape is built in member order: label, key, value kind, choices, field, part. Rows without a
// key keep an empty one.
MaterialRowShape Int(const char* label, int field, FieldPart part = FieldPart::kWhole, const char* key = "") {
  return {label, key, kValueKindInteger, "", field, part};
}
MaterialRowShape Colour(const char* label, int field, const char* key = "") {
  return {label, key, kValueKindColour, "", field, FieldPart::kWhole};
}
MaterialRowShape Choice(const char* label, const char* choices, int field, FieldPart part = FieldPart::kWhole) {
  return {label, "", kValueKindChoice, choices, field, part};
}

Rows Join(std::initializer_list<Rows> parts) {
  Rows out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Rows are numbered from 1 and both ends are included, with no range check. For example,
// Slice(title_frame, 1, 4) keeps its first four rows and drops the border-colour row on field 7.
Rows Slice(const Rows& rows, size_t first_row, size_t last_row) {  // 1-based, inclusive
  return Rows(rows.begin() + (first_row - 1), rows.begin() + last_row);
}

std::map<int32_t, Rows> MakeRowTable() {
  // Crop is on fields 1 to 4, nine-slice on 5 to 8 and shadow on 10 to 14; field 9 has no row.
  // Keys repeat across rows, so a key does not single out one row.
  const Rows picture = {
      Int("裁剪左", 1, FieldPart::kWhole, "cutl"),  Int("裁剪顶", 2, FieldPart::kWhole, "cutt"),
      Int("裁剪宽", 3, FieldPart::kWhole, "cutw"),  Int("裁剪高", 4, FieldPart::kWhole, "cuth"),
      Int("九宫左", 5, FieldPart::kWhole, "drawx"), Int("九宫顶", 6, FieldPart::kWhole, "drawy"),
      Int("九宫右", 7, FieldPart::kWhole, "drawr"), Int("九宫下", 8, FieldPart::kWhole, "drawb"),
      Int("阴影宽度", 10, FieldPart::kWhole, "drawx"), Colour("阴影色", 11, "drawy"),
      Int("阴影圆角", 12, FieldPart::kWhole, "drawr"), Int("阴影边线宽", 13, FieldPart::kWhole, "drawb"),
      Colour("阴影边线色", 14, "drawb"),
  };
  const Rows rectangle = {
      Choice("填充模式", kFillModeChoices, 2),
      Choice("画刷风格", kBrushStyleChoices, 3),
      Colour("底色1", 4),
      Colour("底色2", 5),
      Choice("边线风格", kBorderStyleChoices, 6, FieldPart::kLowHalf),
      Int("边线粗细", 6, FieldPart::kHighHalf),
      Colour("边线色", 7),
      Int("背景偏移", 8),
  };
  const Rows line = {
      Choice("样式 ", kLineStyleChoices, 1),
      Choice("边线风格", kBorderStyleChoices, 6, FieldPart::kLowHalf),
      Int("边线粗细", 6, FieldPart::kHighHalf),
      Colour("边线色", 7),
  };
  const Rows title_frame = {
      Choice("标题栏位置", kDirectionChoices, 2),
      Int("标题栏高度", 8),
      Colour("标题栏色", 4),
      Colour("背景色", 5),
      Colour("边线色", 7),
  };
  // The graphic row is not stored, and field 2 is split between shadow width (low half) and border
  // width (high half).
  const Rows icon = {
      {"图形", "", kValueKindIcon, "", 0, FieldPart::kNotStored},
      Int("九宫左", 5, FieldPart::kWhole, "drawx"),
      Int("九宫顶", 6, FieldPart::kWhole, "drawy"),
      Int("九宫右", 7, FieldPart::kWhole, "drawr"),
      Int("九宫下", 8, FieldPart::kWhole, "drawb"),
      Int("阴影宽度", 2, FieldPart::kLowHalf),
      Colour("阴影色", 4),
      Int("阴影圆角度", 1),
      Int("边线宽度", 2, FieldPart::kHighHalf),
      Colour("边线色", 3),
  };
  // Field 6 is split here between shadow width and border width, and field 1 has no row.
  const Rows shadow_rectangle = {
      Int("阴影宽度", 6, FieldPart::kLowHalf),
      Colour("阴影色", 8),
      Choice("填充模式", kFillModeChoices, 2),
      Choice("画刷风格", kBrushStyleChoices, 3),
      Colour("底色1", 4),
      Colour("底色2", 5),
      Int("边线宽度", 6, FieldPart::kHighHalf),
      Colour("边线色", 7),
  };
  const Rows radius = {Int("圆角度", 1)};
  const Rows direction = {Choice("方向 ", kDirectionChoices, 1)};
  const Rows shadow = {Int("阴影宽度", 10), Colour("阴影色", 11)};

  // Kinds missing from the map, such as kMaterialEmpty, get no rows.
  std::map<int32_t, Rows> table;
  table[kMaterialPicture] = picture;
  table[kMaterialRectangle] = rectangle;
  // A radius row on field 1 comes before the eight rectangle rows, giving nine rows.
  table[kMaterialRoundedRectangle] = Join({radius, rectangle});
  table[kMaterialTriangle] = Join({direction, rectangle});
  table[kMaterialLine] = line;
  table[kMaterialTitleFrame] = title_frame;
  table[kMaterialRoundedTitleFrame] = Join({radius, title_frame});
  // Shadow rows on fields 10 and 11 come first, then the first four title-frame rows, and the
  // border colour is read from field 14 instead of field 7.
  table[kMaterialShadowTitleFrame] = Join({shadow, Slice(title_frame, 1, 4), {Colour("边线色", 14)}});
  table[kMaterialShadowRoundedTitleFrame] =
      Join({shadow, {Int("阴影圆角度", 12)}, Slice(title_frame, 1, 4), {Colour("边线色", 14)}});
  table[kMaterialIconGraphic] = icon;
  table[kMaterialShadowRectangle] = shadow_rectangle;
  table[kMaterialShadowRoundedRectangle] =
      Join({Slice(shadow_rectangle, 1, 2), {Int("阴影圆角度", 1)}, Slice(shadow_rectangle, 3, 8)});
  table[kMaterialShadowTriangle] = Join({Slice(shadow_rectangle, 1, 2), direction, Slice(shadow_rectangle, 3, 8)});
  return table;
}

const std::map<int32_t, Rows>& RowTable() {
  // The table is built once, on the first call; C++ makes that initialisation thread-safe.
  static const std::map<int32_t, Rows> table = MakeRowTable();
  return table;
}

}  // namespace

const std::vector<MaterialRowShape>& MaterialRowShapes(int32_t material_kind) {
  // Unknown kinds get a static empty list, so the returned reference stays valid.
  static const Rows none;
  auto found = RowTable().find(material_kind);
  return found == RowTable().end() ? none : found->second;
}

// Kinds without a title here, such as kMaterialEmpty and kMaterialIconGraphic, get an empty view.
std::string_view MaterialKindTitle(int32_t material_kind) {
  switch (material_kind) {
    case kMaterialPicture: return "图片";
    case kMaterialRectangle: return "矩形";
    case kMaterialRoundedRectangle: return "圆角矩形";
    case kMaterialTriangle: return "三角形";
    case kMaterialLine: return "直线";
    case kMaterialTitleFrame: return "直角带标题栏";
    case kMaterialRoundedTitleFrame: return "圆角带标题栏";
    case kMaterialShadowTitleFrame: return "直角阴影带标题栏";
    case kMaterialShadowRoundedTitleFrame: return "圆角阴影带标题栏";
    case kMaterialShadowRectangle: return "阴影矩形";
    case kMaterialShadowRoundedRectangle: return "阴影圆角矩形";
    case kMaterialShadowTriangle: return "阴影三角形";
    default: return {};
  }
}

std::vector<MaterialRow> BuildMaterialRows(const ElementRecord& record) {
  std::vector<MaterialRow> rows;
  // Each row points at its shape inside the static table, so the pointer stays valid for the whole
  // run. Every field the table uses lies between 0 and 14.
  for (const auto& shape : MaterialRowShapes(record[0])) {
    int32_t value = 0;
    switch (shape.part) {
      case FieldPart::kWhole: value = record[shape.field]; break;
      case FieldPart::kLowHalf: value = LowHalf(record[shape.field]); break;
      case FieldPart::kHighHalf: value = HighHalf(record[shape.field]); break;
      // Rows that are not stored read as 0.
      case FieldPart::kNotStored: break;
    }
    rows.push_back({&shape, value});
  }
  return rows;
}

// Values must come in the order BuildMaterialRows produced. With fewer values than rows the record
// is left unchanged, and extra values are ignored.
void CollectMaterialRows(const std::vector<int32_t>& values, ElementRecord& record) {
  const int32_t kind = record[0];
  // Icon graphics keep their fields: where their edits belong is not settled.
  if (kind == kMaterialIconGraphic) return;
  const auto& shapes = MaterialRowShapes(kind);
  if (shapes.empty() || values.size() < shapes.size()) return;
  // Halves are read from the copy being written, so two rows on one field (the style, then the
  // thickness of field 6) combine instead of overwriting each other.
  ElementRecord out = record;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const auto& shape = shapes[i];
    int32_t& field = out[shape.field];
    switch (shape.part) {
      case FieldPart::kWhole: field = values[i]; break;
      case FieldPart::kLowHalf: field = CombineHalves(HighHalf(field), values[i]); break;
      case FieldPart::kHighHalf: field = CombineHalves(values[i], LowHalf(field)); break;
      case FieldPart::kNotStored: break;
    }
  }
  // A shadow rectangle's field 1 has no row, and it is set to 0 after every edit.
  if (kind == kMaterialShadowRectangle) out[1] = 0;
  record = out;
}

PictureGeometry NormalisePictureElement(const ElementRecord& record, int32_t picture_width, int32_t picture_height) {
  const PictureSlices s = ClampPictureSlices(
      {record[1], record[2], record[3], record[4], record[5], record[6], record[7], record[8]}, picture_width,
      picture_height);
  // The clamped crop (x, y, w, h) and nine-slice (l, t, r, b) values come back in the same order
  // as record fields 1 to 8.
  return {s.x, s.y, s.w, s.h, s.l, s.t, s.r, s.b};
}

}  // namespace lumo::skin
