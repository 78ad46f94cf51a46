#include "forms/layout_editor.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/layout_flex_lists.h"
#include "forms/library_window_rows.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;
using Ids = LayoutEditorIds;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "布局编辑器")}};
constexpr std::array<LayoutProperty, 1> kMultiLine{{framework::FlagProperty(props::EditboxEx::kMultiLine, true)}};
constexpr std::array<LayoutProperty, 1> kMiddleGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};
constexpr std::array<LayoutProperty, 1> kDesignHiddenTitle{{framework::TextProperty(props::ChoiceboxEx::kTitle, "设计时隐藏")}};

constexpr int32_t kRowPitch = 36;
constexpr int32_t kParameterBoxX = 12 + kPositionRowsWidth + 12;

constexpr ControlLayout ParameterBox(std::string_view name, int32_t id, int32_t row) {
  return {.kind = "EditboxEx", .name = name, .id = id, .parent = Ids::kMiddleGroup, .x = kParameterBoxX,
          .y = 26 + row * kRowPitch, .width = 120, .height = 28};
}

// In the middle group the information box gives up the library's width, so the flexible-layout
// panel keeps its two columns.
constexpr LibraryWindowRows kRows{.ids = LibraryRowIdsOf<Ids>(), .width = 1379, .title = kTitleBarProperties,
                                  .library_height = 574, .command_bar = {428, 624, 943},
                                  .tree_height = 510};
constexpr std::array<ControlLayout, 9> kFixedControls{{
    {.kind = "MinutesboxEx", .name = "中间布局分组框EX", .id = Ids::kMiddleGroup, .x = 428, .y = 42, .width = 943,
     .height = 574, .properties = kMiddleGroupProperties},
    ParameterBox("左边编辑框EX1", Ids::kLeftBox, 0),
    ParameterBox("顶边编辑框EX2", Ids::kTopBox, 1),
    ParameterBox("宽度编辑框EX3", Ids::kWidthBox, 2),
    ParameterBox("高度编辑框EX4", Ids::kHeightBox, 3),
    {.kind = "ChoiceboxEx", .name = "设计隐藏选择框EX20", .id = Ids::kDesignHiddenBox, .parent = Ids::kMiddleGroup,
     .x = 160, .y = 26 + 4 * kRowPitch, .width = 120, .height = 28, .properties = kDesignHiddenTitle},
    {.kind = "EditboxEx", .name = "编辑框EX1", .id = Ids::kInformationBox, .parent = Ids::kMiddleGroup, .x = 12,
     .y = 210, .width = 396, .height = 354, .properties = kMultiLine},
    {.kind = "LabelEx", .name = "标签EX5", .id = Ids::kFlexLabel, .parent = Ids::kMiddleGroup, .x = 420, .y = 210,
     .width = 510, .height = 28, .text = "以下布局功能,参数可参考css的弹性布局器"},
    {.kind = "ScrollLayoutBoxEx", .name = "滚动布局框EX1", .id = Ids::kFlexPanel, .parent = Ids::kMiddleGroup,
     .x = 420, .y = 242, .width = 510, .height = 322},
}};

// The flexible-layout panel: two columns of nine label and drop-down pairs.
constexpr auto kFlexControls = [] {
  std::array<ControlLayout, 2 * kFlexLists.size()> controls{};
  constexpr int32_t kPerColumn = 9;
  for (size_t i = 0; i < kFlexLists.size(); ++i) {
    const int32_t column = static_cast<int32_t>(i) / kPerColumn;
    const int32_t row = static_cast<int32_t>(i) % kPerColumn;
    const int32_t x = 4 + column * 248;
    const int32_t y = 6 + row * 34;
    controls[2 * i] = {.kind = "LabelEx", .name = kFlexLists[i].label,
                       .id = Ids::kFirstFlexLabel + static_cast<int32_t>(i), .parent = Ids::kFlexPanel, .x = x,
                       .y = y, .width = 104, .height = 28, .text = kFlexLists[i].label};
    controls[2 * i + 1] = {.kind = "ComboboxEx", .name = kFlexLists[i].name,
                           .id = Ids::kFirstFlexList + static_cast<int32_t>(i), .parent = Ids::kFlexPanel,
                           .x = x + 106, .y = y, .width = 136, .height = 28};
  }
  return controls;
}();

constexpr auto kControls = LibraryWindowControls(
    kRows, JoinControls(JoinControls(kFixedControls, PositionBoxControls(kLayoutEditorPositionBoxes)), kFlexControls));

}  // namespace

const framework::WindowLayout kLayoutEditorLayout{
    .id = Ids::kWindow,
    .name = "LayoutEditorWindow",
    .title = "布局编辑器",
    .width = 1379,
    .height = 673,
    .style = 0,
    .controls = kControls,
};

const std::span<const ToolbarButtonLayout> kLayoutEditorButtons = kNumberedFileCommandButtons;

}  // namespace lumo::forms
