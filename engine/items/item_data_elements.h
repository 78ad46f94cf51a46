#pragma once
// The cell elements an item data value carries (a packed record as the item editor stores it):
// root member 4 lists the element attribute records every item shares, member 5 per item the
// element data records, one per attribute. They become the same looks and data rows the
// element exports set, so the lists' element painter draws them.
//
// Attribute records start with the element type (0 picture, 1 text, 2 button, 3 check box,
// 4 edit field, 5 combo button, 6 progress bar, 7 slider, 8 colour, 9 line), the layout mode,
// left, top, width, height and the caller's own type; the painter draws the text, edit field,
// combo button and colour, and the other types keep an empty slot. Damaged or short records give
// what was read whole; missing members count as 0 or empty.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/items/item_elements.h"

namespace lumo::engine {

struct ItemDataElements {
  ElementLooks looks;              // the shared slot list (member 4)
  std::vector<ElementRow> items;   // per item (member 5), in item order
};

ItemDataElements ReadItemDataElements(std::span<const uint8_t> item_data);

}  // namespace lumo::engine
