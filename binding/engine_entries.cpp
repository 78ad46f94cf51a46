/*
 * Keeps one process-wide table of engine entry pointers and fills it by name through a resolver.
 * The table macros expand to one BindOne call per entry. A full bind replaces every pointer, even
 * with null. A bind of missing entries keeps the pointers already set. Commands read the table
 * through BoundEntries, and EngineEntryNames gives the same names as strings.
 */
#include "binding/engine_entries.h"

namespace lumo::binding {
namespace {

// A function-local static, so every pointer starts null from its member initializer on first use.
EngineEntries& Entries() {
  static EngineEntries entries;
  return entries;
}

// Whether the entries were last bound to a module.
struct BindingState {
  bool bound = false;
};
BindingState binding_state;

template <class Pointer>
void BindOne(Pointer& entry, const EntryResolver& resolver, const char* name, bool only_missing) {
  // With only_missing, a pointer already set stays as it is, even when the resolver would give
  // another address.
  if (only_missing && entry) return;
  // An empty resolver gives 0, so a full bind with it nulls every entry, while a missing-only bind
  // with it changes nothing.
  EngineAddress address = resolver ? resolver(name) : 0;
  entry = reinterpret_cast<Pointer>(address);
}

// The flag ends true after any non-empty resolver. It also stays true when an empty resolver binds
// only missing entries after an earlier bind. A full bind with an empty resolver clears it.
void Bind(const EntryResolver& resolver, bool only_missing) {
  EngineEntries& e = Entries();
// The stringized field name is the export name passed to the resolver.
#define LUMO_BIND_DECLARED(name, ...) BindOne(e.name, resolver, #name, only_missing);
#define LUMO_BIND_NOTHING(...)
#define LUMO_BIND_ENGINE(name) BindOne(e.name, resolver, #name, only_missing);
  LUMO_BINDING_DECLARED_COMMANDS(LUMO_BIND_DECLARED, LUMO_BIND_NOTHING)
  LUMO_BINDING_EXTRA_ENTRIES(LUMO_BIND_DECLARED)
  LUMO_BINDING_ENGINE_DECLARED_ENTRIES(LUMO_BIND_ENGINE)
#undef LUMO_BIND_DECLARED
#undef LUMO_BIND_NOTHING
#undef LUMO_BIND_ENGINE
  binding_state.bound = static_cast<bool>(resolver) || (only_missing && binding_state.bound);
}

}  // namespace

void BindEngineEntries(const EntryResolver& resolver) { Bind(resolver, false); }

void BindMissingEngineEntries(const EntryResolver& resolver) { Bind(resolver, true); }

void UnbindEngineEntries() {
  // A default-built table puts every pointer back to null.
  Entries() = EngineEntries{};
  binding_state.bound = false;
}

bool EngineEntriesBound() { return binding_state.bound; }

const EngineEntries& BoundEntries() { return Entries(); }

const std::vector<std::string>& EngineEntryNames() {
  // The list is built once, on the first call, and reused afterwards.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
#define LUMO_NAME_DECLARED(name, ...) list.emplace_back(#name);
#define LUMO_NAME_NOTHING(...)
#define LUMO_NAME_ENGINE(name) list.emplace_back(#name);
    LUMO_BINDING_ENGINE_DECLARED_ENTRIES(LUMO_NAME_ENGINE)
    LUMO_BINDING_DECLARED_COMMANDS(LUMO_NAME_DECLARED, LUMO_NAME_NOTHING)
    LUMO_BINDING_EXTRA_ENTRIES(LUMO_NAME_DECLARED)
#undef LUMO_NAME_DECLARED
#undef LUMO_NAME_NOTHING
#undef LUMO_NAME_ENGINE
    return list;
  }();
  return names;
}

}  // namespace lumo::binding
