#pragma once
// The core's entries of an engine linked into the same program (byte blocks, records, skin infos),
// for tests, fuzz targets and benchmarks that run the command layer without loading the module.
// The binding holds no engine: test support (testing/linked_engine) installs the resolver when it
// is linked in; in the program ResolveCoreEntry answers 0 for every name.
#include "binding/engine_entries.h"

namespace lumo::binding {

using LinkedEngineResolver = EngineAddress (*)(const char* name);
void SetLinkedEngineResolver(LinkedEngineResolver resolver);
EngineAddress ResolveCoreEntry(const char* name);

}  // namespace lumo::binding
