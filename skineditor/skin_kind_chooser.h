#pragma once
// The skin kind chooser: a modal window in which the user picks the control kind of a skin.
#include <cstdint>

namespace lumo::skineditor {

// The chosen kind, or 0 when the window closed without "确定" (or with nothing selected). The
// nested editor's "新建皮肤" leaves out the dialog, menu and drop-list kinds.
int32_t OpenSkinKindChooser(bool leave_out_first_three);

}  // namespace lumo::skineditor
