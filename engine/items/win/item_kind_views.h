#pragma once
// Each item kind's view: its drawing, its messages and where a click on one of its items lands
// (toolbar_view.cpp, tree_list_view.cpp, icon_list_view.cpp, list_box_view.cpp,
// super_list_view.cpp, table_view.cpp). item_views.cpp registers them.
#include <windows.h>

#include <cstdint>

#include "engine/controls/win/kind_view.h"
#include "engine/core/engine_blocks.h"

namespace lumo::engine::item_views {

void PaintToolbar(const EngineControl& control, HDC dc, int width, int height);
bool ToolbarMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

void PaintTree(const EngineControl& control, HDC dc, int width, int height);
bool TreeMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

void PaintIconList(const EngineControl& control, HDC dc, int width, int height);
bool IconListMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

void PaintListBox(const EngineControl& control, HDC dc, int width, int height);
bool ListBoxMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

void PaintSuperList(const EngineControl& control, HDC dc, int width, int height);
// The header's column edges, where a column's width is dragged.
void SuperListPointerPlaces(const EngineControl& control, PointerPlaces* places);
bool SuperListMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

void PaintTable(const EngineControl& control, HDC dc, int width, int height);
// The column and row edges (the grid lines), rows as scrolled.
void TablePointerPlaces(const EngineControl& control, PointerPlaces* places);
bool TableMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

// Each kind's `part_rect` (kind_view.h): where item `index` lies in the window's client area.
bool ToolbarPartRect(int32_t handle, HWND window, int32_t index, RECT* rect);
bool TreePartRect(int32_t handle, HWND window, int32_t index, RECT* rect);
bool IconListPartRect(int32_t handle, HWND window, int32_t index, RECT* rect);
bool ListBoxPartRect(int32_t handle, HWND window, int32_t index, RECT* rect);
bool SuperListPartRect(int32_t handle, HWND window, int32_t index, RECT* rect);

}  // namespace lumo::engine::item_views
