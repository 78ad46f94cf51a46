/*
 * Text editor window: the shared library rows from LibraryWindowRows, plus one multi-line edit
 * box. LibraryWindowControls merges the rows with kOwnControls into kControls.
 */
#include "forms/text_property_editor.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/library_window_rows.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;
using Ids = TextPropertyEditorIds;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "文本编辑器")}};
constexpr std::array<LayoutProperty, 1> kTextBoxProperties{{framework::FlagProperty(props::EditboxEx::kMultiLine, true)}};

// The command bar runs under both groups, as in the picture editor, whose buttons need more than
// the picture box's width.
constexpr LibraryWindowRows kRows{.ids = LibraryRowIdsOf<Ids>(), .width = 1024, .title = kTitleBarProperties,
                                  .library_height = 506, .command_bar = {8, 556, 1008}};
// The box spans 428 to 1016, leaving 8 at the right. Its 506 height matches library_height, so it
// ends at 548, 8 above the command bar at 556.
constexpr std::array<ControlLayout, 1> kOwnControls{{
    {.kind = "EditboxEx", .name = "编辑框EX1", .id = Ids::kTextBox, .x = 428, .y = 42, .width = 588, .height = 506,
     .properties = kTextBoxProperties},
}};
constexpr auto kControls = LibraryWindowControls(kRows, kOwnControls);

}  // namespace

const framework::WindowLayout kTextEditorLayout{
    .id = Ids::kWindow,
    .name = "TextPropertyEditor",
    .title = "文本编辑器",
    .width = 1024,
    .height = 600,
    .style = 0,
    .controls = kControls,
};

// Reuses kFileCommandButtons rather than a button list of its own.
const std::span<const ToolbarButtonLayout> kTextEditorButtons = kFileCommandButtons;

}  // namespace lumo::forms
