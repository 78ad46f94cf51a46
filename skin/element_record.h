#pragma once
// A skin element: 15 int32 fields (60 bytes). Field 0 is the element's MaterialKind inside the
// program; the meaning of fields 1 to 14 follows from it (material_fields.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumo::skin {

inline constexpr size_t kElementFields = 15;
using ElementRecord = std::array<int32_t, kElementFields>;
using ByteBlock = std::vector<uint8_t>;

// MaterialKind values the program names.
enum MaterialKind : int32_t {
  kMaterialPicture = 0,
  kMaterialEmpty = 1,
  kMaterialRectangle = 2,
  kMaterialRoundedRectangle = 3,
  kMaterialTriangle = 4,
  kMaterialLine = 5,
  kMaterialTitleFrame = 12,
  kMaterialRoundedTitleFrame = 13,
  kMaterialShadowTitleFrame = 22,
  kMaterialShadowRoundedTitleFrame = 23,
  kMaterialIconGraphic = 100,
  kMaterialShadowRectangle = 102,
  kMaterialShadowRoundedRectangle = 103,
  kMaterialShadowTriangle = 104,
};

}  // namespace lumo::skin
