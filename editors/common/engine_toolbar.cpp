/*
 * Adapts an engine toolbar control to ToolbarButtons by forwarding each call to the matching
 * engine command, so the shared toolbar routines run on real windows as on test fakes.
 */
#include "editors/common/engine_toolbar.h"

#include "binding/commands.h"

namespace lumo::editors {

int32_t EngineToolbar::Count() const { return GetButtonCount_ToolbarEx(toolbar_); }
int32_t EngineToolbar::Data(int32_t index) const { return GetButtonData_ToolbarEx(toolbar_, index); }
// The engine reports selection as an integer, and any non-zero value counts as selected.
bool EngineToolbar::Selected(int32_t index) const { return GetButtonSelected_ToolbarEx(toolbar_, index) != 0; }
void EngineToolbar::SetSelected(int32_t index, bool selected) { SetButtonSelected_ToolbarEx(toolbar_, index, selected); }

}  // namespace lumo::editors
