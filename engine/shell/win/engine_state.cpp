/*
 * Resets every engine area in a fixed order. Timers and pop-ups stop first, then the controls are
 * reset before the item and window caches they draw from, and the shell and core states are
 * cleared last.
 */
#include "engine/shell/win/engine_state.h"

#include "engine/controls/controls_state.h"
#include "engine/controls/win/controls_win_state.h"
#include "engine/core/core_state.h"
#include "engine/items/items_state.h"
#include "engine/items/win/items_win_state.h"
#include "engine/popups/popups_state.h"
#include "engine/popups/win/popups_install.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/shell/win/shell_state.h"

namespace lumo::engine {

void ResetEngineState() {
  StopEngineTimers();
  StopPopups();
  ResetPopupsState();
  // The controls go before the caches their windows draw from.
  ResetControlsState();
  ResetItemsWinState();
  ResetItemsState();
  ResetControlsWinState();
  ResetShellState();
  ResetCoreState();
}

}  // namespace lumo::engine
