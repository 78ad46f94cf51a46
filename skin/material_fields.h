#pragma once
// What the fields of a skin element mean for each MaterialKind, as the material editor shows
// them: one property row per shown field (label, key, value kind, choice list), and the way the
// row values are written back. Two fields carry two 16-bit halves; field 9 is never touched.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skin/element_record.h"

namespace lumo::skin {

// Choice lists, as the parameter panel shows them ("value.title" entries joined by "||").
extern const char* const kFillModeChoices;
extern const char* const kBrushStyleChoices;
extern const char* const kBorderStyleChoices;
extern const char* const kDirectionChoices;
extern const char* const kLineStyleChoices;

// ValueKind texts of the rows.
extern const char* const kValueKindInteger;  // "整数"
extern const char* const kValueKindColour;   // "颜色"
extern const char* const kValueKindChoice;   // "不可编辑待选数值型"
extern const char* const kValueKindIcon;     // "图标"

enum class FieldPart { kWhole, kLowHalf, kHighHalf, kNotStored };

struct MaterialRowShape {
  const char* label;
  const char* key;         // "" for most rows
  const char* value_kind;
  const char* choices;     // "" when the row has none
  int field;               // 1..14; unused for kNotStored
  FieldPart part;
};

// The rows of a kind in grid order; empty for kinds without rows (1 and unknown kinds).
const std::vector<MaterialRowShape>& MaterialRowShapes(int32_t material_kind);

// The title under which the editor offers a kind; empty for kinds it does not offer (1, 100).
std::string_view MaterialKindTitle(int32_t material_kind);

struct MaterialRow {
  const MaterialRowShape* shape;
  int32_t value;
};

// The rows of the element's kind (field 0) with their values taken from the fields.
std::vector<MaterialRow> BuildMaterialRows(const ElementRecord& record);

// Writes row values (in row order) back into the fields of the element's kind. Kind 102 also
// clears field 1. Kinds 1 and 100, unknown kinds and a short value list change nothing.
void CollectMaterialRows(const std::vector<int32_t>& values, ElementRecord& record);

// The 16-bit halves of a packed field: the high half keeps its sign.
inline int32_t LowHalf(int32_t value) { return value & 0xFFFF; }
inline int32_t HighHalf(int32_t value) { return value >> 16; }
inline int32_t CombineHalves(int32_t high, int32_t low) {
  return static_cast<int32_t>((static_cast<uint32_t>(high) & 0xFFFFu) << 16 | (static_cast<uint32_t>(low) & 0xFFFFu));
}

// A picture element's crop rectangle and nine-slice insets brought inside a picture of
// width x height pixels (0 x 0 when there is none).
struct PictureGeometry {
  int32_t x, y, width, height;        // crop rectangle
  int32_t left, top, right, bottom;   // nine-slice insets from the crop's edges
};
PictureGeometry NormalisePictureElement(const ElementRecord& record, int32_t picture_width, int32_t picture_height);

}  // namespace lumo::skin
