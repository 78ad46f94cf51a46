// The position-mode dialog: the four rows of position boxes, the custom-layout box below them on
// the left, "确定" and "取消" on the right.
#pragma once

#include <cstdint>

#include "forms/layout_position_boxes.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct LayoutModeDialogIds {
  static constexpr int32_t kWindow = 1375802315;
  static constexpr int32_t kOkButton = 901;      // "确认按钮1"
  static constexpr int32_t kCancelButton = 902;  // "取消按钮2"
  static constexpr int32_t kFirstPositionControl = 910;
};
inline constexpr PositionBoxPlacement kLayoutModeDialogPositionBoxes{
    .first_id = LayoutModeDialogIds::kFirstPositionControl, .x = 16, .y = 24, .row_pitch = 44};

extern const lumo::framework::WindowLayout kLayoutModeDialogLayout;

}  // namespace lumo::forms
