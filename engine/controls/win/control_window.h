#pragma once
// The Windows side of the engine's controls (see control_window.cpp).
namespace lumo::engine {

// Makes engine controls draw into their windows and take their input; call once before the
// first control is created (the binding does so when it starts).
void InstallControlWindows();

}  // namespace lumo::engine
