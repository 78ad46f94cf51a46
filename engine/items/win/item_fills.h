#pragma once
// The colours under an item kind's texts: the plain look's, or, for a control that carries its
// own skin, the tones of that skin's background, hot, selected and head elements, with a default
// text colour that reads over them. A dark skin so gives a dark list whose texts stay readable.
#include <windows.h>

#include <cstddef>

#include "engine/controls/control_tree.h"

namespace lumo::engine {

struct ItemFills {
  COLORREF back;      // the control's ground
  COLORREF hover;     // the item under the mouse
  COLORREF selected;  // the selected (or pressed) item
  COLORREF head;      // column heads
  COLORREF ink;       // texts whose colour is the default (0)
  COLORREF line;      // frames and grid lines
  bool own_skin;      // false: the plain look's colours
};

// Slots of the kind's skin layout (0-based element indices) that paint each part.
struct ItemFillSlots {
  size_t back = 0;
  size_t hover = 0;
  size_t selected = 0;
  size_t head = 0;
};

// The plain look's fills, or the control's own skin's tones at `slots`.
ItemFills ItemFillsOf(const EngineControl& control, const ItemFillSlots& slots);
// The same at the slots of the control's kind (toolbar, tree list, icon list, super list; any
// other kind reads its ground from slot 0).
ItemFills ItemFillsOf(const EngineControl& control);

}  // namespace lumo::engine
