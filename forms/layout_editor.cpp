/*
 * Builds the layout editor window as a compile-time table whose controls follow a resizable
 * window. Each control that must grow or move gets a following-layout record wrapped into a
 * property. That property goes either to the shared library rows through kRows or to the middle
 * group's own controls. LibraryWindowControls then puts the middle group's controls, the shared
 * position boxes and the generated flexible-layout controls between the library rows and the
 * command bar, 72 controls in all. The window also carries a minimum size.
 */
#include "forms/layout_editor.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/following_layout.h"
#include "forms/layout_flex_lists.h"
#include "forms/library_window_rows.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = LayoutEditorIds;

constexpr int32_t kWidth = 1379;
constexpr int32_t kHeight = 673;
constexpr int32_t kGroupHeight = 574;
constexpr int32_t kMiddleWidth = 943;
constexpr int32_t kTreeHeight = 510;
constexpr int32_t kCommandBarY = 624;
// Where room is short (a small host window) the window is laid out smaller, down to this: the
// information box and the flexible-layout panel (which scrolls) give up width and height, the
// command bar stays under them.
constexpr int32_t kMinWidth = 1240;
constexpr int32_t kMinHeight = 600;

// How the controls follow the window's size (forms/following_layout.h).
constexpr ShortLayoutRecord kTitleBarFollows = FollowingLayout(kLayoutWidthParent, 0, 0, 0, 34);
// Parent-following sizes are given as the design size minus the parent's: the group's height is
// 574 - 673 = -99, while its origin and 412 width stay fixed.
constexpr ShortLayoutRecord kLibraryFollows =
    FollowingLayout(kLayoutHeightParent, library_rows::kGroupX, library_rows::kGroupY, library_rows::kGroupWidth,
                    kGroupHeight - kHeight);
// The tree's parent is the library group, so its height offset is taken against the group's 574:
// 510 - 574 = -64. Its width stays 412 - 12 = 400.
constexpr ShortLayoutRecord kTreeFollows =
    FollowingLayout(kLayoutHeightParent, library_rows::kInnerX, library_rows::kTreeY,
                    library_rows::kGroupWidth - 2 * library_rows::kInnerX, kTreeHeight - kGroupHeight);
// Kept to the bottom: y is 624 + 36 - 673 = -13, the gap from its lower edge to the window's. Its
// width offset 943 - 1379 = -436 is the middle group's too.
constexpr ShortLayoutRecord kCommandBarFollows =
    FollowingLayout(kLayoutWidthParent | kLayoutTopBottom, 428, kCommandBarY + library_rows::kCommandBarHeight - kHeight,
                    kMiddleWidth - kWidth, library_rows::kCommandBarHeight);
constexpr ShortLayoutRecord kMiddleFollows =
    FollowingLayout(kLayoutWidthParent | kLayoutHeightParent, 428, 42, kMiddleWidth - kWidth, kGroupHeight - kHeight);
constexpr ShortLayoutRecord kInformationFollows =
    FollowingLayout(kLayoutWidthParent | kLayoutHeightParent, 12, 210, 396 - kMiddleWidth, 354 - kGroupHeight);
// Kept to the middle group's right: 420 + 510 - 943 = -13 is the gap from the label's right edge,
// 930, to the group's. The label and the panel below keep their 510 width.
constexpr ShortLayoutRecord kFlexLabelFollows = FollowingLayout(kLayoutLeftRight, 420 + 510 - kMiddleWidth, 210, 510, 28);
constexpr ShortLayoutRecord kFlexPanelFollows =
    FollowingLayout(kLayoutLeftRight | kLayoutHeightParent, 420 + 510 - kMiddleWidth, 242, 510, 322 - kGroupHeight);

constexpr std::array<LayoutProperty, 2> kTitleBarProperties{
    {framework::TextProperty(props::WindowEx::kTitle, "布局编辑器"),
     FollowingLayoutProperty(props::WindowEx::kLayout, kTitleBarFollows)}};
// A non-empty group span replaces the rows' default title list, so the title is copied from
// library_rows::kGroupProperties ahead of the layout record.
constexpr std::array<LayoutProperty, 2> kLibraryGroupProperties{
    {library_rows::kGroupProperties[0], FollowingLayoutProperty(props::MinutesboxEx::kLayout, kLibraryFollows)}};
constexpr std::array<LayoutProperty, 1> kTreeProperties{{FollowingLayoutProperty(props::TreeListEx::kLayout, kTreeFollows)}};
constexpr std::array<LayoutProperty, 1> kCommandBarProperties{
    {FollowingLayoutProperty(props::ToolbarEx::kLayout, kCommandBarFollows)}};
constexpr std::array<LayoutProperty, 2> kInformationBoxProperties{{framework::FlagProperty(props::EditboxEx::kMultiLine, true),
                                                    FollowingLayoutProperty(props::EditboxEx::kLayout, kInformationFollows)}};
constexpr std::array<LayoutProperty, 2> kMiddleGroupProperties{
    {framework::TextProperty(props::MinutesboxEx::kTitle, ""),
     FollowingLayoutProperty(props::MinutesboxEx::kLayout, kMiddleFollows)}};
constexpr std::array<LayoutProperty, 1> kFlexLabelProperties{
    {FollowingLayoutProperty(props::LabelEx::kLayout, kFlexLabelFollows)}};
constexpr std::array<LayoutProperty, 1> kFlexPanelProperties{
    {FollowingLayoutProperty(props::ScrollLayoutBoxEx::kLayout, kFlexPanelFollows)}};
constexpr std::array<LayoutProperty, 1> kDesignHiddenTitle{{framework::TextProperty(props::ChoiceboxEx::kTitle, "设计时隐藏")}};

constexpr int32_t kRowPitch = 36;
// The position rows end 596 past their x of 12 (56 + 404 + 136), so with a 12 gap the parameter
// boxes start at 620.
constexpr int32_t kParameterBoxX = 12 + kPositionRowsWidth + 12;

// The four parameter boxes are number boxes: content changed, key and focus.
constexpr std::array<LayoutEvent, 3> kParameterBoxEvents{
    {{0, "OnParameterBoxChanged"}, {12, "OnParameterBoxKey"}, {14, "OnParameterBoxFocus"}}};

// Rows use the placement's y of 26 and its default pitch of 36, so box row r lines up with
// position row r: row 0 at 26, row 3 at 134.
constexpr ControlLayout ParameterBox(std::string_view name, int32_t id, int32_t row) {
  return {.kind = "EditboxEx", .name = name, .id = id, .parent = Ids::kMiddleGroup, .x = kParameterBoxX,
          .y = 26 + row * kRowPitch, .width = 120, .height = 28, .events = kParameterBoxEvents};
}

// In the middle group the information box gives up the library's width, so the flexible-layout
// panel keeps its two columns.
constexpr LibraryWindowRows kRows{.ids = LibraryRowIdsOf<Ids>(), .width = kWidth, .title = kTitleBarProperties,
                                  .library_height = kGroupHeight, .command_bar = {428, kCommandBarY, kMiddleWidth},
                                  .tree_height = kTreeHeight, .group = kLibraryGroupProperties,
                                  .tree = kTreeProperties, .command = kCommandBarProperties};
// The design-hidden box sits on row 4 (26 + 4 * 36 = 170) at x 160, right of the custom box, which
// spans 12 to 144.
constexpr std::array<ControlLayout, 9> kFixedControls{{
    {.kind = "MinutesboxEx", .name = "中间布局分组框EX", .id = Ids::kMiddleGroup, .x = 428, .y = 42,
     .width = kMiddleWidth, .height = kGroupHeight, .properties = kMiddleGroupProperties},
    ParameterBox("左边编辑框EX1", Ids::kLeftBox, 0),
    ParameterBox("顶边编辑框EX2", Ids::kTopBox, 1),
    ParameterBox("宽度编辑框EX3", Ids::kWidthBox, 2),
    ParameterBox("高度编辑框EX4", Ids::kHeightBox, 3),
    {.kind = "ChoiceboxEx", .name = "设计隐藏选择框EX20", .id = Ids::kDesignHiddenBox, .parent = Ids::kMiddleGroup,
     .x = 160, .y = 26 + 4 * kRowPitch, .width = 120, .height = 28, .properties = kDesignHiddenTitle},
    {.kind = "EditboxEx", .name = "编辑框EX1", .id = Ids::kInformationBox, .parent = Ids::kMiddleGroup, .x = 12,
     .y = 210, .width = 396, .height = 354, .properties = kInformationBoxProperties},
    {.kind = "LabelEx", .name = "标签EX5", .id = Ids::kFlexLabel, .parent = Ids::kMiddleGroup, .x = 420, .y = 210,
     .width = 510, .height = 28, .text = "以下布局功能,参数可参考css的弹性布局器", .properties = kFlexLabelProperties},
    {.kind = "ScrollLayoutBoxEx", .name = "滚动布局框EX1", .id = Ids::kFlexPanel, .parent = Ids::kMiddleGroup,
     .x = 420, .y = 242, .width = 510, .height = 322, .properties = kFlexPanelProperties},
}};

// The flexible-layout panel: two columns of nine label and drop-down pairs.
constexpr auto kFlexControls = [] {
  // Each list entry yields a label at 2i and a drop-down at 2i + 1.
  std::array<ControlLayout, 2 * kFlexLists.size()> controls{};
  constexpr int32_t kPerColumn = 9;
  for (size_t i = 0; i < kFlexLists.size(); ++i) {
    // Entries 0 to 8 fill the left column and 9 to 17 the right: entry 10 lands in column 1, row
    // 1, at x 4 + 248 = 252, y 6 + 34 = 40.
    const int32_t column = static_cast<int32_t>(i) / kPerColumn;
    const int32_t row = static_cast<int32_t>(i) % kPerColumn;
    const int32_t x = 4 + column * 248;
    const int32_t y = 6 + row * 34;
    // Labels are numbered 850 to 867 and drop-downs 870 to 887 in list order. The right column
    // ends at 252 + 106 + 136 = 494, inside the panel's 510.
    controls[2 * i] = {.kind = "LabelEx", .name = kFlexLists[i].label,
                       .id = Ids::kFirstFlexLabel + static_cast<int32_t>(i), .parent = Ids::kFlexPanel, .x = x,
                       .y = y, .width = 104, .height = 28, .text = kFlexLists[i].label};
    controls[2 * i + 1] = {.kind = "ComboboxEx", .name = kFlexLists[i].name,
                           .id = Ids::kFirstFlexList + static_cast<int32_t>(i), .parent = Ids::kFlexPanel,
                           .x = x + 106, .y = y, .width = 136, .height = 28};
  }
  return controls;
}();

// The own controls are the 9 fixed ones, then the 23 position labels and boxes, then the 36
// flexible ones.
constexpr auto kControls = LibraryWindowControls(
    kRows, JoinControls(JoinControls(kFixedControls, PositionBoxControls(kLayoutEditorPositionBoxes)), kFlexControls));

}  // namespace

const framework::WindowLayout kLayoutEditorLayout{
    .id = Ids::kWindow,
    .name = "LayoutEditorWindow",
    .title = "布局编辑器",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kControls,
    .min_width = kMinWidth,
    .min_height = kMinHeight,
};

const std::span<const ToolbarButtonLayout> kLayoutEditorButtons = kNumberedFileCommandButtons;

}  // namespace lumo::forms
