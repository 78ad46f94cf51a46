#pragma once
// Where a picture element's crop and nine-slice lines fall inside its picture.
#include <cstdint>

#include "engine/skininfo/packed_skin.h"

namespace lumo::engine {

// The crop rectangle (x, y, w, h) in picture pixels and the nine-slice insets (l, t, r, b) from
// the crop's edges. A crop of w or h 0 or less draws nothing.
struct PictureSlices {
  int32_t x = 0, y = 0, w = 0, h = 0;
  int32_t l = 0, t = 0, r = 0, b = 0;
};

// Brings fields 1 to 8 of a picture element inside a picture of width x height: the crop is
// clipped to the picture (a width or height of 0 or less reaches its edge), the insets to the crop.
PictureSlices NormalisePictureSlices(const ElementFields& fields, int32_t width, int32_t height);

}  // namespace lumo::engine
