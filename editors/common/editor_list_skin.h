#pragma once
// Gives one of the editors' lists, trees or bars the program's dark skin of its kind, so its
// light grey texts read (see EditorListSkin).
#include <cstdint>

#include "binding/commands.h"

namespace lumo::editors {

// `kind_code`: 2600 (a drop-down), 2700, 2900, 3000 or 3100; other kinds are left as they are.
void UseEditorListSkin(ControlRef control, int32_t kind_code);

}  // namespace lumo::editors
