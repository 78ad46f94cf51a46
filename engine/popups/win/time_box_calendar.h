#pragma once
// The time box's pop-up calendar: the engine's own calendar control in a small pop-up window
// under the box's typed field, opened and closed by the drop button beside the field and drawn
// with the calendar skin and fonts of the box's skin. A day picked with the mouse (or chosen with
// the arrows and confirmed with Enter) goes into the field's date, its time kept, and closes the
// calendar; Escape closes it without a pick.
#include <windows.h>

#include "engine/popups/win/box_look.h"

namespace lumo::engine {

// Opens the calendar under `field` (the box's typed field) showing the field's date, or closes it
// when it is open.
void ToggleTimeBoxCalendar(HWND box, HWND field, const BoxLook& look);
// The calendar of a box, null when none is open (tests find it here).
HWND TimeBoxCalendarOf(HWND box);
// The engine control in a calendar window, 0 for none.
int32_t TimeBoxCalendarControl(HWND calendar);

}  // namespace lumo::engine
