#pragma once
// The Windows side of the engine's pop-ups.
namespace lumo::engine {

// Fills the pop-up core's platform hooks (timers, pop-up windows) and registers the combo box's
// arrow handling; call once before the first pop-up is used (the module's entry point does).
void InstallPopups();
// Stops every timer and closes the tip box and open pop-ups: the module is being unloaded, and
// no system timer or window may call into it afterwards.
void StopPopups();

}  // namespace lumo::engine
