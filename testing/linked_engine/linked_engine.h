#pragma once
// The engine linked statically into a test program: resolvers over its exports, so the binding's
// commands run without loading the module (native tests under sanitizers, fuzz targets,
// benchmarks, demos): BindLinkedEngine binds the binding's table and the loader's program side
// (the skin model's direct calls) to it. Tests of what the program runs on Windows load the
// built module.
#include "binding/engine_entries.h"

namespace lumo::testing {

// The core's byte-block, record and skin-info exports.
EngineAddress ResolveLinkedCoreEntry(const char* name);
// Binds both tables to the linked core.
void BindLinkedEngine();
// Binds only the loader's program side to the linked core.
void BindLinkedProgramSide();

}  // namespace lumo::testing

#ifdef _WIN32
namespace lumo::testing {

// The control exports linked in (engine/controls/win), then the core's.
EngineAddress ResolveLinkedControlEntry(const char* name);
// Makes the linked engine's controls draw into their windows and the binding's engine start bind
// them (demos that show the engine linked into the program).
void InstallLinkedEngineStart();

}  // namespace lumo::testing
#endif
