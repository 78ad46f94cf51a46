#pragma once
// What the engine's core keeps between calls, in one place: the counted byte blocks and their
// rings, the record handles, the hooks the rest of the module fills (items' icons included), and
// the web view library's paths.
#include <array>
#include <string>

#include "engine/core/engine_hooks.h"
#include "engine/core/handle_table.h"
#include "engine/core/item_icons.h"

namespace lumo::engine {

struct BlockStore;   // engine_blocks.cpp
struct RecordEntry;  // record_store.cpp
struct RecordPools;  // record_store.cpp

struct CoreState {
  // Made on first use and never destroyed: blocks and records may still be let go of while the
  // process ends.
  BlockStore* blocks = nullptr;
  HandleTable<RecordEntry>* records = nullptr;
  RecordPools* record_pools = nullptr;
  EngineCoreHooks hooks;
  ItemIconHooks item_icon_hooks;  // the Windows side's wiring: a reset keeps it
  std::array<std::u16string, 2> web_view_paths;  // by variant
};

// The one state of the core. Its blocks and records belong to their holders, who let go of them;
// a reset has nothing of its own to clear but the web view library's paths.
CoreState& CoreArea();
void ResetCoreState();

}  // namespace lumo::engine
