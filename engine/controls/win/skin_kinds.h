#pragma once
// Drawing each control kind from its skin: which element of the kind's skin layout paints which
// part in which state, where the parts lie (from the skin's extra parameters) and the title.
#include <windows.h>

#include "engine/controls/control_tree.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {

// The input state a control is drawn in.
struct ControlLookState {
  bool hot = false;       // the mouse is over it
  bool pressed = false;   // the left button went down on it and is still down
  bool focused = false;   // it (or its typing child) has the keyboard focus
  bool typing = false;    // a typing child shows the text: the title is not drawn
};

// Draws the whole control from `look` into `dc` (0,0 to width,height).
void PaintSkinnedControl(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                         int width, int height);

// The skin's background of the control (normal or disabled), with its title when the kind has one.
void PaintSkinnedBackground(const EngineControl& control, const SkinLook& look, HDC dc, int width, int height);

}  // namespace lumo::engine
