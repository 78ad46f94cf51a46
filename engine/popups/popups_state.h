#pragma once
// What the pop-ups' platform-free core keeps between calls, in one place: the menus and drop
// lists, the engine's timers, and the Windows side's hooks of both.
#include <cstdint>
#include <memory>

#include "engine/abi/engine_abi.h"
#include "engine/core/handle_table.h"
#include "engine/popups/engine_timers.h"
#include "engine/popups/popup_lists.h"

namespace lumo::engine {

inline constexpr uint8_t kPopupTag = 0x50;
inline constexpr uint8_t kTimerTag = 0x54;

struct TimerState {
  int32_t period_ms = 0;
  EngineTimerCallback callback = nullptr;
  EngineAddress value = 0;
  int32_t calls = 0;  // calls made so far; the first carries code -1
  int32_t depth = 0;  // calls of this timer running now (a routine may run a message loop)
};

// The table holds shared states so that a routine which deletes its own timer leaves the state
// of the call in progress alive until that call returns.
struct TimerSlot {
  std::shared_ptr<TimerState> state;
};

struct PopupsState {
  HandleTable<PopupList> lists{kPopupTag};
  PopupPlatformHooks list_hooks;
  HandleTable<TimerSlot> timers{kTimerTag};
  TimerPlatformHooks timer_hooks;
};

// The one state of the pop-ups' core. Made on first use and never destroyed: a timer's tick may
// still arrive while the process ends.
PopupsState& PopupsArea();

// Deletes every timer and destroys every menu and drop list (the hooks stay: they are the Windows
// side's wiring).
void ResetPopupsState();

}  // namespace lumo::engine
