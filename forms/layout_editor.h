// The layout editor (edit type 25): the library tree panel on the left; in the middle group the
// four rows of position boxes, each ending in its parameter box, the custom-layout and
// design-hidden boxes, the information box and the flexible-layout panel with its eighteen
// drop-downs; the command toolbar below.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "forms/layout_position_boxes.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct LayoutEditorIds {
  static constexpr int32_t kWindow = 1375802316;
  static constexpr int32_t kTitleBar = 801;        // "窗口EX1"
  static constexpr int32_t kLibraryGroup = 802;    // "左边分组框EX1"
  static constexpr int32_t kLibraryToolbar = 803;  // "项目管理工具条EX1"
  static constexpr int32_t kLibraryTree = 804;     // "树形列表框EX1"
  static constexpr int32_t kCommandBar = 805;      // "辅助功能工具条EX7"
  static constexpr int32_t kMiddleGroup = 810;     // "中间布局分组框EX"
  static constexpr int32_t kLeftBox = 811;         // "左边编辑框EX1", fields 1 to 4 follow
  static constexpr int32_t kTopBox = 812;
  static constexpr int32_t kWidthBox = 813;
  static constexpr int32_t kHeightBox = 814;
  static constexpr int32_t kDesignHiddenBox = 815;  // "设计隐藏选择框EX20"
  static constexpr int32_t kInformationBox = 816;   // "编辑框EX1"
  static constexpr int32_t kFlexLabel = 817;        // "标签EX5"
  static constexpr int32_t kFlexPanel = 818;        // "滚动布局框EX1"
  static constexpr int32_t kFirstPositionControl = 820;  // row labels, then the boxes in table order
  static constexpr int32_t kFirstFlexLabel = 850;        // in the order of kFlexLists
  static constexpr int32_t kFirstFlexList = 870;
};
inline constexpr PositionBoxPlacement kLayoutEditorPositionBoxes{
    .parent = LayoutEditorIds::kMiddleGroup, .first_id = LayoutEditorIds::kFirstPositionControl, .x = 12, .y = 26};

extern const lumo::framework::WindowLayout kLayoutEditorLayout;
extern const std::span<const ToolbarButtonLayout> kLayoutEditorButtons;

}  // namespace lumo::forms
