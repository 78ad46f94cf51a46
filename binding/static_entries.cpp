#include "binding/static_entries.h"

#include <cstring>

namespace lumo::binding {
namespace {

struct NamedEntry {
  const char* name;
  EngineAddress address;
};

#define LUMO_STATIC_ENTRY(name) {#name, reinterpret_cast<EngineAddress>(&::name)},
const NamedEntry kCoreEntries[] = {LUMO_BLOCK_EXPORTS(LUMO_STATIC_ENTRY) LUMO_RECORD_EXPORTS(LUMO_STATIC_ENTRY)
                                       LUMO_SKININFO_EXPORTS(LUMO_STATIC_ENTRY)};

}  // namespace

EngineAddress ResolveCoreEntry(const char* name) {
  for (const NamedEntry& entry : kCoreEntries) {
    if (std::strcmp(entry.name, name) == 0) return entry.address;
  }
  return 0;
}

#ifdef LUMO_BINDING_WITH_SHELL
namespace {
const NamedEntry kShellEntries[] = {LUMO_BINDING_IMAGE_ENTRIES(LUMO_STATIC_ENTRY)};
}

EngineAddress ResolveCoreAndShellEntry(const char* name) {
  for (const NamedEntry& entry : kShellEntries) {
    if (std::strcmp(entry.name, name) == 0) return entry.address;
  }
  return ResolveCoreEntry(name);
}
#endif

}  // namespace lumo::binding
