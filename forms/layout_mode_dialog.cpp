/*
 * Lays out the position-mode dialog: the 23 labels and boxes from the shared position table,
 * placed from 16, 24 with a 44 pitch, then the OK and Cancel buttons, in a window with caption,
 * close box and topmost style.
 */
#include "forms/layout_mode_dialog.h"

#include <array>

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using Ids = LayoutModeDialogIds;

constexpr std::array<LayoutEvent, 1> kOkEvents{{{0, "OnOkPressed"}}};
constexpr std::array<LayoutEvent, 1> kCancelEvents{{{0, "OnCancelPressed"}}};

// This is row 4, the custom box's row (24 + 4 * 44 = 200), so the buttons line up with it.
constexpr int32_t kButtonRow = 24 + 4 * 44;

// The buttons span 409 to 509 and 521 to 621, leaving 20 to the 641 edge.
constexpr std::array<ControlLayout, 2> kButtons{{
    {.kind = "ButtonEx", .name = "确认按钮1", .id = Ids::kOkButton, .x = 409, .y = kButtonRow, .width = 100,
     .height = 32, .text = "确定", .events = kOkEvents},
    {.kind = "ButtonEx", .name = "取消按钮2", .id = Ids::kCancelButton, .x = 521, .y = kButtonRow, .width = 100,
     .height = 32, .text = "取消", .events = kCancelEvents},
}};

constexpr auto kControls = JoinControls(PositionBoxControls(kLayoutModeDialogPositionBoxes), kButtons);

}  // namespace

const framework::WindowLayout kLayoutModeDialogLayout{
    .id = Ids::kWindow,
    .name = "LayoutModeDialog",
    .title = "布局编辑器",
    .width = 641,
    .height = 288,
    .style = framework::kWindowCaption | framework::kWindowCloseBox | framework::kWindowTopmost,
    .controls = kControls,
};

}  // namespace lumo::forms
