#pragma once
// Drawing each control kind from its skin: which element of the kind's skin layout paints which
// part in which state, where the parts lie (from the skin's extra parameters) and the title.
#include <windows.h>

#include "engine/controls/control_tree.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {

// Draws the whole control from `look` into `dc` (0,0 to width,height).
void PaintSkinnedControl(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                         int width, int height);

// The skin's background of the control (normal or disabled), with its title when the kind has one.
void PaintSkinnedBackground(const EngineControl& control, const SkinLook& look, HDC dc, int width, int height);

// Where the slide button's skin draws: the whole control, or centred at the skin's own size.
RECT SlideButtonArea(const SkinLook& look, int width, int height);
// The combo box's drop button, and the window kind's title bar height, as the skin places them.
RECT DropButtonArea(const SkinLook& look, int width, int height);
int TitleBarHeight(const SkinLook& look, int height);

// The colour the element in `slot` mostly shows (white when it draws nothing), and a text colour
// that reads over it (grey for a disabled control).
uint32_t ToneOf(const SkinLook& look, size_t slot);
COLORREF InkOver(const EngineControl& control, uint32_t tone);

}  // namespace lumo::engine
