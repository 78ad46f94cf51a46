// Compiled into every program that links lumo_linked_engine (an interface source), so that the
// binding's ResolveCoreEntry reaches the linked engine before main runs.
#include "binding/static_entries.h"
#include "testing/linked_engine/linked_engine.h"

namespace {
const bool installed = (lumo::binding::SetLinkedEngineResolver(&lumo::testing::ResolveLinkedCoreEntry), true);
}  // namespace
