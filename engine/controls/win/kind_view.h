#pragma once
// Each kind's view: its plain look (how it draws without a skin), and for kinds that draw or
// handle input their own way (item lists, charts, the drawing board, the browser) its own drawing
// and messages. control_window.cpp asks the view first and falls back to the skin, then the
// common look and input handling, for everything the view leaves alone.
#include <windows.h>

#include <cstdint>
#include <map>

#include "engine/controls/control_tree.h"
#include "engine/controls/pointer_places.h"

namespace lumo::engine {

// The input state a control is drawn in.
struct ControlLookState {
  bool hot = false;       // the mouse is over it
  bool pressed = false;   // the left button went down on it and is still down
  bool focused = false;   // it (or its typing child) has the keyboard focus
  bool typing = false;    // a typing child shows the text: the title is not drawn
};

using PlainLook = void (*)(const EngineControl& control, const ControlLookState& state, HDC dc, int width, int height);

struct KindView {
  // Draws the whole control into `dc` (0,0 to width,height), skin or none; null: the control's
  // skin, else `plain`.
  void (*paint)(const EngineControl& control, HDC dc, int width, int height) = nullptr;
  // Sees every message of the control's window before the common handling; answers true when it
  // handled the message, with the window procedure's result in *result. The control may be gone
  // when it returns (a handler destroyed it): look it up again by handle.
  bool (*message)(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) = nullptr;
  // Draws the control when it has no skin (colours from plain_palette.h); null: the common look.
  PlainLook plain = nullptr;
  // `paint` draws premultiplied ARGB with its own alpha into a picture that starts transparent,
  // and the picture keeps that alpha (a transparent label's picture); the window shows it over
  // what lies behind. Otherwise the picture starts with what lies behind and is opaque.
  bool keeps_alpha = false;
  // Adds the places of the kind's own parts (column and row edges ...) that its cursor set names
  // to `places` (its width and height set); null: the kind has none of its own.
  void (*pointer_places)(const EngineControl& control, PointerPlaces* places) = nullptr;
  // The rectangle of the kind's part `index` in the window's client area (a toolbar's button, a
  // tab control's page head, a list's row or icon, a title bar's control button), the part
  // scrolled into view first; false when
  // there is no such part or it takes no room. Null: the kind has no parts.
  bool (*part_rect)(int32_t handle, HWND window, int32_t index, RECT* rect) = nullptr;
};

// The views the kinds start with: their plain looks (plain_looks.cpp).
std::map<int32_t, KindView> PlainKindViews();

// Registers the view of a kind code (replaces the whole earlier one: a part that adds to a kind's
// view, such as a message handler, changes the view FindKindView gives).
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
