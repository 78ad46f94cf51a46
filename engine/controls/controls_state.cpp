/*
 * Keeps the controls' one state in a function-local static made on first use, and resets it by
 * destroying controls, then clearing focus, capture and layout nesting.
 */
#include "engine/controls/controls_state.h"

namespace lumo::engine {

ControlsState& ControlsArea() {
  static ControlsState state;
  return state;
}

void ResetControlsState() {
  ControlsState& state = ControlsArea();
  while (!state.order.empty()) DestroyEngineControl(state.order.front());
  state.focus = state.capture = 0;
  state.layout_depth = 0;
}

}  // namespace lumo::engine
