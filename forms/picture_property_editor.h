// The picture editor (edit type 1): the library tree panel on the left, the picture box, and the
// command toolbar below it.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "forms/library_window_rows.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct PicturePropertyEditorIds : LibraryRowNumbers {
  static constexpr int32_t kWindow = 1375802302;
  static constexpr int32_t kPictureBox = 707;      // "图片框EX1"
};
extern const lumo::framework::WindowLayout kPictureEditorLayout;
extern const std::span<const ToolbarButtonLayout> kPictureEditorButtons;

}  // namespace lumo::forms
