/*
 * Text-to-picture generator window, built as one constant table of 36 controls. Label and input
 * rows run down the left, 36 pixels apart from y 42. Labels sit at x 16 with their boxes at x 104,
 * and a second pair sits at x 216 and 304. The colour, font name, size, style and render rows add
 * toolbars bound to the shared font event tables. The picture box on the right holds a hidden
 * preview label as its child. A command bar spans the bottom, and kTextPictureGeneratorButtons
 * lists its three button entries. Named controls take numbers from TextPictureGeneratorIds, while
 * the labels use the fixed numbers 950 to 962.
 */
#include "forms/text_picture_generator.h"

#include <array>

#include "engine/abi/control_properties.h"
#include "forms/font_control_bindings.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = TextPictureGeneratorIds;

// Carries the same text as the window title set on kTextPictureGeneratorLayout.
constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "图片文本生成")}};
// The preview label is hidden: the picture box shows its drawing as the box's picture.
constexpr std::array<LayoutProperty, 1> kPreviewProperties{{framework::FlagProperty(props::LabelEx::kVisible, false)}};
// The whole command bar has one handler, so that handler must tell the buttons apart itself.
constexpr std::array<LayoutEvent, 1> kCommandEvents{{{0, "OnCommandButton"}}};
// The picture's width and height: number boxes of their own (content changed, focus).
constexpr std::array<LayoutEvent, 2> kSizeBoxEvents{{{0, "OnSizeBoxChanged"}, {14, "OnSizeBoxFocus"}}};

// Each row is 28 high with 8 pixels between rows, for example 42 + 36 = 78. The size bar has a row
// of its own from x 16 and ends at 596. The 490-wide render bars end at 594. Both stay left of the
// picture box, which spans 605 to 1125 and 42 to 602. The preview label's position is relative to
// the picture box, its parent. Its 100 by 30 size and its text match the defaults of the width,
// height and text boxes. The command bar ends at 641 + 36 = 677, which is 8 above the window's
// 685.
constexpr std::array<ControlLayout, 36> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = Ids::kTitleBar, .x = 0, .y = 0, .width = 1133, .height = 34,
     .properties = kTitleBarProperties},
    {.kind = "LabelEx", .name = "标签EX10", .id = 950, .x = 16, .y = 42, .width = 84, .height = 28, .text = "文本内容:"},
    {.kind = "EditboxEx", .name = "内容参数1编辑框EX1", .id = Ids::kTextBox, .x = 104, .y = 42, .width = 480, .height = 28, .text = "请输入内容", .events = kFontBoxEvents},
    {.kind = "LabelEx", .name = "标签EX11", .id = 951, .x = 16, .y = 78, .width = 84, .height = 28, .text = "宽度:"},
    {.kind = "EditboxEx", .name = "宽度参数1编辑框EX3", .id = Ids::kWidthBox, .x = 104, .y = 78, .width = 100, .height = 28, .text = "100", .events = kSizeBoxEvents},
    {.kind = "LabelEx", .name = "标签EX12", .id = 952, .x = 216, .y = 78, .width = 84, .height = 28, .text = "高度:"},
    {.kind = "EditboxEx", .name = "高度参数1编辑框EX4", .id = Ids::kHeightBox, .x = 304, .y = 78, .width = 100, .height = 28, .text = "30", .events = kSizeBoxEvents},
    {.kind = "LabelEx", .name = "标签EX13", .id = 953, .x = 16, .y = 114, .width = 84, .height = 28, .text = "对齐方式:"},
    {.kind = "EditboxEx", .name = "对齐方式参数1编辑框EX5", .id = Ids::kAlignmentBox, .x = 104, .y = 114, .width = 100, .height = 28, .text = "1", .events = kFontBoxEvents},
    {.kind = "LabelEx", .name = "标签EX14", .id = 954, .x = 216, .y = 114, .width = 84, .height = 28, .text = "角度:"},
    {.kind = "EditboxEx", .name = "旋转角度参数1编辑框EX6", .id = Ids::kAngleBox, .x = 304, .y = 114, .width = 100, .height = 28, .text = "0", .events = kFontBoxEvents},
    {.kind = "LabelEx", .name = "标签EX15", .id = 955, .x = 16, .y = 150, .width = 84, .height = 28, .text = "背景颜色:"},
    {.kind = "EditboxEx", .name = "背景颜色编辑框EX1", .id = Ids::kBackgroundBox, .x = 104, .y = 150, .width = 160, .height = 28, .text = "0", .events = kFontBoxEvents},
    {.kind = "ToolbarEx", .name = "背景颜色参数2工具条EX1", .id = Ids::kBackgroundBar, .x = 272, .y = 150, .width = 133, .height = 28, .events = kFontColourEvents},
    {.kind = "LabelEx", .name = "标签EX16", .id = 956, .x = 16, .y = 186, .width = 84, .height = 28, .text = "字体颜色:"},
    {.kind = "EditboxEx", .name = "字体颜色编辑框EX2", .id = Ids::kTextColourBox, .x = 104, .y = 186, .width = 160, .height = 28, .text = "-7958890", .events = kFontBoxEvents},
    {.kind = "ToolbarEx", .name = "字体颜色参数2工具条EX2", .id = Ids::kTextColourBar, .x = 272, .y = 186, .width = 133, .height = 28, .events = kFontColourEvents},
    {.kind = "LabelEx", .name = "标签EX5", .id = 957, .x = 16, .y = 222, .width = 84, .height = 28, .text = "字体名称:"},
    {.kind = "EditboxEx", .name = "字体名称编辑框EX5", .id = Ids::kNameBox, .x = 104, .y = 222, .width = 200, .height = 28, .text = "宋体", .events = kFontBoxEvents},
    {.kind = "ToolbarEx", .name = "字体名称工具条EX2", .id = Ids::kNameBar, .x = 312, .y = 222, .width = 240, .height = 28, .events = kFontFaceEvents},
    {.kind = "LabelEx", .name = "标签EX1", .id = 958, .x = 16, .y = 258, .width = 84, .height = 28, .text = "字体大小:"},
    {.kind = "EditboxEx", .name = "字体大小编辑框EX1", .id = Ids::kSizeBox, .x = 104, .y = 258, .width = 80, .height = 28, .text = "12", .events = kFontBoxEvents},
    {.kind = "ToolbarEx", .name = "字体大小工具条EX1", .id = Ids::kSizeBar, .x = 16, .y = 294, .width = 580, .height = 28, .events = kFontSizeEvents},
    {.kind = "LabelEx", .name = "标签EX2", .id = 959, .x = 16, .y = 330, .width = 84, .height = 28, .text = "字体风格:"},
    {.kind = "ToolbarEx", .name = "字体风格工具条EX6", .id = Ids::kStyleBar, .x = 104, .y = 330, .width = 320, .height = 28, .events = kFontStyleEvents},
    {.kind = "LabelEx", .name = "标签EX3", .id = 960, .x = 16, .y = 366, .width = 84, .height = 28, .text = "渲染模式:"},
    {.kind = "ToolbarEx", .name = "渲染模式工具条EX3", .id = Ids::kRenderBarA, .x = 104, .y = 366, .width = 490, .height = 28, .events = kFontRenderEvents},
    {.kind = "ToolbarEx", .name = "渲染模式工具条EX8", .id = Ids::kRenderBarB, .x = 104, .y = 402, .width = 490, .height = 28, .events = kFontRenderEvents},
    {.kind = "LabelEx", .name = "标签EX4", .id = 961, .x = 16, .y = 438, .width = 84, .height = 28, .text = "渲染参数1:"},
    {.kind = "EditboxEx", .name = "渲染参数1编辑框EX2", .id = Ids::kParam1Box, .x = 104, .y = 438, .width = 160, .height = 28, .text = "0", .events = kFontBoxEvents},
    {.kind = "LabelEx", .name = "标签EX6", .id = 962, .x = 16, .y = 474, .width = 84, .height = 28, .text = "渲染参数2:"},
    {.kind = "EditboxEx", .name = "渲染参数2编辑框EX3", .id = Ids::kParam2Box, .x = 104, .y = 474, .width = 160, .height = 28, .text = "0", .events = kFontBoxEvents},
    {.kind = "ToolbarEx", .name = "渲染参数2工具条EX5", .id = Ids::kParam2Bar, .x = 272, .y = 474, .width = 133, .height = 28, .events = kFontColourEvents},
    {.kind = "PictureBoxEx", .name = "图片框EX1", .id = Ids::kPictureBox, .x = 605, .y = 42, .width = 520, .height = 560},
    {.kind = "LabelEx", .name = "预览标签EX7", .id = Ids::kPreview, .parent = Ids::kPictureBox, .x = 0, .y = 0, .width = 100, .height = 30, .text = "请输入内容",
     .properties = kPreviewProperties},
    {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = Ids::kCommandBar, .x = 8, .y = 641, .width = 1117, .height = 36, .events = kCommandEvents},
}};

// The hidden placeholder takes no room on the bar, and the two fixed buttons use their given width
// of 100. Their row needs 2 + 2 × (100 + 2) = 206 pixels, well within the bar's 1117.
constexpr std::array<ToolbarButtonLayout, 3> kButtons{{
    {"占位", kToolbarButtonHidden},
    {"确定", 100},
    {"取消", 100},
}};

}  // namespace

// The 1133 by 685 size leaves 8 pixels right of the picture box and the command bar.
const framework::WindowLayout kTextPictureGeneratorLayout{
    .id = Ids::kWindow,
    .name = "TextPictureGenerator",
    .title = "图片文本生成",
    .width = 1133,
    .height = 685,
    .style = 0,
    .controls = kControls,
};

// Views kButtons, whose storage lasts for the whole program.
const std::span<const ToolbarButtonLayout> kTextPictureGeneratorButtons = kButtons;

}  // namespace lumo::forms
