// The buttons a window's toolbar gets when the window opens, in order: title, width (-2
// automatic, 0 hidden: a hidden button takes no room and raises nothing) and the button's item
// data.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumo::forms {

struct ToolbarButtonLayout {
  std::string_view title;
  int32_t width = -2;
  int32_t data = 0;
};

inline constexpr int32_t kToolbarButtonAutoWidth = -2;
inline constexpr int32_t kToolbarButtonHidden = 0;

}  // namespace lumo::forms
