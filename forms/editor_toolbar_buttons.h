// The buttons a window's toolbar gets when the window opens, in order: title, width (-2
// automatic, 0 hidden: a hidden button takes no room and raises nothing) and the button's item
// data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lumo::forms {

struct ToolbarButtonLayout {
  std::string_view title;
  int32_t width = -2;
  int32_t data = 0;
};

// The place of the button titled `title` on a bar, -1 when the bar has none.
constexpr int ToolbarButtonIndex(std::span<const ToolbarButtonLayout> buttons, std::string_view title) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].title == title) return static_cast<int>(i);
  }
  return -1;
}

inline constexpr int32_t kToolbarButtonAutoWidth = -2;
inline constexpr int32_t kToolbarButtonHidden = 0;

// The command bar of the editors that read and write the value as a file: save, open, copy, paste,
// three hidden places, "确定" and "取消".
inline constexpr std::array<ToolbarButtonLayout, 9> kFileCommandButtons{{
    {"保存到文件"},
    {"从文件选择"},
    {"复制"},
    {"粘贴"},
    {"收藏配置", kToolbarButtonHidden},
    {"复制命令代码", kToolbarButtonHidden},
    {"占位", kToolbarButtonHidden},
    {"确定", 100},
    {"取消", 100},
}};

// The buttons with each one's 1-based place as its item data.
template <size_t N>
constexpr std::array<ToolbarButtonLayout, N> NumberedButtons(std::array<ToolbarButtonLayout, N> buttons) {
  for (size_t i = 0; i < N; ++i) buttons[i].data = static_cast<int32_t>(i + 1);
  return buttons;
}
inline constexpr std::array<ToolbarButtonLayout, 9> kNumberedFileCommandButtons = NumberedButtons(kFileCommandButtons);

}  // namespace lumo::forms
