#pragma once
// Binding the entry table to a loaded engine module by its export names.
#include <windows.h>

namespace lumo::binding {

// Binds every entry with GetProcAddress on `module`; null unbinds everything. The binding loader
// calls it once the module is loaded (and the version handshake done).
void BindEngineEntriesFromModule(HMODULE module);

}  // namespace lumo::binding
