/*
 * Builds the web-content editor's window layout by handing the shared library rows (kRows) and
 * this editor's own middle-group controls to LibraryWindowControls, which joins them into one
 * control list at compile time. The own controls are the middle group plus six controls that name
 * it as their parent: the mode label and drop-down, the address label and multi-line box, and the
 * base-address label and box. The window takes the shared numbered file-command buttons as its
 * toolbar.
 */
#include "forms/web_content_editor.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/library_window_rows.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;
using Ids = WebContentEditorIds;

// The title bar's text is the same string as the window's .title below.
constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "起始页编辑")}};
// The address box is multi-line because, per its label, it holds an address, a file name or a
// whole page source.
constexpr std::array<LayoutProperty, 1> kMultiLine{{framework::FlagProperty(props::EditboxEx::kMultiLine, true)}};
// The middle group is given an empty title, unlike the library group beside it.
constexpr std::array<LayoutProperty, 1> kMiddleGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};

// The command bar runs under both groups, as in the text and picture editors.
constexpr LibraryWindowRows kRows{.ids = LibraryRowIdsOf<Ids>(), .width = 1024, .title = kTitleBarProperties,
                                  .library_height = 506, .command_bar = {8, 556, 1008}};
// The middle group starts at x 428 and is 588 wide, so its right edge is 1016, the same as the
// command bar's (8 + 1008); its height 506 equals kRows.library_height. The address label is 72
// high so that its three lines show.
constexpr std::array<ControlLayout, 7> kOwnControls{{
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
}};
// Evaluated at compile time, so the layout below holds no runtime-built list.
constexpr auto kControls = LibraryWindowControls(kRows, kOwnControls);

}  // namespace

// Width 1024 matches kRows.width; with height 600, the command bar at y 556 fits inside the
// window.
const framework::WindowLayout kWebContentEditorLayout{
    .id = Ids::kWindow,
    .name = "WebContentEditor",
    .title = "起始页编辑",
    .width = 1024,
    .height = 600,
    .style = 0,
    .controls = kControls,
};

// Uses the shared button set instead of a list of its own.
const std::span<const ToolbarButtonLayout> kWebContentEditorButtons = kNumberedFileCommandButtons;

}  // namespace lumo::forms
