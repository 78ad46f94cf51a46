#pragma once
// The menu of an edit field element's typing field. A right click in the field (or the menu key)
// opens it in place of the system edit box's own: undo, cut, copy, paste, delete and select all,
// in Chinese, or in English when the look's menu language is 1. Each item takes the look's menu
// item width and height, its menu font and font colour; an item that has nothing to act on
// (nothing to undo, no selection, no text on the clipboard, an empty field) shows in the menu's
// disabled font colour and does nothing when chosen.
//
// The menu values of an EditText look (1-based, as item_element_layout.h counts them): 17 item
// width, 18 item height (0 or less: the menu's defaults), 19 font colour, 20 disabled font colour
// (0: the menu's own ink), 21 language; the menu font is the look's `menu_font` bytes.
#include <windows.h>

#include "engine/items/item_elements.h"

namespace lumo::engine {

// Shows the field's menu at a screen point and carries out the chosen item on the field.
void ShowFieldMenu(HWND field, const ElementLook& look, POINT at);

}  // namespace lumo::engine
