// The rectangles the layout editor shows: the component of the running edit and its parent,
// from the engine control the edit request named, or else from its control window.
#pragma once

#include "common/layout/layout_record.h"

namespace lumo::editors {

// Shown when the edit names no component (or a handle that is no window, or a call fails).
inline constexpr LayoutRect kNoComponentRect{0, 0, 600, 600};

LayoutRect GetEditedComponentRect();
LayoutRect GetEditedParentRect();

}  // namespace lumo::editors
