#pragma once
// Resolvers over engine exports linked into the same program, so the whole command layer runs
// without loading the module (native tests under sanitizers; Windows tests of the images).
#include "binding/engine_entries.h"

namespace lumo::binding {

// The core's byte-block, record and skin-info exports.
EngineAddress ResolveCoreEntry(const char* name);
#ifdef LUMO_BINDING_WITH_SHELL
// The core's exports and the shell's images.
EngineAddress ResolveCoreAndShellEntry(const char* name);
#endif

}  // namespace lumo::binding
