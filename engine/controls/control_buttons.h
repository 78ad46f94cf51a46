#pragma once
// The window kind's control buttons (its property 24): which buttons its title bar shows and
// where. The data come in two forms. The older one: int32 1, int32 N, then per button int32 L
// and L bytes of its skin (a picture-button skin, kind 1700), int32 type, int32 extra number,
// then the visible, disabled and selected bytes. The current one is item data: a packed record
// whose member 1 lists one record per button with the members extra number, type, skin,
// visible, disabled and selected. A window whose data are empty shows the engine's built-in set
// (close, maximise, minimise); data that list no button (1, then a count of 0) show none.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/controls/control_tree.h"

namespace lumo::engine {

enum ControlButtonType : int32_t {
  kCustomButton = 0,
  kCloseButton = -1,
  kMaximiseButton = -2,  // maximise, or restore while maximised
  kMinimiseButton = -3,
};

struct ControlButton {
  int32_t type = kCustomButton;
  int32_t extra = 0;
  bool visible = true;
  bool disabled = false;
  bool selected = false;
  std::vector<uint8_t> skin;  // packed skin bytes, empty for none
};

// The buttons the data hold; damaged or truncated data give the buttons read whole before the damage.
std::vector<ControlButton> ReadControlButtons(std::span<const uint8_t> data);

// The window's buttons: its data, or the built-in set while it has none.
std::vector<ControlButton> ControlButtonsOf(const EngineControl& window);

// Index of the window's control-button property (framework number 24).
inline constexpr int32_t kWindowControlButtonsIndex = 16;

struct ButtonBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// Square buttons of side `side` from `right` leftwards, the first button rightmost; invisible
// buttons take no room (their box is empty). No box reaches left of 0.
std::vector<ButtonBox> LayOutControlButtons(std::span<const ControlButton> buttons, int32_t right, int32_t top,
                                            int32_t side);
// The index of the button whose box holds (x, y), -1 for none.
int32_t ControlButtonAt(std::span<const ButtonBox> boxes, int32_t x, int32_t y);

}  // namespace lumo::engine
