/*
 * Lays out the rich-text format editor with every control written out: a library group holding its
 * toolbar and tree, one multi-line edit box for the format text, and a command toolbar. It also
 * lists the seven command buttons. Events are bound only by handler name, so the window that loads
 * this layout must supply each name.
 */
#include "forms/rich_format_editor_window.h"

#include <array>

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = RichFormatEditorIds;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "配置编辑器")}};
constexpr std::array<LayoutProperty, 1> kTextBoxProperties{{framework::FlagProperty(props::EditboxEx::kMultiLine, true)}};
// The group spans x 8 to 420. Its toolbar and tree sit 6 in from each side (6 + 400 + 6 = 412),
// and the tree ends at 56 + 444 = 500, 6 above the group's bottom.
constexpr std::array<LayoutProperty, 1> kLibraryGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "素材库")}};
constexpr std::array<LayoutEvent, 1> kCommandEvents{{{0, "OnCommandButton"}}};
// A choice in the tree and the folding of a folder each go to their own handler.
constexpr std::array<LayoutEvent, 2> kTreeEvents{{{0, "OnLibraryItemChosen"}, {10, "OnLibraryFolderFold"}}};
constexpr std::array<LayoutEvent, 1> kLibraryBarEvents{{{0, "OnLibraryButton"}}};

// The library group is as wide as its toolbar's six buttons need; the command bar runs under both
// groups, as in the text and picture editors.
constexpr std::array<ControlLayout, 6> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = Ids::kTitleBar, .x = 0, .y = 0, .width = 1024, .height = 34,
     .properties = kTitleBarProperties},
    {.kind = "MinutesboxEx", .name = "左边分组框EX1", .id = Ids::kLibraryGroup, .x = 8, .y = 42, .width = 412,
     .height = 506, .properties = kLibraryGroupProperties},
    {.kind = "ToolbarEx", .name = "项目管理工具条EX1", .id = Ids::kLibraryToolbar, .parent = Ids::kLibraryGroup,
     .x = 6, .y = 22, .width = 400, .height = 30, .events = kLibraryBarEvents},
    {.kind = "TreeListEx", .name = "树形列表框EX1", .id = Ids::kLibraryTree, .parent = Ids::kLibraryGroup, .x = 6,
     .y = 56, .width = 400, .height = 444, .events = kTreeEvents},
    {.kind = "EditboxEx", .name = "编辑框EX1", .id = Ids::kTextBox, .x = 428, .y = 42, .width = 588, .height = 506,
     .properties = kTextBoxProperties},
    {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = Ids::kCommandBar, .x = 8, .y = 556, .width = 1008,
     .height = 36, .events = kCommandEvents},
}};

// Each button carries 1 to 7 as its third field. The hidden placeholder keeps 5, so the numbers of
// 确定 and 取消 do not shift.
constexpr std::array<ToolbarButtonLayout, 7> kButtons{{
    {"保存到文件", kToolbarButtonAutoWidth, 1},
    {"从文件选择", kToolbarButtonAutoWidth, 2},
    {"复制", kToolbarButtonAutoWidth, 3},
    {"粘贴", kToolbarButtonAutoWidth, 4},
    {"占位", kToolbarButtonHidden, 5},
    {"确定", 100, 6},
    {"取消", 100, 7},
}};

}  // namespace

// In 1024 x 600, the edit box ends at 1016 and the command bar runs from y 556 to 592, which
// leaves 8 at the right and at the bottom.
const framework::WindowLayout kRichFormatEditorLayout{
    .id = Ids::kWindow,
    .name = "RichFormatConfigEditor",
    .title = "配置编辑窗口",
    .width = 1024,
    .height = 600,
    .style = 0,
    .controls = kControls,
};

const std::span<const ToolbarButtonLayout> kRichFormatEditorButtons = kButtons;

}  // namespace lumo::forms
