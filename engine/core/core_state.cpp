/*
 * Keeps one core state, made on first use and never destroyed, so late releases still find it.
 */
#include "engine/core/core_state.h"

namespace lumo::engine {

CoreState& CoreArea() {
  static CoreState& state = *new CoreState;
  return state;
}

void ResetCoreState() { CoreArea().web_view_paths = {}; }

}  // namespace lumo::engine
