#pragma once
// What the controls' platform-free core keeps between calls, in one place: the control table and
// the tree order, the Windows side's hooks, focus, capture and the layout's nesting.
#include <cstdint>
#include <vector>

#include "engine/controls/control_tree.h"
#include "engine/core/handle_table.h"

namespace lumo::engine {

inline constexpr uint8_t kControlTag = 0x21;

struct ControlsState {
  HandleTable<EngineControl> table{kControlTag};
  std::vector<int32_t> order;  // tree order: a parent, then its descendants
  ControlPlatformHooks hooks;
  int32_t focus = 0;
  int32_t capture = 0;
  int layout_depth = 0;  // above 0 while the layout itself moves a control
};

// The one state of the controls' core.
ControlsState& ControlsArea();

// Destroys every control (the Windows side lets go of their windows as each goes) and clears focus
// and capture; the hooks stay: they are the Windows side's wiring.
void ResetControlsState();

}  // namespace lumo::engine
