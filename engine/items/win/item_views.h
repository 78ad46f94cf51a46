#pragma once
// The Windows side of the item controls: each item kind's drawing and input (item_kind_views.h).
#include <windows.h>

#include <cstdint>

namespace lumo::engine {

// Registers the views of the item kinds and the icon hooks of the item stores; call once at start,
// after InstallControlWindows().
void InstallItemViews();

// Where a left click on item `index` of an item control lands (client coordinates of its
// window), after scrolling the item into view; false when the item does not exist, takes no room
// or the kind has no items to click.
bool ItemClickPoint(int32_t handle, HWND window, int32_t index, POINT* point);

}  // namespace lumo::engine
