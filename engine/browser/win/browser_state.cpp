/*
 * One function-local static, built on first call, kept for the process.
 */
#include "engine/browser/win/browser_state.h"

namespace lumo::engine {

BrowserAreaState& BrowserArea() {
  static BrowserAreaState state;
  return state;
}

}  // namespace lumo::engine
