#include "testing/linked_engine/linked_engine.h"

#include <cstring>

namespace lumo::testing {
namespace {

struct NamedEntry {
  const char* name;
  EngineAddress address;
};

#define LUMO_LINKED_ENTRY(name) {#name, reinterpret_cast<EngineAddress>(&::name)},
const NamedEntry kCoreEntries[] = {LUMO_BLOCK_EXPORTS(LUMO_LINKED_ENTRY) LUMO_RECORD_EXPORTS(LUMO_LINKED_ENTRY)
                                       LUMO_SKININFO_EXPORTS(LUMO_LINKED_ENTRY)};
#undef LUMO_LINKED_ENTRY

}  // namespace

EngineAddress ResolveLinkedCoreEntry(const char* name) {
  for (const NamedEntry& entry : kCoreEntries) {
    if (std::strcmp(entry.name, name) == 0) return entry.address;
  }
  return 0;
}

}  // namespace lumo::testing
