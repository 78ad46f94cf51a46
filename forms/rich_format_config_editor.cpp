/*
 * Lays out the rich-text format editor: the shared library group and command bar built from kRows,
 * one multi-line edit box for the format text, and the seven command buttons.
 */
#include "forms/rich_format_config_editor.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/library_window_rows.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;
using Ids = RichFormatConfigEditorIds;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "配置编辑器")}};
// Multi-line, so the format text can span lines.
constexpr std::array<LayoutProperty, 1> kTextBoxProperties{{framework::FlagProperty(props::EditboxEx::kMultiLine, true)}};

// The command bar runs under both groups, as in the text and picture editors.
constexpr LibraryWindowRows kRows{.ids = LibraryRowIdsOf<Ids>(), .width = 1024, .title = kTitleBarProperties,
                                  .library_height = 506, .command_bar = {8, 556, 1008}};
// The edit box fills the same area as the picture editor's box: from x 428 to 1016 and from y 42
// to 548.
constexpr std::array<ControlLayout, 1> kOwnControls{{
    {.kind = "EditboxEx", .name = "编辑框EX1", .id = Ids::kTextBox, .x = 428, .y = 42, .width = 588, .height = 506,
     .properties = kTextBoxProperties},
}};
constexpr auto kControls = LibraryWindowControls(kRows, kOwnControls);

// Each button carries 1 to 7 as its third field, in bar order. The hidden placeholder keeps 5, so
// 确定 and 取消 keep 6 and 7.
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
