/*
 * Hands out one shared state that is made on first use and never destroyed, and empties its
 * picture caches and built-in looks on reset.
 */
#include "engine/controls/win/controls_win_state.h"

namespace lumo::engine {

ControlsWinState& ControlsWinArea() {
  static ControlsWinState& state = *new ControlsWinState;
  return state;
}

void ResetControlsWinState() {
  ControlsWinState& state = ControlsWinArea();
  state.recent_pictures.clear();
  state.pictures.clear();
  state.builtin_looks.clear();
}

}  // namespace lumo::engine
