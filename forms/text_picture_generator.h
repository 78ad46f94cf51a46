// The text-to-picture generator: the text, size, alignment, angle and colour boxes and the font
// controls on the left, the picture box with the preview label on the right, the command toolbar
// below.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct TextPictureGeneratorIds {
  static constexpr int32_t kWindow = 1375802322;
  static constexpr int32_t kTitleBar = 901;        // "窗口EX1"
  static constexpr int32_t kTextBox = 902;         // "内容参数1编辑框EX1"
  static constexpr int32_t kWidthBox = 903;        // "宽度参数1编辑框EX3"
  static constexpr int32_t kHeightBox = 904;       // "高度参数1编辑框EX4"
  static constexpr int32_t kAlignmentBox = 905;    // "对齐方式参数1编辑框EX5"
  static constexpr int32_t kAngleBox = 906;        // "旋转角度参数1编辑框EX6"
  static constexpr int32_t kBackgroundBox = 907;   // "背景颜色编辑框EX1"
  static constexpr int32_t kBackgroundBar = 908;   // "背景颜色参数2工具条EX1"
  static constexpr int32_t kTextColourBox = 909;   // "字体颜色编辑框EX2"
  static constexpr int32_t kTextColourBar = 910;   // "字体颜色参数2工具条EX2"
  static constexpr int32_t kNameBox = 911;         // "字体名称编辑框EX5"
  static constexpr int32_t kNameBar = 912;         // "字体名称工具条EX2"
  static constexpr int32_t kSizeBox = 913;         // "字体大小编辑框EX1"
  static constexpr int32_t kSizeBar = 914;         // "字体大小工具条EX1"
  static constexpr int32_t kStyleBar = 915;        // "字体风格工具条EX6"
  static constexpr int32_t kRenderBarA = 916;      // "渲染模式工具条EX3"
  static constexpr int32_t kRenderBarB = 917;      // "渲染模式工具条EX8"
  static constexpr int32_t kParam1Box = 918;       // "渲染参数1编辑框EX2"
  static constexpr int32_t kParam2Box = 919;       // "渲染参数2编辑框EX3"
  static constexpr int32_t kParam2Bar = 920;       // "渲染参数2工具条EX5"
  static constexpr int32_t kPictureBox = 921;      // "图片框EX1"
  static constexpr int32_t kPreview = 922;         // "预览标签EX7"
  static constexpr int32_t kCommandBar = 923;      // "辅助功能工具条EX7"
};
extern const lumo::framework::WindowLayout kTextPictureGeneratorLayout;
extern const std::span<const ToolbarButtonLayout> kTextPictureGeneratorButtons;

}  // namespace lumo::forms
