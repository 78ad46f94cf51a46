#pragma once
// Layout of the skin kind chooser "选择新建皮肤类型": the list of kinds and its two buttons.
#include <cstdint>

#include "platform/framework/form_registry.h"

namespace lumo::forms {

struct SkinKindChooserIds {
  int32_t window;
  int32_t kind_list;       // "图标列表框EX1"
  int32_t confirm_button;  // "确认按钮1"
  int32_t cancel_button;   // "取消按钮2"
  int32_t title_bar;       // "窗口EX1"
};

inline constexpr SkinKindChooserIds kSkinKindChooserIds{370952069, 370952070, 369180734, 369180735, 369180737};

extern const lumo::framework::WindowLayout kSkinKindChooserLayout;

}  // namespace lumo::forms
