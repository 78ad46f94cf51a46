#pragma once
// The own events of the tab control (12) and the calendar (10), by the number under which they
// reach a window's handlers. Both report pointer actions on their items (page heads; the
// calendar's 42 day cells, row by row from the top left) in the item-event numbering that the
// item controls use, a1 the item's index. The tab control adds the page change: event 10 before
// the user's choice takes effect (a1 the page chosen, a2 the page shown; an answer other than 0
// keeps the shown page) and event 11 after it (a1 the new page, a2 the former one). A page shown
// by its property raises neither.
#include <cstdint>

namespace lumo::engine {

enum PageItemEvent : int32_t {
  kItemEventClick = 0,         // left button released over the item it was pressed on
  kItemEventRightClick = 1,
  kItemEventPress = 4,
  kItemEventRightPress = 5,
  kItemEventHotChanged = 8,    // the item under the mouse changed (a1 -1: none)
  kTabEventPageChanging = 10,
  kTabEventPageChanged = 11,
};

}  // namespace lumo::engine
