/*
 * Spells out the whole web-content editor window in one list: the title bar, the library group
 * with its toolbar and tree, the middle group with its mode, address and base-address controls,
 * and the command bar. Events are wired by handler name in {number, name} pairs attached to the
 * controls that raise them. It also defines the command toolbar's nine buttons, exposed through a
 * span over static storage. The layout's id, name, title and size are the same as those built from
 * LibraryWindowControls for this editor.
 */
#include "forms/web_content_editor_window.h"

#include <array>

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = WebContentEditorIds;

// The title bar's text is the same string as the window's .title.
constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "起始页编辑")}};
// The address box is multi-line because it can hold a page source as well as an address or file
// name.
constexpr std::array<LayoutProperty, 1> kMultiLine{{framework::FlagProperty(props::EditboxEx::kMultiLine, true)}};
// Only the library group has a visible caption; the middle group's is left empty.
constexpr std::array<LayoutProperty, 1> kLibraryGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "素材库")}};
constexpr std::array<LayoutProperty, 1> kMiddleGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};
// The command bar sends event 0 to OnCommandButton, which receives every button press.
constexpr std::array<LayoutEvent, 1> kCommandEvents{{{0, "OnCommandButton"}}};
// The tree binds two events: 0 goes to OnLibraryItemChosen and 10 goes to OnLibraryFolderFold.
constexpr std::array<LayoutEvent, 2> kTreeEvents{{{0, "OnLibraryItemChosen"}, {10, "OnLibraryFolderFold"}}};
// The library toolbar sends its event 0 to OnLibraryButton, apart from the command bar's handler.
constexpr std::array<LayoutEvent, 1> kLibraryBarEvents{{{0, "OnLibraryButton"}}};

// The library group is as wide as its toolbar's six buttons need; the command bar runs under both
// groups, as in the text and picture editors.
constexpr std::array<ControlLayout, 12> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = Ids::kTitleBar, .x = 0, .y = 0, .width = 1024, .height = 34,
     .properties = kTitleBarProperties},
    {.kind = "MinutesboxEx", .name = "左边分组框EX1", .id = Ids::kLibraryGroup, .x = 8, .y = 42, .width = 412,
     .height = 506, .properties = kLibraryGroupProperties},
    {.kind = "ToolbarEx", .name = "项目管理工具条EX1", .id = Ids::kLibraryToolbar, .parent = Ids::kLibraryGroup,
     .x = 6, .y = 22, .width = 400, .height = 30, .events = kLibraryBarEvents},
    {.kind = "TreeListEx", .name = "树形列表框EX1", .id = Ids::kLibraryTree, .parent = Ids::kLibraryGroup, .x = 6,
     .y = 56, .width = 400, .height = 444, .events = kTreeEvents},
    {.kind = "MinutesboxEx", .name = "中间布局分组框EX", .id = Ids::kMiddleGroup, .x = 428, .y = 42, .width = 588,
     .height = 506, .properties = kMiddleGroupProperties},
    {.kind = "LabelEx", .name = "模式标签EX", .id = Ids::kModeLabel, .parent = Ids::kMiddleGroup, .x = 12, .y = 26,
     .width = 80, .height = 28, .text = "模式:"},
    {.kind = "ComboboxEx", .name = "模式组合框EX", .id = Ids::kModeList, .parent = Ids::kMiddleGroup, .x = 96,
     .y = 26, .width = 300, .height = 28},
    {.kind = "LabelEx", .name = "地址标签EX", .id = Ids::kAddressLabel, .parent = Ids::kMiddleGroup, .x = 12,
     .y = 64, .width = 80, .height = 72, .text = "地址:\r\n文件名:\r\n网页源码:"},
    {.kind = "EditboxEx", .name = "地址编辑框EX1", .id = Ids::kAddressBox, .parent = Ids::kMiddleGroup, .x = 96,
     .y = 64, .width = 480, .height = 380, .properties = kMultiLine},
    {.kind = "LabelEx", .name = "baseUrl标签EX", .id = Ids::kBaseUrlLabel, .parent = Ids::kMiddleGroup, .x = 12,
     .y = 456, .width = 80, .height = 28, .text = "baseUrl:"},
    {.kind = "EditboxEx", .name = "baseUrl编辑框EX", .id = Ids::kBaseUrlBox, .parent = Ids::kMiddleGroup, .x = 96,
     .y = 456, .width = 480, .height = 28},
    {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = Ids::kCommandBar, .x = 8, .y = 556, .width = 1008,
     .height = 36, .events = kCommandEvents},
}};

// Each entry holds the text, width and code; codes run from 1 to 9 in display order. Buttons 5 to
// 7 are hidden but keep their codes, so 确定 and 取消 are still 8 and 9. The first four are
// auto-width, and the last two are a fixed 100 wide.
constexpr std::array<ToolbarButtonLayout, 9> kButtons{{
    {"保存到文件", kToolbarButtonAutoWidth, 1},
    {"从文件选择", kToolbarButtonAutoWidth, 2},
    {"复制", kToolbarButtonAutoWidth, 3},
    {"粘贴", kToolbarButtonAutoWidth, 4},
    {"收藏配置", kToolbarButtonHidden, 5},
    {"复制命令代码", kToolbarButtonHidden, 6},
    {"占位", kToolbarButtonHidden, 7},
    {"确定", 100, 8},
    {"取消", 100, 9},
}};

}  // namespace

// The controls' right edges reach 1016 and the command bar ends at y 592 (556 + 36), both inside
// this 1024 by 600 window.
const framework::WindowLayout kWebContentEditorLayout{
    .id = Ids::kWindow,
    .name = "WebContentEditor",
    .title = "起始页编辑",
    .width = 1024,
    .height = 600,
    .style = 0,
    .controls = kControls,
};

// kButtons has static storage, so this span stays valid for the program's lifetime.
const std::span<const ToolbarButtonLayout> kWebContentEditorButtons = kButtons;

}  // namespace lumo::forms
