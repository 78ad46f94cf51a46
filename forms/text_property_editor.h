// The text editor (edit type 2): the library tree panel on the left, one large edit box, and the
// command toolbar below it.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "forms/library_window_rows.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct TextPropertyEditorIds : LibraryRowNumbers {
  static constexpr int32_t kWindow = 1375802301;
  static constexpr int32_t kTextBox = 706;         // "编辑框EX1"
};
extern const lumo::framework::WindowLayout kTextEditorLayout;
extern const std::span<const ToolbarButtonLayout> kTextEditorButtons;

}  // namespace lumo::forms
