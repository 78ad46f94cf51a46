#pragma once
// Controls of level 1 follow the size of the window they sit in (the form): that window is
// subclassed while at least one such control sits in it, and each size change places those
// controls again by their layout records.
#include <cstdint>

#include "engine/abi/engine_abi.h"
#include "engine/controls/control_tree.h"

namespace lumo::engine {

// A control of level 1 now sits in its window's parent window: watch that window's size.
void WatchFormOf(const EngineControl& control);
// The control left its form (destroyed, or moved under another control); the last one to leave
// ends the watch.
void StopWatchingFor(int32_t handle);
// True while the window's size is watched (tests).
bool WatchesFormSize(EngineAddress form);

}  // namespace lumo::engine
