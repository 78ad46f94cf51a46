/*
 * Lets the engine's controls, linked into the program, serve the binding: InstallLinkedEngineStart
 * installs the control windows and makes the engine start bind the binding's table to
 * ResolveLinkedControlEntry and the loader's program side to the linked core.
 */
#include <cstring>

#include "binding/command_frame.h"
#include "engine/controls/win/control_window.h"
#include "testing/linked_engine/linked_engine.h"

namespace lumo::testing {
namespace {

struct NamedEntry {
  const char* name;
  EngineAddress address;
};

#define LUMO_LINKED_ENTRY(name) {#name, reinterpret_cast<EngineAddress>(&::name)},
const NamedEntry kControlEntries[] = {LUMO_CONTROL_EXPORTS(LUMO_LINKED_ENTRY)};
#undef LUMO_LINKED_ENTRY

void BindLinkedControls() {
  binding::BindEngineEntries(&ResolveLinkedControlEntry);
  BindLinkedProgramSide();
}

}  // namespace

// Exact-name scan; any other name falls to the core, which answers 0 when unknown.
EngineAddress ResolveLinkedControlEntry(const char* name) {
  for (const NamedEntry& entry : kControlEntries) {
    if (std::strcmp(entry.name, name) == 0) return entry.address;
  }
  return ResolveLinkedCoreEntry(name);
}

void InstallLinkedEngineStart() {
  engine::InstallControlWindows();
  binding::SetEngineStartRoutine(&BindLinkedControls);
}

}  // namespace lumo::testing
