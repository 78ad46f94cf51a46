#pragma once
// What the binding does at the framework's start notice on Windows: load the engine with the
// binding loader and bind the command table to that very module.
#include <windows.h>

namespace lumo::binding {

// Told the module that the start loaded (null when none), so that other users of the engine in
// the program (the control hosts) bind to the same one.
using EngineModuleLoaded = void (*)(HMODULE module);

// Makes the start notice (LibraryNotify) run StartBindingEngine, then `loaded` when given.
void InstallBindingEngineStart(EngineModuleLoaded loaded = nullptr);
// LoadEngineLibrary(0, 0), then the entries bound by name on the module it loaded (none found:
// every entry stays null and every command answers 0 or empty).
void StartBindingEngine();

}  // namespace lumo::binding
