/*
 * Keeps one process-wide resolver; ResolveCoreEntry forwards names to it and answers 0 while none
 * is set.
 */
#include "binding/static_entries.h"

namespace lumo::binding {
namespace {
LinkedEngineResolver g_linked = nullptr;
}

void SetLinkedEngineResolver(LinkedEngineResolver resolver) { g_linked = resolver; }

EngineAddress ResolveCoreEntry(const char* name) { return g_linked ? g_linked(name) : 0; }

}  // namespace lumo::binding
