#pragma once
// Which entry of a control's cursor set (its property 13) serves a point of the control: the
// window, edit, rich edit and combo box kinds name places of their own (title bar, resize edges,
// text area, drop button); every other kind shows its first entry everywhere.
#include <cstdint>

namespace lumo::engine {

struct PlaceBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Holds(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The places of one control, in its own coordinates, as its look lays them out.
struct PointerPlaces {
  int32_t width = 0, height = 0;
  int32_t title_bar = 0;   // window: the title bar's height
  int32_t edge = 0;        // window: the width of the resize edges and corners
  PlaceBox text_area;      // edit kinds: where the text is typed
  PlaceBox drop_button;    // combo box
};

// The left button on the control: up, held, or held and moved since it was pressed.
enum class PointerPress { kUp, kPressed, kDragged };

// The 0-based cursor-set entry of `kind` at (x, y).
int32_t PointerSlotAt(int32_t kind, const PointerPlaces& places, int32_t x, int32_t y, PointerPress press);

}  // namespace lumo::engine
