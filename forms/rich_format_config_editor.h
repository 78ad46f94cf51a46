// The rich-text format editor (edit types 13 and 14): the library tree panel on the left, the
// format's JSON text in one large edit box, and the command toolbar below it.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct RichFormatEditorIds {
  static constexpr int32_t kWindow = 1375802311;
  static constexpr int32_t kTitleBar = 701;        // "窗口EX1"
  static constexpr int32_t kLibraryGroup = 702;    // "左边分组框EX1"
  static constexpr int32_t kLibraryToolbar = 703;  // "项目管理工具条EX1"
  static constexpr int32_t kLibraryTree = 704;     // "树形列表框EX1"
  static constexpr int32_t kCommandBar = 705;      // "辅助功能工具条EX7"
  static constexpr int32_t kTextBox = 706;         // "编辑框EX1"
};
extern const lumo::framework::WindowLayout kRichFormatEditorLayout;
extern const std::span<const ToolbarButtonLayout> kRichFormatEditorButtons;

}  // namespace lumo::forms
