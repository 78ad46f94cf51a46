// The position-mode dialog: edits one `LayoutPositionMode` word on its own (the parameter
// panel's layout-mode rows).
#pragma once

#include <windows.h>

#include <cstdint>

namespace lumo::editors {

// Shows the dialog modally over `owner` with the word's boxes ticked. Answers the ticked boxes'
// word after "确定", the input word unchanged when the dialog was cancelled or closed.
int32_t PickLayoutMode(int32_t word, HWND owner);

}  // namespace lumo::editors
