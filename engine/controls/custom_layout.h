#pragma once
// A control with the custom layout bit places itself: event 683 with two rectangle records
// (engine/abi/custom_layout.h for the form).
#include <cstdint>

#include "common/layout/layout_record.h"

namespace lumo::engine {

// Raises the control's event 683 with its configured rectangle and its current place, and answers
// the place its callback wrote; false (nothing to move) when the control died meanwhile or the
// result record was destroyed or changed in shape.
bool AskCustomPlacement(int32_t handle, int32_t parent, const LayoutRecord& record, const LayoutRect& now,
                        LayoutRect* placed);

}  // namespace lumo::engine
