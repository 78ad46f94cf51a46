/*
 * Builds the extended-attribute editor's 1200 x 600 window. The title bar, library panel and
 * command bar are what LibraryWindowControls makes of kRows, and kOwnControls adds the middle
 * group with its four caption-and-field rows. The toolbar gets the numbered file command bar.
 */
#include "forms/extended_attribute_editor.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/library_window_rows.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;
using Ids = ExtendedAttributeEditorIds;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "扩展属性编辑")}};
// The address box and the initial-parameters box share this, as the two fields that take several
// lines.
constexpr std::array<LayoutProperty, 1> kMultiLine{{framework::FlagProperty(props::EditboxEx::kMultiLine, true)}};
constexpr std::array<LayoutProperty, 1> kMiddleGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};

// The middle group and the command bar under it take what the library group leaves.
constexpr LibraryWindowRows kRows{.ids = LibraryRowIdsOf<Ids>(), .width = 1200, .title = kTitleBarProperties,
                                  .library_height = 550, .command_bar = {428, 556, 764}};
// The middle group's x of 428 plus its width of 764 ends at 1192, 8 inside the 1200 width, and the
// command bar in kRows takes the same x and width. Captions sit at x 12 and are 80 wide. Fields
// start at 96 and are 656 wide, ending at 752, 12 short of the group's width. Rows run 26, 64, 376
// (64 + 300 + 12) and 416, and the parameters box ends at 416 + 78 = 494, 12 above the group's 506
// height.
constexpr std::array<ControlLayout, 9> kOwnControls{{
    {.kind = "MinutesboxEx", .name = "中间布局分组框EX", .id = Ids::kMiddleGroup, .x = 428, .y = 42, .width = 764,
     .height = 506, .properties = kMiddleGroupProperties},
    {.kind = "LabelEx", .name = "模式标签EX", .id = Ids::kModeLabel, .parent = Ids::kMiddleGroup, .x = 12, .y = 26,
     .width = 80, .height = 28, .text = "模式:"},
    {.kind = "ComboboxEx", .name = "模式组合框EX", .id = Ids::kModeList, .parent = Ids::kMiddleGroup, .x = 96,
     .y = 26, .width = 300, .height = 28},
    {.kind = "LabelEx", .name = "地址标签EX", .id = Ids::kAddressLabel, .parent = Ids::kMiddleGroup, .x = 12,
     .y = 64, .width = 80, .height = 72, .text = "地址:\r\n文件名:\r\n网页源码:"},
    {.kind = "EditboxEx", .name = "地址编辑框EX1", .id = Ids::kAddressBox, .parent = Ids::kMiddleGroup, .x = 96,
     .y = 64, .width = 656, .height = 300, .properties = kMultiLine},
    {.kind = "LabelEx", .name = "baseUrl标签EX", .id = Ids::kBaseUrlLabel, .parent = Ids::kMiddleGroup, .x = 12,
     .y = 376, .width = 80, .height = 28, .text = "baseUrl:"},
    {.kind = "EditboxEx", .name = "baseUrl编辑框EX", .id = Ids::kBaseUrlBox, .parent = Ids::kMiddleGroup, .x = 96,
     .y = 376, .width = 656, .height = 28},
    {.kind = "LabelEx", .name = "初始参数标签EX", .id = Ids::kParametersLabel, .parent = Ids::kMiddleGroup, .x = 12,
     .y = 416, .width = 80, .height = 28, .text = "初始参数:"},
    {.kind = "EditboxEx", .name = "初始参数编辑框EX", .id = Ids::kParametersBox, .parent = Ids::kMiddleGroup,
     .x = 96, .y = 416, .width = 656, .height = 78, .properties = kMultiLine},
}};
constexpr auto kControls = LibraryWindowControls(kRows, kOwnControls);

}  // namespace

const framework::WindowLayout kAttributeEditorLayout{
    .id = Ids::kWindow,
    .name = "ExtendedAttributeEditor",
    .title = "扩展属性编辑",
    .width = 1200,
    .height = 600,
    .style = 0,
    .controls = kControls,
};

// Each button's item data is its 1-based place, so "确定" carries 8 and "取消" carries 9.
const std::span<const ToolbarButtonLayout> kAttributeEditorButtons = kNumberedFileCommandButtons;

}  // namespace lumo::forms
