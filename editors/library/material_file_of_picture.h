// The material file that the material library makes of an imported picture: an element list with
// the picture as its one element, a picture element whose fields are all 0.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumo::editors {

[[nodiscard]] std::vector<uint8_t> MaterialFileOfPicture(std::span<const uint8_t> picture);

}  // namespace lumo::editors
