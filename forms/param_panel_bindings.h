// The bindings of the parameter panel's templates, content box and scroll bar: each names its
// handler by the event name the panel's dispatcher takes. Shared by every window that holds the
// panel's control set.
#pragma once

#include <array>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

using framework::LayoutEvent;

inline constexpr std::array<LayoutEvent, 4> kPanelEditEvents{{{0, "模版编辑框Ex_内容被改变"},
                                                              {11, "模版编辑框Ex_滚轮事件"},
                                                              {12, "模版编辑框Ex_键盘事件"},
                                                              {14, "模版编辑框Ex_焦点事件"}}};
inline constexpr std::array<LayoutEvent, 4> kPanelComboEvents{{{1, "模版组合框Ex_列表被选择"},
                                                               {12, "模版组合框Ex_滚轮事件"},
                                                               {13, "模版组合框Ex_键盘事件"},
                                                               {15, "模版组合框Ex_焦点事件"}}};
inline constexpr std::array<LayoutEvent, 3> kPanelSlideEvents{{{11, "模版滑动按钮Ex_滚轮事件"},
                                                               {12, "模版滑动按钮Ex_键盘事件"},
                                                               {14, "模版滑动按钮Ex_焦点事件"}}};
inline constexpr std::array<LayoutEvent, 4> kPanelButtonEvents{{{0, "模版按钮Ex_鼠标左键单击"},
                                                                {10, "模版按钮Ex_滚轮事件"},
                                                                {11, "模版按钮Ex_键盘事件"},
                                                                {13, "模版按钮Ex_焦点事件"}}};
inline constexpr std::array<LayoutEvent, 1> kPanelLabelEvents{{{10, "模版标签Ex_滚轮事件"}}};
inline constexpr std::array<LayoutEvent, 1> kPanelContentEvents{{{10, "模版分组框Ex_滚轮事件"}}};
inline constexpr std::array<LayoutEvent, 1> kPanelScrollEvents{{{0, "内容滚动条Ex_进度位置改变"}}};

}  // namespace lumo::forms
