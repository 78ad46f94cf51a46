#pragma once
// Where the cell elements of one item, cell or control sit, from the layout values of their looks.
//
// The look values each kind takes its place from (1-based, as the attribute exports number their
// int32 values):
//   Text, EditText: 1 left, 2 top, 3 width, 4 height, 5 alignment (0 left, 1 centre, 2 right),
//                   6 text colour (ArgbColour; 0: the item's own font colour)
//   ComboButton:    4 top, 5 left, 6 width, 7 height, 8 and 9 the icon's width and height
//   Colour:         2 border width, 3 left, 4 top, 5 width, 6 height
// A left (top) of 0 or more counts from the cell's left (top) edge, a negative one back from its
// right (bottom) edge. A width (height) above 0 is in pixels; 0 or less reaches the right (bottom)
// edge less its magnitude. A look whose four place values are all 0 gives no place: a Text then
// only holds data and is never shown (callers keep record bytes and paths there), an EditText or
// a ComboButton fills the cell, and a Colour is a square at the cell's left.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/items/item_elements.h"

namespace lumo::engine {

struct ElementRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const ElementRect&) const = default;
};

enum ElementAlign : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

struct ElementGeometry {
  int32_t left = 0, top = 0, width = 0, height = 0;
  int32_t align = kAlignLeft;
  int32_t colour = 0;       // Text and EditText: the text colour, 0 for the item's own
  int32_t border = 0;       // Colour: the frame width
  int32_t icon_width = 0;   // ComboButton
  int32_t icon_height = 0;  // ComboButton
  bool placed = false;      // any of the four place values is not 0
};

// The geometry a look's values give (missing values count as 0).
ElementGeometry GeometryOf(const ElementLook& look);

// The rectangle of an element of `kind` with that geometry inside `cell`, clipped to the cell;
// empty when it has no place (an unplaced Text) or nothing of it lies in the cell.
ElementRect PlaceElement(int32_t kind, const ElementGeometry& geometry, const ElementRect& cell);

struct PlacedElement {
  int32_t slot = 0;
  int32_t kind = kElementNone;
  ElementRect rect;
  ElementGeometry geometry;
  const ElementData* data = nullptr;
};

// The shown elements of one data row, in slot order: slots with a kind, present data whose
// first flag (visible) is set, and a place inside the cell.
std::vector<PlacedElement> LayOutElements(const ElementLooks& looks, const ElementRow& row, const ElementRect& cell);

// A Text look's font: its record's first member is the face, the second the size in points
// (a record as PackArgs_StructEx makes it). Empty face and size 0 for none or bytes that are no
// record.
struct ElementFont {
  std::u16string face;
  int32_t size = 0;
  bool operator==(const ElementFont&) const = default;
};
ElementFont FontOf(const ElementLook& look);

// The colour a swatch shows: field 4, or field 8 when field 4 is -1.
int32_t SwatchColourOf(const ElementData& data);

}  // namespace lumo::engine
