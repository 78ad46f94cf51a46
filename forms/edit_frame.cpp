#include "forms/edit_frame.h"

#include <array>

namespace lumo::forms {
namespace {

using framework::ControlLayout;

constexpr std::array<ControlLayout, 1> kFrameControls{{
    {.kind = "PictureBoxEx", .name = "图片框1", .id = EditFrameIds::kLoadingPicture,
     .x = 570, .y = 264, .width = 260, .height = 170},
}};

}  // namespace

const framework::WindowLayout kEditFrameLayout{
    .id = EditFrameIds::kWindow,
    .name = "EditFrameWindow",
    .title = ".",
    .width = EditFrameIds::kWidth,
    .height = EditFrameIds::kHeight,
    .style = framework::kWindowStandard | framework::kWindowResizable,
    .controls = kFrameControls,
};

// The watch timer ("时钟1") is a system timer of the window itself: the framework has no timer
// control, and the link window's own procedure handles the tick.
const framework::WindowLayout kHostLinkLayout{
    .id = HostLinkIds::kWindow,
    .name = "HostLinkWindow",
    .title = ".",
    .width = 2,
    .height = 2,
    .style = 0,
    .controls = {},
};

}  // namespace lumo::forms
