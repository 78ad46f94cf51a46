#pragma once
// The Windows side of the item controls: each item kind's drawing and input (item_views.cpp).
namespace lumo::engine {

// Registers the views of the item kinds and the icon hooks of the item stores; call once at start,
// after InstallControlWindows().
void InstallItemViews();

}  // namespace lumo::engine
