#pragma once
// Where the window kind's look puts the places its cursor set names: the resize edges' width, the
// shape area's margins and the title bar's icon, title and control buttons.
#include <windows.h>

#include "engine/controls/control_tree.h"
#include "engine/controls/pointer_places.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {

// Fills the window places of `places` (its width, height and title bar already set); `look` is
// the skin the window draws with (null: the plain look).
void AddWindowPlaces(const EngineControl& window, const SkinLook* look, PointerPlaces* places);

}  // namespace lumo::engine
