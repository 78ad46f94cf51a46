/*
 * Packs the picture's bytes as the only block of an element list with one default-built record and
 * the pictures-embedded flag set.
 */
#include "editors/library/material_file_of_picture.h"

#include "skin/element_list.h"

namespace lumo::editors {

std::vector<uint8_t> MaterialFileOfPicture(std::span<const uint8_t> picture) {
  constexpr int32_t kPicturesEmbedded = 1;
  return skin::PackElementList({skin::ByteBlock(picture.begin(), picture.end())}, {skin::ElementRecord{}},
                               kPicturesEmbedded);
}

}  // namespace lumo::editors
