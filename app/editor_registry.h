#pragma once
// The one place where the program's editor windows are plugged into the dispatcher.

namespace lumo {

// Plugs in every editor window there is; call once before the first edit.
void RegisterEditorWindows();

}  // namespace lumo
