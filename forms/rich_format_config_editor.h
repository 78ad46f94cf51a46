// The rich-text format editor (edit types 13 and 14): the library tree panel on the left, the
// format's JSON text in one large edit box, and the command toolbar below it.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "forms/library_window_rows.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct RichFormatConfigEditorIds : LibraryRowNumbers {
  static constexpr int32_t kWindow = 1375802311;
  static constexpr int32_t kTextBox = 706;         // "编辑框EX1"
};
extern const lumo::framework::WindowLayout kRichFormatEditorLayout;
extern const std::span<const ToolbarButtonLayout> kRichFormatEditorButtons;

}  // namespace lumo::forms
