#pragma once
// The engine's state is kept per area, each in its own folder: core (core_state.h), skin-info
// records (skininfo_state.h), controls (controls_state.h, win/controls_win_state.h), item kinds
// (items_state.h, win/items_win_state.h), pop-ups and timers (popups_state.h,
// win/popups_win_state.h), the browser control (win/browser_state.h) and this shell
// (shell_state.h). This is the one call that resets them all.

namespace lumo::engine {

// Stops every timer, closes every pop-up, destroys every control, menu and drop list, and clears
// the areas' caches and settings, leaving the engine as a fresh load finds it. What callers still
// hold (blocks, records, images, skin-info records) stays theirs. The module's unload does this;
// tests do it for a clean engine.
void ResetEngineState();

}  // namespace lumo::engine
