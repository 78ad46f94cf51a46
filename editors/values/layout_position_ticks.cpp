/*
 * Converts between a position word and the tick state of kPositionBoxes. TicksOfMode works in two
 * passes so that each row's absolute box can follow the row's other boxes.
 */
#include "editors/values/layout_position_ticks.h"

namespace lumo::editors {

using forms::kPositionBoxes;

PositionTicks TicksOfMode(int32_t mode) {
  PositionTicks ticks{};
  std::array<bool, forms::kPositionRowCount> row_has_tick{};
  for (size_t i = 0; i < kPositionBoxes.size(); ++i) {
    const auto& box = kPositionBoxes[i];
    ticks[i] = box.bit != 0 && (mode & box.bit) != 0;
    // Rows outside kPositionRowCount are not tracked.
    if (ticks[i] && box.row < static_cast<int32_t>(forms::kPositionRowCount)) {
      row_has_tick[static_cast<size_t>(box.row)] = true;
    }
  }
  for (size_t i = 0; i < kPositionBoxes.size(); ++i) {
    // Mode 0 ticks no bit box, so every row's absolute box ends up ticked.
    if (kPositionBoxes[i].absolute) ticks[i] = !row_has_tick[static_cast<size_t>(kPositionBoxes[i].row)];
  }
  return ticks;
}

int32_t ModeOfTicks(const PositionTicks& ticks) {
  int32_t mode = 0;
  for (size_t i = 0; i < kPositionBoxes.size(); ++i) {
    if (ticks[i]) mode |= kPositionBoxes[i].bit;
  }
  return mode;
}

int32_t ModeAfterDialog(int32_t input, const std::optional<PositionTicks>& confirmed) {
  return confirmed ? ModeOfTicks(*confirmed) : input;
}

}  // namespace lumo::editors
