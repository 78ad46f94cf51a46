#pragma once
// The item events of the item kinds: what the mouse does on the items (toolbar buttons, icons,
// tree items, list and table rows) and on the elements inside them, as own event numbers of the
// kind (event code = 660 - the kind's event offset + number). Each is raised once, after the
// common pointer codes of the same message.
//
// Arguments:
//   pointer events (clicks, presses, double clicks): a1 the item, a2 and a3 the pointer's
//     position in the control, a4 the message's key and button state;
//   element events (release over an element, element under the mouse): a1 the item (a super
//     list's column for an element of its column head; -1: an element of the control itself, or
//     none), a2 the column of a super list's cell (-1 otherwise), a3 the slot (-1: no element);
//   item under the mouse: a1 the item now under it (-1: none), a2 the one before.
// A click is a release over the item that received the press (a double click counts as a press);
// an element release is raised before the click of its item. Elements of the control itself and
// of a super list's column heads lie in no item: pointer actions on them concern no item.
#include <cstdint>

namespace lumo::engine {

// The own event number of each action; -1: the kind raises nothing for it.
struct ItemEventNumbers {
  int32_t left_click;
  int32_t right_click;
  int32_t left_element_release;
  int32_t right_element_release;
  int32_t left_press;
  int32_t right_press;
  int32_t left_double_click;
  int32_t right_double_click;
  int32_t item_under_mouse;
  int32_t element_under_mouse;
  int32_t menu_request;  // after the right click
};

// Toolbar, tree list, list box, super list and table.
inline constexpr ItemEventNumbers kItemEvents{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1};

// The icon list: 5 its left click ("item pressed"), 3 a menu request after the right click; the
// right press and the right release over an element have no number of their own.
inline constexpr ItemEventNumbers kIconListItemEvents{5, 1, 2, -1, 4, -1, 6, 7, 8, 9, 3};

// A tree item's fold button was pressed, before it folds or unfolds (a1 the item); an answer
// other than 0 keeps its state.
inline constexpr int32_t kTreeFoldEvent = 10;

}  // namespace lumo::engine
