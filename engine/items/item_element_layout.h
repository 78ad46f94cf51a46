#pragma once
// Where the cell elements of one item, cell or control sit, and how they look, from the values
// of their attributes.
//
// Every attribute starts with the same seven int32 values, as an element attribute record keeps
// them: 1 the element type (the export names the kind), 2 the layout mode (`LayoutPositionMode`
// bits, common/layout/layout_record.h, taken against the cell as parent), 3 left, 4 top,
// 5 width, 6 height, 7 the caller's own type. Then, by kind (1-based as the look keeps them; the
// exports keep the byte arguments apart):
//   Text:        8 alignment
//   EditText:    8 show mode, 9 alignment, 10 multi-line, 11 input type, 12 maximum length,
//                13 typing colour, 14 caret colour, 15 selected text colour, 16 selection colour,
//                17 to 21 its typing field's menu (win/element_field_menu.h)
//   ComboButton: 8 icon width, 9 icon height, 10 alignment
//   Colour:      nothing more
// Layout mode 0 takes left, top, width and height as they are. An attribute whose mode and four
// place values are all 0 gives no place: a Text then only holds data and is never shown (callers
// keep record bytes and paths there), an EditText or a ComboButton fills the cell, and a Colour
// is a square at the cell's left.
// Alignment: 0 left, 1 centre, 2 right across; the line is centred down (other bits unused).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/items/item_elements.h"

namespace lumo::engine {

struct ElementRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const ElementRect&) const = default;
};

enum ElementAlign : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

struct ElementGeometry {
  int32_t mode = 0;
  int32_t left = 0, top = 0, width = 0, height = 0;
  int32_t align = kAlignLeft;
  int32_t icon_width = 0;   // ComboButton; 0: the default size
  int32_t icon_height = 0;  // ComboButton
  bool placed = false;      // the mode or any of the four place values is not 0
};

// The geometry an attribute's values give (missing values count as 0).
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

// An element's font, from its font bytes: a `FontBlob` (84 bytes), or a packed record whose
// first member is the face and whose next int32 members are the size in points, the style bits,
// the render mode and its two parameters (a record as PackArgs_StructEx makes it; the members it
// lacks stay 0). Empty face and size 0 for none or other bytes.
struct ElementFont {
  std::u16string face;
  int32_t size = 0;
  int32_t style = 0;  // 1 bold, 2 italic, 4 underline, 8 strikeout
  int32_t render_mode = 0;
  int32_t render_param1 = 0;
  int32_t render_param2 = 0;
  bool operator==(const ElementFont&) const = default;
};
ElementFont FontOf(std::span<const uint8_t> bytes);

// What an EditText's typing field takes from its attribute: the longest text it accepts (value
// 12; 0 or less: no limit), its text colour (value 13; 0: the field's own), its caret colour
// (value 14; 0: the system's caret, its alpha unused), the show mode (value
// 8: 1 hides the text behind the password character, drawn and typed), the password character
// (the first character of the attribute's password text; '*' when it gives none), several lines
// (value 10 not 0: the text wraps, Ctrl+Enter starts a new line, Enter still ends the input; a
// hidden text keeps one line) and the input type (value 11: 1 digits only, 2 capitals, 3 small
// letters, anything else any text).
enum ElementInputType : int32_t { kInputAny = 0, kInputDigits = 1, kInputUpper = 2, kInputLower = 3 };
struct ElementTyping {
  int32_t max_length = 0;
  int32_t colour = 0;
  int32_t caret = 0;
  bool hidden = false;
  char16_t password = u'*';
  bool multi_line = false;
  int32_t input = kInputAny;
  bool operator==(const ElementTyping&) const = default;
};
ElementTyping TypingOf(const ElementLook& look);

// The colours an element's data give; 0 for "the item's own" (texts) or "the plain look".
// Text and EditText: field 8 their text. ComboButton: field 32 its title, field 4 its face.
int32_t TextColourOf(int32_t kind, const ElementData& data);
int32_t FaceColourOf(int32_t kind, const ElementData& data);

// The colour a swatch shows: field 4, or field 8 when field 4 is -1.
int32_t SwatchColourOf(const ElementData& data);

// The second flag: the element is disabled (drawn muted, takes no input).
bool ElementDisabled(const ElementData& data);

}  // namespace lumo::engine
