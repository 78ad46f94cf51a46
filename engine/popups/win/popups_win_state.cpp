/*
 * Hands out the single pop-up state, allocated once, never freed.
 */
#include "engine/popups/win/popups_win_state.h"

namespace lumo::engine {

PopupsWinState& PopupsWinArea() {
  static PopupsWinState& state = *new PopupsWinState;
  return state;
}

}  // namespace lumo::engine
