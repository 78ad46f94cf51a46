/*
 * Keeps the item core's one state in a function-local static; reset clears calendars only.
 */
#include "engine/items/items_state.h"

namespace lumo::engine {

ItemsState& ItemsArea() {
  static ItemsState state;
  return state;
}

void ResetItemsState() { ItemsArea().calendars.clear(); }

}  // namespace lumo::engine
