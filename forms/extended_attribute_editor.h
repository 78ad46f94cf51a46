// The extended-attribute editor (edit type 15): the library tree panel on the left; in the middle
// group the mode drop-down, the address (or file path, or page source) box, the base address box
// and the initial parameters box; the command toolbar below.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "forms/library_window_rows.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct ExtendedAttributeEditorIds : LibraryRowNumbers {
  static constexpr int32_t kWindow = 1375802313;
  static constexpr int32_t kMiddleGroup = 710;     // "中间布局分组框EX"
  static constexpr int32_t kModeLabel = 711;
  static constexpr int32_t kAddressLabel = 712;
  static constexpr int32_t kBaseUrlLabel = 713;
  static constexpr int32_t kParametersLabel = 714;
  static constexpr int32_t kModeList = 715;        // "模式组合框EX"
  static constexpr int32_t kAddressBox = 716;      // "地址编辑框EX1"
  static constexpr int32_t kBaseUrlBox = 717;      // "baseUrl编辑框EX"
  static constexpr int32_t kParametersBox = 718;   // "初始参数编辑框EX"
};
extern const lumo::framework::WindowLayout kAttributeEditorLayout;
extern const std::span<const ToolbarButtonLayout> kAttributeEditorButtons;

}  // namespace lumo::forms
