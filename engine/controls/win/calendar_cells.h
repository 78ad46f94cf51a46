#pragma once
// Where a calendar draws its day cells, for what is drawn into them from outside its view (the
// cell elements of its item data).
#include <windows.h>

#include <cstdint>

#include "engine/controls/control_tree.h"

namespace lumo::engine {

// The day cell `cell` (0 to 41, row by row) of a calendar drawn `width` x `height`.
RECT CalendarCellRect(const EngineControl& calendar, int width, int height, int32_t cell);

}  // namespace lumo::engine
