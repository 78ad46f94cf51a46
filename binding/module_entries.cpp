/*
 * Binds the engine entry table to a loaded module by export name through GetProcAddress, or
 * unbinds it on null.
 */
#include "binding/module_entries.h"

#include "binding/engine_entries.h"

namespace lumo::binding {

void BindEngineEntriesFromModule(HMODULE module) {
  if (!module) {
    UnbindEngineEntries();
    return;
  }
  BindEngineEntries([module](const char* name) -> EngineAddress {
    return reinterpret_cast<EngineAddress>(GetProcAddress(module, name));
  });
}

}  // namespace lumo::binding
