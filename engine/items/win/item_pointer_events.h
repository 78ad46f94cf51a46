#pragma once
// The item events of the item kinds' views (engine/abi/item_events.h): each view finds the item a
// mouse message concerns and hands the message here, which runs the common handling first (the
// pointer codes 660 to 669) and then raises the kind's item and element events.
#include <windows.h>

#include <cstdint>

#include "engine/abi/item_events.h"
#include "engine/items/item_kinds.h"

namespace lumo::engine {

// The view state of a live control of the view's kind; null when the control is gone.
using ViewStateOf = ListViewState* (*)(int32_t handle);

// True while the common handling of a message of this window runs for a view: the view leaves
// that nested call alone.
bool RunsCommonHandling(HWND window);

// The mouse messages whose position concerns the items: moves, presses, releases and double
// clicks.
bool IsItemPointerMessage(UINT message);

// For mouse buttons, double clicks, moves and the mouse leaving: runs the common handling, then
// raises the item events of `numbers` for `item`, the item the message concerns (-1: none, also
// for parts of the control that are no item, such as a fold button or a scroll bar), keeps the
// view's hover item and redraws when it changes; a lost capture ends the presses. Answers true
// with the window procedure's result in *result; false for other messages, which the common
// handling then sees.
bool HandleItemPointer(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, int32_t item,
                       const ItemEventNumbers& numbers, ViewStateOf state_of, LRESULT* result);

}  // namespace lumo::engine
