#pragma once
// Where a picture element's crop and nine-slice lines fall inside its picture.
#include <cstdint>

#include "common/slices/picture_slices.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::engine {

using lumo::PictureSlices;

// Brings fields 1 to 8 of a picture element inside a picture of width x height (see
// ClampPictureSlices).
inline PictureSlices NormalisePictureSlices(const ElementFields& fields, int32_t width, int32_t height) {
  return ClampPictureSlices({fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7], fields[8]},
                            width, height);
}

}  // namespace lumo::engine
