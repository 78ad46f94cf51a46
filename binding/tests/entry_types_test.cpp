// The binding's entry types against the engine's own export declarations: for every export an
// engine header declares and the binding binds, the bound entry has exactly the type of the
// export (calling convention included, which only the 32-bit build can tell apart). A mismatch
// fails to compile and names the entry.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <type_traits>

#include "binding/engine_entries.h"
#include "engine/abi/controls_exports.h"
#include "engine/abi/block_exports.h"
#include "engine/abi/record_exports.h"
#include "engine/abi/shell_exports.h"
#if __has_include("engine/abi/items_exports.h")
#include "engine/abi/items_exports.h"
#define LUMO_CHECK_ITEMS 1
#endif
#if __has_include("engine/abi/popups_exports.h")
#include "engine/abi/popups_exports.h"
#define LUMO_CHECK_POPUPS 1
#endif
#if __has_include("engine/abi/charts_exports.h")
#include "engine/abi/charts_exports.h"
#define LUMO_CHECK_CHARTS 1
#endif
#if __has_include("engine/abi/browser_exports.h")
#include "engine/abi/browser_exports.h"
#define LUMO_CHECK_BROWSER 1
#endif

namespace lumo::binding {
namespace {

// Every export of the engine headers at hand.
#define LUMO_CHECKED_EXPORTS_BASE(X) \
  LUMO_BLOCK_EXPORTS(X)              \
  LUMO_RECORD_EXPORTS(X)             \
  LUMO_SHELL_EXPORTS(X)              \
  LUMO_CONTROL_EXPORTS(X)
#ifdef LUMO_CHECK_ITEMS
#define LUMO_CHECKED_ITEMS(X) LUMO_ITEMS_EXPORTS(X)
#else
#define LUMO_CHECKED_ITEMS(X)
#endif
#ifdef LUMO_CHECK_POPUPS
#define LUMO_CHECKED_POPUPS(X) LUMO_POPUPS_EXPORTS(X)
#else
#define LUMO_CHECKED_POPUPS(X)
#endif
#ifdef LUMO_CHECK_CHARTS
#define LUMO_CHECKED_CHARTS(X) LUMO_CHARTS_EXPORTS(X)
#else
#define LUMO_CHECKED_CHARTS(X)
#endif
#ifdef LUMO_CHECK_BROWSER
#define LUMO_CHECKED_BROWSER(X) LUMO_BROWSER_EXPORTS(X)
#else
#define LUMO_CHECKED_BROWSER(X)
#endif
#define LUMO_CHECKED_EXPORTS(X) \
  LUMO_CHECKED_EXPORTS_BASE(X)  \
  LUMO_CHECKED_ITEMS(X)         \
  LUMO_CHECKED_POPUPS(X)        \
  LUMO_CHECKED_CHARTS(X)        \
  LUMO_CHECKED_BROWSER(X)

// True when the binding has no entry of that name, or its entry has the export's type.
#define LUMO_ENTRY_TYPE_CHECK(name)                                                      \
  template <class Entries>                                                               \
  consteval bool EntryTypeMatches_##name() {                                             \
    if constexpr (requires(Entries entries) { entries.name; }) {                         \
      return std::is_same_v<decltype(Entries::name), decltype(&::name)>;                 \
    } else {                                                                             \
      return true;                                                                       \
    }                                                                                    \
  }                                                                                      \
  static_assert(EntryTypeMatches_##name<EngineEntries>(), "entry type differs from the engine's export: " #name);
LUMO_CHECKED_EXPORTS(LUMO_ENTRY_TYPE_CHECK)
#undef LUMO_ENTRY_TYPE_CHECK

std::set<std::string> DeclaredExports() {
  std::set<std::string> names;
#define LUMO_NAME(name) names.insert(#name);
  LUMO_CHECKED_EXPORTS(LUMO_NAME)
#undef LUMO_NAME
  return names;
}

TEST(EntryTypes, BoundEntriesOfDeclaredExportsAreChecked) {
  // The static_asserts above did the checking; here: which bound names no engine header at hand
  // declares yet (their types come from the command tables' letters alone).
  const std::set<std::string> declared = DeclaredExports();
  size_t checked = 0;
  std::string unchecked;
  for (const std::string& name : EngineEntryNames()) {
    if (declared.count(name)) {
      ++checked;
    } else {
      unchecked += " " + name;
    }
  }
  std::cout << "entries checked against engine declarations: " << checked << " of " << EngineEntryNames().size()
            << "\nnot declared by an engine header at hand:" << unchecked << "\n";
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace lumo::binding
