#pragma once
// Kinds that draw or handle input their own way (item lists, charts, the drawing board, the
// browser) register a view here; control_window.cpp asks it first and falls back to the common
// look and input handling for everything the view leaves alone.
#include <windows.h>

#include <cstdint>

#include "engine/controls/control_tree.h"

namespace lumo::engine {

struct KindView {
  // Draws the whole control into `dc` (0,0 to width,height); null: the common look.
  void (*paint)(const EngineControl& control, HDC dc, int width, int height) = nullptr;
  // Sees every message of the control's window before the common handling; answers true when it
  // handled the message, with the window procedure's result in *result. The control may be gone
  // when it returns (a handler destroyed it): look it up again by handle.
  bool (*message)(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) = nullptr;
};

// Registers the view of a kind code (replaces an earlier one).
void RegisterKindView(int32_t kind_code, const KindView& view);
const KindView* FindKindView(int32_t kind_code);

// The common look of a control: its skin (or its kind's built-in skin) with its title. Views
// draw their background with it before their own content.
void PaintCommonLook(const EngineControl& control, HDC dc, int width, int height);

// The font engine controls draw their texts with.
HFONT ControlFont();

// A rectangle filled, or framed one pixel wide, in a solid colour (through the DC's own brush).
void Fill(HDC dc, const RECT& rect, COLORREF colour);
void Frame(HDC dc, const RECT& rect, COLORREF colour);

}  // namespace lumo::engine
