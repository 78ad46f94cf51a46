// The position check boxes and a `LayoutPositionMode` word: which boxes a word ticks, and the
// word the ticked boxes make. Shared by the layout editor and the position-mode dialog.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "forms/layout_position_boxes.h"

namespace lumo::editors {

using PositionTicks = std::array<bool, forms::kPositionBoxes.size()>;

// Every box with a bit is ticked when its bit is set; each edge row's absolute box is ticked
// exactly when no other box of its row is.
PositionTicks TicksOfMode(int32_t mode);
// The OR of the bits of the ticked boxes (the absolute boxes add nothing). Bits no box carries
// are not kept.
int32_t ModeOfTicks(const PositionTicks& ticks);

// The word the position-mode dialog hands back: the ticked boxes' word after "确定" (`confirmed`
// holds the ticks then), the input word unchanged otherwise.
int32_t ModeAfterDialog(int32_t input, const std::optional<PositionTicks>& confirmed);

}  // namespace lumo::editors
