#include "dispatch/dispatch_state.h"

namespace lumo {

// Made at first use, so code that runs before main finds it ready.
DispatchState& CurrentDispatchState() {
  static DispatchState state;
  return state;
}

void ResetDispatchState() { CurrentDispatchState() = DispatchState{}; }

}  // namespace lumo
