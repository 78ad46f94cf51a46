// The web-content editor (edit type 11): the library tree panel on the left; in the middle group
// the mode drop-down, the address (or file path, or page source) box and the base address box;
// the command toolbar below.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "forms/library_window_rows.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct WebContentEditorIds : LibraryRowNumbers {
  static constexpr int32_t kWindow = 1375802312;
  static constexpr int32_t kMiddleGroup = 710;     // "中间布局分组框EX"
  static constexpr int32_t kModeLabel = 711;
  static constexpr int32_t kAddressLabel = 712;
  static constexpr int32_t kBaseUrlLabel = 713;
  static constexpr int32_t kModeList = 715;        // "模式组合框EX"
  static constexpr int32_t kAddressBox = 716;      // "地址编辑框EX1"
  static constexpr int32_t kBaseUrlBox = 717;      // "baseUrl编辑框EX"
};
extern const lumo::framework::WindowLayout kWebContentEditorLayout;
extern const std::span<const ToolbarButtonLayout> kWebContentEditorButtons;

}  // namespace lumo::forms
