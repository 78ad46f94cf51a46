#pragma once
// Where the window kind's look puts its parts: the resize edges' width, the shape area's margins,
// and the title bar's icon, title and control buttons. The drawing, the buttons' input and the
// cursor set's places all take them from here.
#include <windows.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/controls/control_buttons.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/pointer_places.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {

struct WindowTitleParts {
  int32_t bar = 0;                    // the title bar's height
  PlaceBox icon;                      // empty: no icon
  PlaceBox title;                     // where the title text goes
  std::vector<ControlButton> buttons;
  std::vector<ButtonBox> boxes;       // one per button (empty for an invisible one)
};

// The title bar's parts of a window `width` x `height`; `look` is the skin the window draws with
// (null: the plain look). Skin parameters 14 to 16 give the icon's size and place, 17 to 19 the
// buttons' side, right margin and top.
WindowTitleParts TitlePartsOf(const EngineControl& window, const SkinLook* look, int32_t width, int32_t height);

// The window's icon: its picture (property 16), else the engine's logo; null when neither decodes.
std::shared_ptr<const SkinPicture> WindowIcon(const EngineControl& window);

// Fills the window places of `places` (its width, height and title bar already set).
void AddWindowPlaces(const EngineControl& window, const SkinLook* look, PointerPlaces* places);

}  // namespace lumo::engine
