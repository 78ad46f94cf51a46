#pragma once
// What the binding does at the framework's start notice on Windows: load the engine with the
// binding loader and bind the command table to that very module. The control hosts reach the
// engine through the same table.
#include <windows.h>

namespace lumo::binding {

// Makes the start notice (LibraryNotify) run StartBindingEngine.
void InstallBindingEngineStart();
// LoadEngineLibrary(0, 0), then the entries bound by name on the module it loaded (none found:
// every entry stays null and every command answers 0 or empty).
void StartBindingEngine();

}  // namespace lumo::binding
