/*
 * Gives the shell one heap-made state that lives until the process ends, and resets its design
 * mode, DPI choice, alternative handling and handshake date.
 */
#include "engine/shell/win/shell_state.h"

namespace lumo::engine {

ShellState& ShellArea() {
  static ShellState& state = *new ShellState;
  return state;
}

void ResetShellState() {
  ShellState& state = ShellArea();
  state.design.design_mode = false;
  state.design.second_flag = false;
  state.dpi_scaling_set = false;
  state.alternative_value = 0;
  state.alternative_handling = false;
  state.latest_handshake_date.store(0);
}

}  // namespace lumo::engine
