/*
 * Resolves the core's linked exports by name from a table built from the export lists, and binds
 * the binding's table and the loader's program side to that resolver. The program side's resolver
 * also answers CallInternalFunction_Ex with a stub, which the core table lacks.
 */
#include "testing/linked_engine/linked_engine.h"

#include <cstring>

#include "binding/loader/engine_loader.h"

namespace lumo::testing {
namespace {

struct NamedEntry {
  const char* name;
  EngineAddress address;
};

#define LUMO_LINKED_ENTRY(name) {#name, reinterpret_cast<EngineAddress>(&::name)},
// Each entry pairs an export's name, as text, with the address of the global function of that
// name.
const NamedEntry kCoreEntries[] = {LUMO_BLOCK_EXPORTS(LUMO_LINKED_ENTRY) LUMO_RECORD_EXPORTS(LUMO_LINKED_ENTRY)
                                       LUMO_SKININFO_EXPORTS(LUMO_LINKED_ENTRY)};
#undef LUMO_LINKED_ENTRY

// The linked core has no CallInternalFunction_Ex (the module's shell serves it): this one serves
// no code, and its presence marks the program side's table as bound.
EngineAddress LUMO_ENGINE_CALL LinkedInternalFunction(int32_t, EngineAddress, EngineAddress, EngineAddress,
                                                      EngineAddress) {
  return 0;
}

// The first argument is ignored; the second carries a pointer to the name's text.
intptr_t LUMO_ENGINE_CALL ResolveLinkedProgramEntry(intptr_t, intptr_t name) {
  const char* text = reinterpret_cast<const char*>(name);
  if (std::strcmp(text, "CallInternalFunction_Ex") == 0) return reinterpret_cast<intptr_t>(&LinkedInternalFunction);
  return ResolveLinkedCoreEntry(text);
}

}  // namespace

void BindLinkedEngine() {
  binding::BindEngineEntries(&ResolveLinkedCoreEntry);
  BindLinkedProgramSide();
}

void BindLinkedProgramSide() {
  loader::ResolveEngineExports(1, reinterpret_cast<EngineAddress>(&ResolveLinkedProgramEntry));
}

EngineAddress ResolveLinkedCoreEntry(const char* name) {
  for (const NamedEntry& entry : kCoreEntries) {
    if (std::strcmp(entry.name, name) == 0) return entry.address;
  }
  return 0;
}

}  // namespace lumo::testing
