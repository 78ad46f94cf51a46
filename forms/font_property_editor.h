// The font editor (edit type 4): the library tree panel on the left, the font controls with their
// toolbars and the preview label in the middle, and the command toolbar below.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "forms/library_window_rows.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct FontPropertyEditorIds : LibraryRowNumbers {
  static constexpr int32_t kWindow = 1375802314;
  static constexpr int32_t kMiddleGroup = 706;     // "中间布局分组框EX"
  static constexpr int32_t kNameBox = 710;         // "字体名称编辑框EX5"
  static constexpr int32_t kNameBar = 711;         // "字体名称工具条EX2"
  static constexpr int32_t kSizeBox = 712;         // "字体大小编辑框EX1"
  static constexpr int32_t kSizeBar = 713;         // "字体大小工具条EX1"
  static constexpr int32_t kStyleBar = 714;        // "字体风格工具条EX6"
  static constexpr int32_t kRenderBarA = 715;      // "渲染模式工具条EX3"
  static constexpr int32_t kRenderBarB = 716;      // "渲染模式工具条EX8"
  static constexpr int32_t kParam1Box = 717;       // "渲染参数1编辑框EX2"
  static constexpr int32_t kParam2Box = 718;       // "渲染参数2编辑框EX3"
  static constexpr int32_t kParam2Bar = 719;       // "渲染参数2工具条EX5"
  static constexpr int32_t kPreview = 720;         // "预览标签EX7"
};
extern const lumo::framework::WindowLayout kFontEditorLayout;
extern const std::span<const ToolbarButtonLayout> kFontEditorButtons;

}  // namespace lumo::forms
