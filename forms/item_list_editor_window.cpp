/*
 * Lays out the two item-list editor windows as compile-time tables. ControlsOf turns one ids
 * struct into a 17-control list. LibraryWindowControls puts the title bar, the library group with
 * its toolbar and tree first and the command bar last, around the twelve controls given here for
 * the parameter panel and the item group. Evaluated for both id sets, it yields the top-level and
 * nested lists. The two WindowLayouts built on them differ only in id, name and those lists.
 */
#include "forms/item_list_editor_window.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/library_window_rows.h"
#include "forms/param_panel_bindings.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "项目编辑")}};
constexpr std::array<LayoutProperty, 1> kPanelGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "参数")}};
constexpr std::array<LayoutProperty, 1> kItemGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "项目")}};
// The panel's viewport and content box are no visible groups: without a title the kind would
// show its own default one over the rows.
constexpr std::array<LayoutProperty, 1> kUntitledBoxProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};
constexpr std::array<LayoutEvent, 1> kItemToolbarEvents{{{0, "OnItemToolbarButton"}}};
constexpr std::array<LayoutEvent, 1> kItemTreeEvents{{{0, "OnItemChosen"}}};

// Sized so both outer groups keep 8 from the edges: the library group spans 8 to 420 and the item
// group 915 to 1242, 8 short of 1250. The command bar ends at 556 + 36 = 592, inside the 600
// height.
constexpr int32_t kWidth = 1250;
constexpr int32_t kHeight = 600;

// Both windows bind the templates alike, so the nested window's button rows answer clicks, keys
// and focus as the top-level window's do. The viewport keeps the panel's design width (463);
// the scroll bar lies over its right edge, where the content box leaves room for it. The item
// group takes what the library group leaves.
constexpr std::array<ControlLayout, 17> ControlsOf(const ItemListEditorIds& ids) {
  // The command bar starts under the panel group at 428 and is 814 wide, so it ends at 1242 with
  // the item group. With no tree_height given, the library tree takes 550 - 56 - 6 = 488.
  const LibraryWindowRows rows{
      .ids = {ids.title_bar, ids.library_group, ids.library_toolbar, ids.library_tree, ids.command_bar},
      .width = kWidth, .title = kTitleBarProperties, .library_height = 550, .command_bar = {428, 556, 814}};
  // These twelve land between the library tree and the command bar, at indices 4 to 15 of the 17.
  // The content box is 556 by 556 inside a 463 by 476 viewport, so 80 of its height lie below the
  // viewport. The five hidden templates stand 56 apart down its left side, from y 8 to 232.
  return LibraryWindowControls(rows, std::array<ControlLayout, 12>{{
      {.kind = "MinutesboxEx", .name = "分组框EX3", .id = ids.panel_group, .x = 428, .y = 42, .width = 479,
       .height = 506, .properties = kPanelGroupProperties},
      {.kind = "MinutesboxEx", .name = "分组框EX4", .id = ids.viewport, .parent = ids.panel_group, .x = 8, .y = 22,
       .width = 463, .height = 476, .properties = kUntitledBoxProperties},
      {.kind = "MinutesboxEx", .name = "内容分组框EX", .id = ids.content, .parent = ids.viewport, .x = 0, .y = 0,
       .width = 556, .height = 556, .properties = kUntitledBoxProperties, .events = kPanelContentEvents},
      {.kind = "LabelEx", .name = "参数编辑_模版标签", .id = ids.label_template, .parent = ids.content, .x = 14, .y = 8,
       .width = 128, .height = 32, .visible = false, .events = kPanelLabelEvents},
      {.kind = "EditboxEx", .name = "参数编辑_模版编辑框EX", .id = ids.edit_template, .parent = ids.content, .x = 14,
       .y = 64, .width = 344, .height = 32, .visible = false, .events = kPanelEditEvents},
      {.kind = "ComboboxEx", .name = "参数编辑_模版组合框EX", .id = ids.combo_template, .parent = ids.content, .x = 14,
       .y = 120, .width = 344, .height = 32, .visible = false, .events = kPanelComboEvents},
      {.kind = "SlideButtonEx", .name = "参数编辑_模版滑动按钮", .id = ids.slide_template, .parent = ids.content,
       .x = 14, .y = 176, .width = 64, .height = 32, .visible = false, .events = kPanelSlideEvents},
      {.kind = "ButtonEx", .name = "参数编辑_模版按钮Ex", .id = ids.button_template, .parent = ids.content, .x = 14,
       .y = 232, .width = 100, .height = 32, .text = "默认皮肤按钮", .visible = false, .events = kPanelButtonEvents},
      {.kind = "ScrollbarEx", .name = "滚动条EX1", .id = ids.scroll_bar, .parent = ids.panel_group, .x = 451, .y = 22,
       .width = 20, .height = 476, .events = kPanelScrollEvents},
      {.kind = "MinutesboxEx", .name = "右边分组框EX1", .id = ids.item_group, .x = 915, .y = 42, .width = 327,
       .height = 506, .properties = kItemGroupProperties},
      {.kind = "ToolbarEx", .name = "编辑项目工具条EX1", .id = ids.item_toolbar, .parent = ids.item_group, .x = 6,
       .y = 22, .width = 315, .height = 30, .events = kItemToolbarEvents},
      {.kind = "TreeListEx", .name = "编辑项目树形列表框EX", .id = ids.item_tree, .parent = ids.item_group, .x = 6,
       .y = 56, .width = 315, .height = 444, .events = kItemTreeEvents},
  }});
}

// Both lists are computed at compile time, and each layout below takes its controls from one of
// them.
constexpr auto kTopLevelControls = ControlsOf(kItemListEditorIds);
constexpr auto kNestedControls = ControlsOf(kNestedItemEditorIds);

}  // namespace

// Placed at 50, 50 with no style bits; the nested layout below repeats every field but id, name
// and controls.
const framework::WindowLayout kItemListEditorLayout{
    .id = kItemListEditorIds.window,
    .name = "ItemListEditorWindow",
    .title = "项目编辑",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kTopLevelControls,
    .position = framework::WindowPosition{50, 50},
};

const framework::WindowLayout kNestedItemEditorLayout{
    .id = kNestedItemEditorIds.window,
    .name = "NestedItemEditorWindow",
    .title = "项目编辑",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kNestedControls,
    .position = framework::WindowPosition{50, 50},
};

// The command toolbar takes the shared file command buttons unchanged.
const std::span<const ToolbarButtonLayout> kItemListEditorButtons = kFileCommandButtons;

}  // namespace lumo::forms
