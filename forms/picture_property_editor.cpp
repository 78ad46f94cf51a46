/*
 * Lays out the picture editor: the shared library group and command bar that LibraryWindowControls
 * builds from kRows, one picture box of its own, and its ten command buttons.
 */
#include "forms/picture_property_editor.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/library_window_rows.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;
using Ids = PicturePropertyEditorIds;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "图片选择器")}};

// The command bar runs under both groups, since its nine buttons need more than the picture box's
// width.
constexpr LibraryWindowRows kRows{.ids = LibraryRowIdsOf<Ids>(), .width = 1024, .title = kTitleBarProperties,
                                  .library_height = 506, .command_bar = {8, 556, 1008}};
// The box runs from x 428 to 1016 and from y 42 to 548. That leaves 8 at the window's right edge,
// and its height matches library_height.
constexpr std::array<ControlLayout, 1> kOwnControls{{
    {.kind = "PictureBoxEx", .name = "图片框EX1", .id = Ids::kPictureBox, .x = 428, .y = 42, .width = 588,
     .height = 506},
}};
constexpr auto kControls = LibraryWindowControls(kRows, kOwnControls);

// 确定 and 取消 have 100 as their second field. The placeholder before them is hidden.
constexpr std::array<ToolbarButtonLayout, 10> kButtons{{
    {"保存到文件"},
    {"从文件选择"},
    {"复制"},
    {"粘贴"},
    {"清空"},
    {"从图标库选择"},
    {"生成文本图片"},
    {"占位", kToolbarButtonHidden},
    {"确定", 100},
    {"取消", 100},
}};

}  // namespace

const framework::WindowLayout kPictureEditorLayout{
    .id = Ids::kWindow,
    .name = "PicturePropertyEditor",
    .title = "图片选择器",
    .width = 1024,
    .height = 600,
    .style = 0,
    .controls = kControls,
};

const std::span<const ToolbarButtonLayout> kPictureEditorButtons = kButtons;

}  // namespace lumo::forms
