/*
 * Holds the single skin-info state as a function-local static made on first call.
 */
#include "engine/skininfo/skininfo_state.h"

namespace lumo::engine {

SkinInfoState& SkinInfoArea() {
  static SkinInfoState state;
  return state;
}

}  // namespace lumo::engine
