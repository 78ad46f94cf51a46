// The parameter panel's control set: the viewport and content group boxes, the scroll bar and
// the five hidden templates, with the forwarding bindings of the item-list windows; and a small
// window that holds only them, for the panel's tests and pictures.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct ParamEditPanelIds {
  static constexpr int32_t kWindow = 1375802361;
  static constexpr int32_t kViewport = 801;       // "分组框EX4"
  static constexpr int32_t kContent = 802;        // "内容分组框EX"
  static constexpr int32_t kScrollBar = 803;      // "滚动条EX1"
  static constexpr int32_t kLabelTemplate = 804;  // "参数编辑_模版标签"
  static constexpr int32_t kEditTemplate = 805;   // "参数编辑_模版编辑框EX"
  static constexpr int32_t kComboTemplate = 806;  // "参数编辑_模版组合框EX"
  static constexpr int32_t kSlideTemplate = 807;  // "参数编辑_模版滑动按钮"
  static constexpr int32_t kButtonTemplate = 808; // "参数编辑_模版按钮Ex"
};

// Each binding names its handler by the event name the panel's dispatcher takes, so a window
// forwards every one of them with one handler.
std::span<const std::string_view> ParamPanelEventNames();

extern const std::span<const lumo::framework::ControlLayout> kParamPanelControls;
extern const lumo::framework::WindowLayout kParamPanelTestLayout;

}  // namespace lumo::forms
