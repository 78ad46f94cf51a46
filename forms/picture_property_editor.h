// The picture editor (edit type 1): the library tree panel on the left, the picture box, and the
// command toolbar below it.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct PictureEditorIds {
  static constexpr int32_t kWindow = 1375802302;
  static constexpr int32_t kTitleBar = 701;        // "窗口EX1"
  static constexpr int32_t kLibraryGroup = 702;    // "左边分组框EX1"
  static constexpr int32_t kLibraryToolbar = 703;  // "项目管理工具条EX1"
  static constexpr int32_t kLibraryTree = 704;     // "树形列表框EX1"
  static constexpr int32_t kCommandBar = 705;      // "辅助功能工具条EX7"
  static constexpr int32_t kPictureBox = 707;      // "图片框EX1"
};
extern const lumo::framework::WindowLayout kPictureEditorLayout;
extern const std::span<const ToolbarButtonLayout> kPictureEditorButtons;

}  // namespace lumo::forms
