/*
 * Lists the parameter panel's eight controls and the eighteen handler names its bindings use, and
 * builds a small test window around them. Each control takes its bindings from the shared tables
 * in param_panel_bindings.h. ParamPanelEventNames returns those same eighteen names (4 edit, 4
 * combo, 3 slide, 4 button, label, content box and scroll bar), so a host can forward every one.
 */
#include "forms/param_edit_panel.h"

#include <array>

#include "forms/param_panel_bindings.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using Ids = ParamEditPanelIds;

// The eighteenth name, the content box's wheel event, is here because this content box binds
// kPanelContentEvents.
constexpr std::array<std::string_view, 18> kEventNames{
    "内容滚动条Ex_进度位置改变", "模版编辑框Ex_内容被改变", "模版组合框Ex_列表被选择", "模版按钮Ex_鼠标左键单击",
    "模版按钮Ex_焦点事件",       "模版滑动按钮Ex_焦点事件", "模版编辑框Ex_焦点事件",   "模版组合框Ex_焦点事件",
    "模版按钮Ex_滚轮事件",       "模版滑动按钮Ex_滚轮事件", "模版编辑框Ex_滚轮事件",   "模版组合框Ex_滚轮事件",
    "模版标签Ex_滚轮事件",       "模版分组框Ex_滚轮事件",   "模版按钮Ex_键盘事件",     "模版滑动按钮Ex_键盘事件",
    "模版编辑框Ex_键盘事件",     "模版组合框Ex_键盘事件"};

// The viewport at its design size; the scroll bar sits over the viewport's right edge, where
// the content box leaves room for it when it shows (its design height of 632 would overhang the
// 528-pixel viewport, so it takes the viewport's height). The templates stay hidden.
constexpr std::array<ControlLayout, 8> kControls{{
    {.kind = "MinutesboxEx", .name = "分组框EX4", .id = Ids::kViewport, .x = 8, .y = 8, .width = 463, .height = 528},
    {.kind = "MinutesboxEx", .name = "内容分组框EX", .id = Ids::kContent, .parent = Ids::kViewport, .x = 0, .y = 0,
     .width = 556, .height = 556, .events = kPanelContentEvents},
    {.kind = "LabelEx", .name = "参数编辑_模版标签", .id = Ids::kLabelTemplate, .parent = Ids::kContent, .x = 14, .y = 8,
     .width = 128, .height = 32, .visible = false, .events = kPanelLabelEvents},
    {.kind = "EditboxEx", .name = "参数编辑_模版编辑框EX", .id = Ids::kEditTemplate, .parent = Ids::kContent, .x = 14,
     .y = 64, .width = 344, .height = 32, .visible = false, .events = kPanelEditEvents},
    {.kind = "ComboboxEx", .name = "参数编辑_模版组合框EX", .id = Ids::kComboTemplate, .parent = Ids::kContent,
     .x = 14, .y = 120, .width = 344, .height = 32, .visible = false, .events = kPanelComboEvents},
    {.kind = "SlideButtonEx", .name = "参数编辑_模版滑动按钮", .id = Ids::kSlideTemplate, .parent = Ids::kContent,
     .x = 14, .y = 176, .width = 64, .height = 32, .visible = false, .events = kPanelSlideEvents},
    {.kind = "ButtonEx", .name = "参数编辑_模版按钮Ex", .id = Ids::kButtonTemplate, .parent = Ids::kContent, .x = 14,
     .y = 232, .width = 100, .height = 32, .text = "默认皮肤按钮", .visible = false, .events = kPanelButtonEvents},
    {.kind = "ScrollbarEx", .name = "滚动条EX1", .id = Ids::kScrollBar, .x = 451, .y = 8, .width = 20, .height = 528,
     .events = kPanelScrollEvents},
}};

}  // namespace

std::span<const std::string_view> ParamPanelEventNames() { return kEventNames; }

// Host windows take the control table through this span. The scroll bar has no parent here, so its
// position is given in the host window.
const std::span<const framework::ControlLayout> kParamPanelControls = kControls;

// 479 x 544 is the viewport's 463 x 528 with 8 on every side. The scroll bar's 451 + 20 = 471 is
// the viewport's right edge.
const framework::WindowLayout kParamPanelTestLayout{
    .id = Ids::kWindow,
    .name = "ParamPanelTestWindow",
    .title = "参数面板",
    .width = 479,
    .height = 544,
    .style = framework::kWindowStandard,
    .controls = kControls,
};

}  // namespace lumo::forms
