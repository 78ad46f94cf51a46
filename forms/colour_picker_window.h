// The colour picker: the colour board with the colour's label, the eyedropper and its buttons, the
// format and command toolbar on top, and the colour cards with their list on the right.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct ColourPickerIds {
  static constexpr int32_t kWindow = 1375802321;
  static constexpr int32_t kTitleBar = 801;        // "窗口EX1"
  static constexpr int32_t kBoard = 802;           // "选色板EX1"
  static constexpr int32_t kColourLabel = 803;     // "标签EX1"
  static constexpr int32_t kEyedropper = 804;      // "图片框EX1"
  static constexpr int32_t kAddFavourite = 805;    // "图片按钮EX1"
  static constexpr int32_t kCopy = 806;            // "图片按钮EX2"
  static constexpr int32_t kPaste = 807;           // "图片按钮EX3"
  static constexpr int32_t kTransparent = 808;     // "图片按钮EX6"
  static constexpr int32_t kClose = 809;           // "图片按钮EX5"
  static constexpr int32_t kCommandBar = 810;      // "辅助功能工具条EX7"
  static constexpr int32_t kCardBar = 811;         // "项目管理工具条EX1"
  static constexpr int32_t kCardList = 812;        // "图标列表框_推荐色卡"
};

// The width of an entry of the card list: two to a row, so the longest name of the cards
// ("适中的板岩暗蓝灰色", about 150 pixels in the names' font) shows whole under its swatch.
inline constexpr int32_t kColourCardItemWidth = 216;

extern const lumo::framework::WindowLayout kColourPickerLayout;
// The command toolbar: the three format buttons, four hidden ones, "确定" and "取消".
extern const std::span<const ToolbarButtonLayout> kColourPickerButtons;
extern const std::span<const ToolbarButtonLayout> kColourCardButtons;

}  // namespace lumo::forms
