#pragma once
// Windows tests of the program's path into the engine: the built engine module, copied beside the
// test program as LumoCore_X32.dll at build time, bound into the binding's table by export name.
#include <windows.h>

#include <string>

#include "binding/command_frame.h"
#include "binding/loader/engine_loader.h"
#include "binding/module_entries.h"

namespace lumo::testing {

// The module beside this program, loaded once (null when it is missing).
inline HMODULE EngineModuleBesideProgram() {
  static HMODULE module = [] {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.resize(folder.find_last_of(L'\\') + 1);
    return LoadLibraryW((folder + L"LumoCore_X32.dll").c_str());
  }();
  return module;
}

// Both tables: the binding's, and the loader's program side, through which the skin model's
// direct calls go.
inline void BindEngineModuleBesideProgram() {
  HMODULE module = EngineModuleBesideProgram();
  binding::BindEngineEntriesFromModule(module);
  if (module)
    loader::ResolveEngineExports(reinterpret_cast<intptr_t>(module),
                                 reinterpret_cast<EngineAddress>(&loader::ResolveExportCallback));
}

// Makes the binding's engine start (the framework's start notice, or the first user of the
// engine) bind the module beside this program, as the program's start binds the one it loads.
inline void InstallEngineModuleBesideProgram() { binding::SetEngineStartRoutine(&BindEngineModuleBesideProgram); }

}  // namespace lumo::testing
