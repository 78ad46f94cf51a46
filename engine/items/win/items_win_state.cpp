/*
 * Holds the one Windows-side state of the item kinds, and clears its per-paint and in-flight parts
 * between runs.
 */
#include "engine/items/win/items_win_state.h"

namespace lumo::engine {

ItemsWinState& ItemsWinArea() {
  static ItemsWinState& state = *new ItemsWinState;
  return state;
}

void ResetItemsWinState() {
  ItemsWinState& state = ItemsWinArea();
  state.spots.clear();
  state.busy_window = nullptr;
  state.busy_message = 0;
  state.common_window = nullptr;
  state.chosen_menu_item = 0;
}

}  // namespace lumo::engine
