#include "engine/browser/win/browser_state.h"

namespace lumo::engine {

BrowserState& BrowserArea() {
  static BrowserState state;
  return state;
}

}  // namespace lumo::engine
