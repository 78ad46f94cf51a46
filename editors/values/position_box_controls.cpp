/*
 * Puts a position mode word onto the position check boxes of an open window and reads their tick
 * state back. ShowPositionMode tags each box with its bit and ticks it from TicksOfMode.
 * ReadPositionTicks collects the ticks in the order of forms::kPositionBoxes, the same indexing
 * that TicksOfMode uses.
 */
#include "editors/values/position_box_controls.h"

#include <variant>

#include "engine/abi/control_properties.h"
#include "platform/framework/framework.h"

namespace lumo::editors {

void ShowPositionMode(int32_t window_id, const forms::PositionBoxPlacement& at, int32_t mode) {
  const PositionTicks ticks = TicksOfMode(mode);
  for (size_t i = 0; i < forms::kPositionBoxes.size(); ++i) {
    const int32_t box = forms::PositionBoxId(at, i);
    framework::SetProperty(window_id, box, props::ChoiceboxEx::kTagNumber, forms::kPositionBoxes[i].bit);
    framework::SetProperty(window_id, box, props::ChoiceboxEx::kTicked, ticks[i]);
  }
}

PositionTicks ReadPositionTicks(int32_t window_id, const forms::PositionBoxPlacement& at) {
  PositionTicks ticks{};
  for (size_t i = 0; i < forms::kPositionBoxes.size(); ++i) {
    const framework::PropertyValue value =
        framework::GetProperty(window_id, forms::PositionBoxId(at, i), props::ChoiceboxEx::kTicked);
    const auto* ticked = std::get_if<bool>(&value);
    // A property that is missing or is not a bool counts as unticked.
    ticks[i] = ticked && *ticked;
  }
  return ticks;
}

}  // namespace lumo::editors
