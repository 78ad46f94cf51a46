// The position check boxes on an open window (the layout editor, the position-mode dialog):
// each box gets its bit as tag, a word ticks its boxes, and the ticked boxes are read back.
#pragma once

#include <cstdint>

#include "editors/values/layout_position_ticks.h"

namespace lumo::editors {

void ShowPositionMode(int32_t window_id, const forms::PositionBoxPlacement& at, int32_t mode);
PositionTicks ReadPositionTicks(int32_t window_id, const forms::PositionBoxPlacement& at);

}  // namespace lumo::editors
