/*
 * Lays out the data selector as seven fixed controls in a 980 x 600 window and exports the buttons
 * of its two toolbars. The title bar spans the top. The library group holds its toolbar and tree,
 * and the middle group holds the centred message label. The command bar sits under the middle
 * group, and each bound event names its handler by a string.
 */
#include "forms/data_selector_window.h"

#include <array>
#include <utility>

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = DataSelectorIds;

// Window 980 x 600: the library 424 wide (its six-button toolbar needs about 415), the message
// group beside it holding the 520 x 400 label, the command toolbar under the group. The poll of
// the clipboard is a timer of the window itself, not a control of the layout.
constexpr int32_t kWidth = 980;
// The library group's height is derived from this as 600 - 42 - 8 = 550, which leaves 8 at the
// bottom.
constexpr int32_t kHeight = 600;
// The groups start 42 down, under the 34-high title bar with 8 to spare.
constexpr int32_t kTop = 42;
constexpr int32_t kMiddleX = 440;
// The middle column starts at 440, which is the library group's 8 + 424 plus an 8 gap. Its width
// of 980 - 440 - 8 = 532 leaves 8 at the right edge, and the middle group and the command bar both
// use it.
constexpr int32_t kMiddleWidth = kWidth - kMiddleX - 8;
constexpr int32_t kLabelWidth = 520;
constexpr int32_t kLabelHeight = 400;
constexpr int32_t kLabelCentred = 1;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "数据选择器")}};
constexpr std::array<LayoutProperty, 1> kLibraryGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "素材库")}};
constexpr std::array<LayoutProperty, 1> kMiddleGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};
constexpr std::array<LayoutProperty, 1> kLabelProperties{{framework::IntProperty(props::LabelEx::kTextAlignment, kLabelCentred)}};
constexpr std::array<LayoutEvent, 1> kCommandEvents{{{0, "OnCommandButton"}}};
constexpr std::array<LayoutEvent, 1> kLibraryBarEvents{{{0, "OnLibraryButton"}}};
constexpr std::array<LayoutEvent, 2> kTreeEvents{{{0, "OnLibraryItemChosen"}, {10, "OnLibraryFolderFold"}}};
constexpr std::array<LayoutEvent, 1> kLabelEvents{{{6, "OnLabelDoubleClick"}}};

// Controls inside a group name that group as parent. The label's x, (532 - 520) / 2 = 6, centres
// its 520 width across the middle group, so it stays centred when kLabelWidth or kMiddleX change.
constexpr std::array<ControlLayout, 7> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = Ids::kTitleBar, .x = 0, .y = 0, .width = kWidth, .height = 34,
     .properties = kTitleBarProperties},
    {.kind = "MinutesboxEx", .name = "左边分组框EX1", .id = Ids::kLibraryGroup, .x = 8, .y = kTop, .width = 424,
     .height = kHeight - kTop - 8, .properties = kLibraryGroupProperties},
    {.kind = "ToolbarEx", .name = "项目管理工具条EX1", .id = Ids::kLibraryToolbar, .parent = Ids::kLibraryGroup,
     .x = 4, .y = 22, .width = 416, .height = 31, .events = kLibraryBarEvents},
    {.kind = "TreeListEx", .name = "树形列表框EX1", .id = Ids::kLibraryTree, .parent = Ids::kLibraryGroup, .x = 4,
     .y = 58, .width = 416, .height = 484, .events = kTreeEvents},
    {.kind = "MinutesboxEx", .name = "中间布局分组框EX", .id = Ids::kMiddleGroup, .x = kMiddleX, .y = kTop,
     .width = kMiddleWidth, .height = 506, .properties = kMiddleGroupProperties},
    {.kind = "LabelEx", .name = "参数编辑_模版标签", .id = Ids::kMessageLabel, .parent = Ids::kMiddleGroup,
     .x = (kMiddleWidth - kLabelWidth) / 2, .y = 60, .width = kLabelWidth, .height = kLabelHeight,
     .text = kDataSelectorOpeningText, .properties = kLabelProperties, .events = kLabelEvents},
    {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = Ids::kCommandBar, .x = kMiddleX, .y = 556,
     .width = kMiddleWidth, .height = 36, .events = kCommandEvents},
}};

// The file command bar with "从文件选择" before "保存到文件".
constexpr auto kButtons = [] {
  // This works on a copy, so the shared kFileCommandButtons keeps its own order. Unlike the
  // numbered bar, every button here keeps item data 0.
  auto buttons = kFileCommandButtons;
  std::swap(buttons[0], buttons[1]);
  return buttons;
}();

// Every library button takes the automatic width, and the toolbar's 416 width holds all six.
constexpr std::array<ToolbarButtonLayout, 6> kLibraryButtons{{
    {"刷新"}, {"导入到同级"}, {"导入到子级"}, {"建目录到同级"}, {"建目录到子级"}, {"删除"},
}};

}  // namespace

const framework::WindowLayout kDataSelectorLayout{
    .id = Ids::kWindow,
    .name = "DataSelectorWindow",
    .title = "数据选择器",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kControls,
};

// Both spans view namespace-scope arrays of static storage, so they stay valid for the whole run.
const std::span<const ToolbarButtonLayout> kDataSelectorButtons = kButtons;
const std::span<const ToolbarButtonLayout> kDataSelectorLibraryButtons = kLibraryButtons;

}  // namespace lumo::forms
