#pragma once
// The cell elements of calendars: each day cell (0 to 41, row by row) is one item of the
// calendar's item data (its property 41), whose elements the cell shows. The looks and data are
// read again whenever that property changes; the calendar's own (level 0) elements are set through
// the element exports and stay.
#include <cstdint>
#include <vector>

#include "engine/abi/control_kinds.h"
#include "engine/items/item_kinds.h"

namespace lumo::engine {

struct CalendarElements : ElementOwner {
  std::vector<uint8_t> source;   // the item data the looks and cells were read from
  std::vector<ElementRow> cells;  // one per day cell
};

// The elements of a live calendar, brought up to date with its item data; null for any other
// control.
CalendarElements* CalendarElementsOf(int32_t control);

}  // namespace lumo::engine
