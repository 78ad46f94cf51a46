#pragma once
// What the item kinds' platform-free core keeps between calls, in one place: the opener of an
// element's typing field and the calendars' cell elements. (The image hooks of item icons are the
// core's: engine/core/item_icons.h.)
#include <cstdint>
#include <map>

#include "engine/items/calendar_elements.h"
#include "engine/items/item_element_edit.h"

namespace lumo::engine {

struct ItemsState {
  ElementEditOpener element_edit_opener = nullptr;
  std::map<int32_t, CalendarElements> calendars;  // by control handle
};

// The one state of the item kinds' core.
ItemsState& ItemsArea();

// Forgets the calendars' cell elements (the opener stays: it is the Windows side's wiring).
void ResetItemsState();

}  // namespace lumo::engine
