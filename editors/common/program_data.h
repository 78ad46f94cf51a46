#pragma once
// The program's built-in data that the editors' own pop-ups use, carried as resources of the
// program (generated from engine/builtin/program_data.txt). Empty when the running program does
// not carry them.
#include <cstdint>
#include <span>

namespace lumo::skineditor {

// The element menu's skin (a packed skin of kind 800).
std::span<const uint8_t> MenuSkin();
// The 32 x 32 PNG of nested-skin, font, cursor-set and control-button elements and of the
// copy-count box.
std::span<const uint8_t> DocumentIcon();
// The copy-count box's skin (a packed skin of kind 700).
std::span<const uint8_t> DefaultBoxSkin();
// The library tree's 34 x 32 PNG item icon, also the picture of its boxes.
std::span<const uint8_t> DefaultIconPicture();
// The colour picker's eyedropper: its 32 x 32 PNG icon, and the mouse pointer while it picks (a
// control pointer value holding a 32 x 32 cursor with hot spot 6, 25).
std::span<const uint8_t> EyedropperIcon();
std::span<const uint8_t> EyedropperPointer();

// The colour picker's picture buttons, each a skin of kind 1700 whose pictures have the button's
// size: a light sign on the dark face, blue while hot or pressed.
enum class PickerButton { kFavourite, kCopy, kPaste, kTransparent, kClose };
std::span<const uint8_t> PickerButtonSkin(PickerButton button);

// The dark skins of the editors' own lists, trees and bars, under whose light grey texts
// (0xFFC5C5C5) the engine's light default look would be unreadable: kinds 2600 (the drop-down
// rows' list), 2700, 2900, 3000 and 3100. Empty for any other kind.
std::span<const uint8_t> EditorListSkin(int32_t kind_code);

}  // namespace lumo::skineditor
