#include "dispatch/dispatch_state.h"

namespace lumo {

// Made at first use, so code that runs before main finds it ready.
DispatchState& CurrentDispatchState() {
  static DispatchState state;
  return state;
}

void ResetDispatchState() {
  DispatchState& state = CurrentDispatchState();
  state.library_folder = {};
#ifdef _WIN32
  // The web view library, the edit frame and the host link hold live Windows objects (a loaded
  // module and the thunk it calls, windows and their web view, a subclassed window's former
  // procedure): overwriting them would cut a window off from its procedure, so they stay.
  state.session = {};
  state.launchers = {};
  state.start_up = {};
#endif
}

}  // namespace lumo
