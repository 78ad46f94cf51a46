/*
 * Lays out the items demo window: eight controls that are given only a position, size, caption and
 * event names, with none of the item data the header speaks of. The toolbar spans the full 960
 * width in a strip 36 high. Below it, from y 48, the tree fills the left side, and the other
 * controls sit right of x 288 with 12 between each. The bottom row ends at 570, which leaves 12
 * above the window's height of 582.
 */
#include "demos/forms/items_demo_window.h"

#include <array>

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using Ids = ItemsDemoWindowIds;

constexpr std::array<LayoutEvent, 1> kToolbarEvents{{{0, "OnToolbarButton"}}};
// The tree is the only control here with two events, codes 0 and 10, and each has its own handler
// name.
constexpr std::array<LayoutEvent, 2> kTreeEvents{{{0, "OnTreeItemChosen"}, {10, "OnTreeFoldButton"}}};
constexpr std::array<LayoutEvent, 1> kIconListEvents{{{5, "OnIconPressed"}}};
constexpr std::array<LayoutEvent, 1> kMenuButtonEvents{{{0, "OnMenuButton"}}};

constexpr std::array<ControlLayout, 8> kControls{{
    {.kind = "ToolbarEx", .name = "工具条", .id = Ids::kToolbar, .x = 0, .y = 0, .width = 960, .height = 36,
     .events = kToolbarEvents},
    {.kind = "TreeListEx", .name = "树形列表", .id = Ids::kTree, .x = 12, .y = 48, .width = 264, .height = 522,
     .events = kTreeEvents},
    {.kind = "IcoListboxEx", .name = "图标列表", .id = Ids::kIconList, .x = 288, .y = 48, .width = 330, .height = 196,
     .events = kIconListEvents},
    {.kind = "SuperListboxEx", .name = "超级列表", .id = Ids::kSuperList, .x = 630, .y = 48, .width = 318, .height = 196},
    {.kind = "AdvancedFormEx", .name = "表格", .id = Ids::kTable, .x = 288, .y = 256, .width = 660, .height = 276},
    {.kind = "ComboboxEx", .name = "组合框", .id = Ids::kComboBox, .x = 288, .y = 544, .width = 200, .height = 26,
     .text = "请选择"},
    {.kind = "ButtonEx", .name = "菜单", .id = Ids::kMenuButton, .x = 500, .y = 544, .width = 90, .height = 26,
     .text = "菜单", .events = kMenuButtonEvents},
    {.kind = "LabelEx", .name = "状态", .id = Ids::kStatus, .x = 602, .y = 544, .width = 346, .height = 26,
     .text = "就绪"},
}};

}  // namespace

const framework::WindowLayout kItemsDemoWindowLayout{
    .id = Ids::kWindow,
    .name = "ItemsDemoWindow",
    .title = "项目控件示例",
    .width = 960,
    .height = 582,
    .style = framework::kWindowStandard,
    .controls = kControls,
};

}  // namespace lumo::forms
