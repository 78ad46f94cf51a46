#pragma once
// Drawing, clicks and in-cell input of the cell elements in the item kinds' views.
#include <windows.h>

#include <cstdint>
#include <string>

#include "engine/items/item_element_edit.h"

namespace lumo::engine {

// Draws the shown elements of (level, row, column) inside `cell` of a control's picture and
// remembers where they went, for clicks and typing fields. `own_colour` is the item's font colour
// (texts without a colour of their own take it); `fallback` is what an EditText with an empty
// text shows. Answers the right edge of what it drew, cell.left when nothing.
int DrawElements(HDC dc, int32_t control, int32_t level, int32_t row, int32_t column, const RECT& cell,
                  int32_t own_colour = 0, const std::u16string* fallback = nullptr);

// The element drawn at a point in the control's last picture (the topmost one); false when none.
bool ElementAtPoint(int32_t control, POINT p, ElementAddress* element);

// Wraps the item kinds' views registered so far: the control's own (level 0) elements are drawn
// over everything, a left release over an EditText starts its input, and field 16 opens the
// typing field. The element events are the views' (item_pointer_events.h).
void InstallElementViews();

}  // namespace lumo::engine
