#pragma once
// Which entry of a control's cursor set (its property 13) serves a point of the control: the
// window, edit, rich edit and combo boxes, the super list and the table name places of their own
// (title bar and its parts, resize edges, shape area, text area, drop button, column and row
// edges); every other kind shows its first entry everywhere. Menus and drop lists show the entry
// that the cursor set of the control they were opened for names for them.
#include <cstdint>
#include <vector>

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
  // Window: the band between its outline and the shape inside (these margins) is its shape area.
  PlaceBox shape_margins;
  PlaceBox icon, title, control_buttons;  // window: the parts of its title bar (empty: none)
  int32_t header = 0;                     // super list: the header's height
  std::vector<int32_t> column_edges;      // super list, table: x of each column's right edge
  std::vector<int32_t> row_edges;         // table: y of each row's lower edge, as scrolled
};

// The left button on the control: up, held, or held and moved since it was pressed.
enum class PointerPress { kUp, kPressed, kDragged };

// The 0-based cursor-set entry of `kind` at (x, y).
int32_t PointerSlotAt(int32_t kind, const PointerPlaces& places, int32_t x, int32_t y, PointerPress press);

// The 0-based entry of a cursor set of `owner_kind` that serves a menu (or a drop list) opened
// for that control; -1 when the kind's set names no entry for it (the pop-up shows the default
// pointer).
int32_t PopupPointerSlot(int32_t owner_kind, bool menu);

}  // namespace lumo::engine
