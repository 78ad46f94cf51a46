#pragma once
// The picture box's picture (property 16): the bytes as LoadImageEx mode 0 takes them (encoded
// picture bytes, or 8 bytes naming a built-in picture; 4 bytes are never a picture), drawn by
// the engine's placement rule in property 17 (picture_placement.h; 0, own size at the top-left
// corner, for a new box). Decoded once per change of the bytes.
#include <windows.h>

#include "engine/abi/control_kinds.h"
#include "engine/controls/control_tree.h"

namespace lumo::engine {

// The picture box's own properties by index (window layout number - 8).
inline constexpr int32_t kPictureBoxPictureIndex = 8;
inline constexpr int32_t kPictureBoxPlacementIndex = 9;

// Draws the box's picture over what `dc` holds (0, 0 to width, height); nothing when it has none.
void PaintPictureBoxPicture(const EngineControl& control, HDC dc, int width, int height);

}  // namespace lumo::engine
