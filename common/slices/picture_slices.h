#pragma once
// Where a picture element's crop and nine-slice lines fall inside its picture: the one clamp both
// the engine (drawing) and the skin model (editing, previews) use.
#include <cstdint>

namespace lumo {

// The crop rectangle (x, y, w, h) in picture pixels and the nine-slice insets (l, t, r, b) from
// the crop's edges, as a skin stores them (fields 1 to 8 of a picture element).
struct PictureSlices {
  int32_t x = 0, y = 0, w = 0, h = 0;
  int32_t l = 0, t = 0, r = 0, b = 0;
  bool operator==(const PictureSlices&) const = default;
};

// Brings stored slices inside a picture of width x height (a side of 0 or less: none): the crop
// is clipped to the picture (a width or height of 0 or less reaches its edge), the insets to the
// crop. A crop of w or h 0 or less draws nothing.
PictureSlices ClampPictureSlices(const PictureSlices& stored, int32_t width, int32_t height);

}  // namespace lumo
