#pragma once
// The control hosts' calls into the engine, in one place: the binding's entry table, bound to the
// module that the engine start loaded, so that controls and commands meet in one engine.
#include <cstdint>

#include "binding/engine_entries.h"
#include "engine/abi/control_messages.h"

namespace lumo::hosts {

// The binding's table, after running the engine start when nothing is bound yet.
const binding::EngineEntries& Engine();

// What the engine keeps of a live control's host record (kMessageHostFields); false for a dead
// or unknown handle, or an engine that is not bound.
bool ReadHostFields(int32_t control, engine::HostFields* fields);

}  // namespace lumo::hosts
