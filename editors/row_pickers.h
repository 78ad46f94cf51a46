#pragma once
// The pickers a parameter panel opens from its rows, owned by the hosting window. Pickers whose
// editor has not been built show the pending notice and leave the row as it was.
#include <windows.h>

#include <functional>

#include "editors/param_edit_panel.h"

namespace lumo::editors {

// `owner` answers the hosting window at the time a picker opens.
RowPickers MakeRowPickers(std::function<HWND()> owner);

}  // namespace lumo::editors
