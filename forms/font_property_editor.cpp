/*
 * Builds the font editor's 1024 x 600 window from the shared library rows plus eighteen controls
 * of its own, and gives it its own nine-button command bar. Inside the middle group, each caption
 * label pairs with an edit box or toolbar on a row that Row places. Every box and bar binds one of
 * the shared font event bindings, so both render bars report to one handler and all four edit
 * boxes to another.
 */
#include "forms/font_property_editor.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/font_control_bindings.h"
#include "forms/library_window_rows.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;
using Ids = FontPropertyEditorIds;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "字体编辑")}};
constexpr std::array<LayoutProperty, 1> kMiddleGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};

// The command bar runs under both groups, since its nine buttons need more than the middle group's
// width. Inside the middle group: captions at x 12 (the longest takes 60 pixels), boxes from x 80,
// each row 36 high; the seventeen size buttons "8" to "24", 24 pixels each, take 444 pixels right of
// a narrow size box.
constexpr int32_t kCaptionX = 12, kCaptionWidth = 64, kFieldX = 80, kRowHeight = 28;
// Row(n) = 22 + 36 n gives each row's top, for example Row(0) = 22 and Row(6) = 238. With controls
// 28 high, this leaves 8 between rows.
constexpr int32_t Row(int32_t n) { return 22 + 36 * n; }

// The command bar starts at x 8 and is 1008 wide, so it ends at 1016, 8 inside the 1024 width. A
// library_height of 506 equals the middle group's height.
constexpr LibraryWindowRows kRows{.ids = LibraryRowIdsOf<Ids>(), .width = 1024, .title = kTitleBarProperties,
                                  .library_height = 506, .command_bar = {8, 556, 1008}};
// The middle group at 428, 588 wide, also ends at 1016. The name box ends at 80 + 200 = 280 and
// its bar starts at 288. The size box ends at 80 + 44 = 124, and its bar starts at 128 and is 452
// wide, ending at 580, 8 inside the group. The parameter-2 box ends at 240 and its bar starts at
// 248. The render-mode caption has one row, but its two bars fill rows 3 and 4. The preview at
// Row(7) + 8 = 282 is 220 high and ends at 502, within the group's 506.
constexpr std::array<ControlLayout, 18> kOwnControls{{
    {.kind = "MinutesboxEx", .name = "中间布局分组框EX", .id = Ids::kMiddleGroup, .x = 428, .y = 42, .width = 588,
     .height = 506, .properties = kMiddleGroupProperties},
    {.kind = "LabelEx", .name = "标签EX5", .id = 730, .parent = Ids::kMiddleGroup, .x = kCaptionX, .y = Row(0),
     .width = kCaptionWidth, .height = kRowHeight, .text = "字体名称:"},
    {.kind = "EditboxEx", .name = "字体名称编辑框EX5", .id = Ids::kNameBox, .parent = Ids::kMiddleGroup,
     .x = kFieldX, .y = Row(0), .width = 200, .height = kRowHeight, .events = kFontBoxEvents},
    {.kind = "ToolbarEx", .name = "字体名称工具条EX2", .id = Ids::kNameBar, .parent = Ids::kMiddleGroup, .x = 288,
     .y = Row(0), .width = 240, .height = kRowHeight, .events = kFontFaceEvents},
    {.kind = "LabelEx", .name = "标签EX1", .id = 731, .parent = Ids::kMiddleGroup, .x = kCaptionX, .y = Row(1),
     .width = kCaptionWidth, .height = kRowHeight, .text = "字体大小:"},
    {.kind = "EditboxEx", .name = "字体大小编辑框EX1", .id = Ids::kSizeBox, .parent = Ids::kMiddleGroup,
     .x = kFieldX, .y = Row(1), .width = 44, .height = kRowHeight, .events = kFontBoxEvents},
    {.kind = "ToolbarEx", .name = "字体大小工具条EX1", .id = Ids::kSizeBar, .parent = Ids::kMiddleGroup, .x = 128,
     .y = Row(1), .width = 452, .height = kRowHeight, .events = kFontSizeEvents},
    {.kind = "LabelEx", .name = "标签EX2", .id = 732, .parent = Ids::kMiddleGroup, .x = kCaptionX, .y = Row(2),
     .width = kCaptionWidth, .height = kRowHeight, .text = "字体风格:"},
    {.kind = "ToolbarEx", .name = "字体风格工具条EX6", .id = Ids::kStyleBar, .parent = Ids::kMiddleGroup,
     .x = kFieldX, .y = Row(2), .width = 320, .height = kRowHeight, .events = kFontStyleEvents},
    {.kind = "LabelEx", .name = "标签EX3", .id = 733, .parent = Ids::kMiddleGroup, .x = kCaptionX, .y = Row(3),
     .width = kCaptionWidth, .height = kRowHeight, .text = "渲染模式:"},
    {.kind = "ToolbarEx", .name = "渲染模式工具条EX3", .id = Ids::kRenderBarA, .parent = Ids::kMiddleGroup,
     .x = kFieldX, .y = Row(3), .width = 496, .height = kRowHeight, .events = kFontRenderEvents},
    {.kind = "ToolbarEx", .name = "渲染模式工具条EX8", .id = Ids::kRenderBarB, .parent = Ids::kMiddleGroup,
     .x = kFieldX, .y = Row(4), .width = 496, .height = kRowHeight, .events = kFontRenderEvents},
    {.kind = "LabelEx", .name = "标签EX4", .id = 734, .parent = Ids::kMiddleGroup, .x = kCaptionX, .y = Row(5),
     .width = kCaptionWidth, .height = kRowHeight, .text = "渲染参数1:"},
    {.kind = "EditboxEx", .name = "渲染参数1编辑框EX2", .id = Ids::kParam1Box, .parent = Ids::kMiddleGroup,
     .x = kFieldX, .y = Row(5), .width = 160, .height = kRowHeight, .events = kFontBoxEvents},
    {.kind = "LabelEx", .name = "标签EX6", .id = 735, .parent = Ids::kMiddleGroup, .x = kCaptionX, .y = Row(6),
     .width = kCaptionWidth, .height = kRowHeight, .text = "渲染参数2:"},
    {.kind = "EditboxEx", .name = "渲染参数2编辑框EX3", .id = Ids::kParam2Box, .parent = Ids::kMiddleGroup,
     .x = kFieldX, .y = Row(6), .width = 160, .height = kRowHeight, .events = kFontBoxEvents},
    {.kind = "ToolbarEx", .name = "渲染参数2工具条EX5", .id = Ids::kParam2Bar, .parent = Ids::kMiddleGroup,
     .x = 248, .y = Row(6), .width = 133, .height = kRowHeight, .events = kFontColourEvents},
    {.kind = "LabelEx", .name = "预览标签EX7", .id = Ids::kPreview, .parent = Ids::kMiddleGroup, .x = kCaptionX,
     .y = Row(7) + 8, .width = 564, .height = 220, .text = "字体预览效果"},
}};
constexpr auto kControls = LibraryWindowControls(kRows, kOwnControls);

// Unlike kFileCommandButtons, "复制字节集代码" takes the fifth place and "复制命令代码" is shown, so only "占位"
// is hidden. Item data stays 0 on all nine.
constexpr std::array<ToolbarButtonLayout, 9> kButtons{{
    {"保存到文件"},
    {"从文件选择"},
    {"复制"},
    {"粘贴"},
    {"复制字节集代码"},
    {"复制命令代码"},
    {"占位", kToolbarButtonHidden},
    {"确定", 100},
    {"取消", 100},
}};

}  // namespace

// The width matches the 1024 given to kRows.
const framework::WindowLayout kFontEditorLayout{
    .id = Ids::kWindow,
    .name = "FontEditor",
    .title = "字体编辑",
    .width = 1024,
    .height = 600,
    .style = 0,
    .controls = kControls,
};

// The span views a namespace-scope array of static storage, so it stays valid for the whole run.
const std::span<const ToolbarButtonLayout> kFontEditorButtons = kButtons;

}  // namespace lumo::forms
