// The background colour of a page given as HTML: the bgcolor attribute of its body tag.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumo {

// "#RRGGBB" or "#RGB", quoted or not, the '#' optional, names and attribute case-insensitive.
// Answers 0x00RRGGBB, or nothing when the body tag has no readable bgcolor.
std::optional<uint32_t> PageBackground(std::u16string_view html);

}  // namespace lumo
