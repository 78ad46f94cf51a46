/*
 * Turns an element look's int32 values into geometry, places elements inside a cell rectangle, and
 * reads fonts, typing settings and colours from looks and data. LayOutElements drives the placing:
 * for each slot with a kind and visible present data it calls GeometryOf, then PlaceElement, and
 * keeps the rectangles that are not empty. Placed geometry goes through the shared layout record
 * code with the cell as parent. Every rectangle is clipped to the cell.
 */
#include "engine/items/item_element_layout.h"

#include <algorithm>
#include <iterator>

#include "common/layout/layout_record.h"
#include "common/text/text_convert.h"
#include "engine/controls/label_style.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

int32_t Value(const ElementLook& look, size_t number) {
  // Numbers are 1-based like the attribute list; number 0 (a kind with no alignment value) and
  // numbers past the end read 0.
  return number >= 1 && number <= look.values.size() ? look.values[number - 1] : 0;
}

// The 1-based value that holds each kind's alignment.
size_t AlignmentValue(int32_t kind) {
  switch (kind) {
    case kElementText: return 8;
    case kElementEditText: return 9;
    case kElementComboButton: return 10;
    default: return 0;
  }
}

// Where an element without a place goes.
ElementRect UnplacedRect(int32_t kind, const ElementRect& cell) {
  switch (kind) {
    case kElementEditText:
    case kElementComboButton: return cell;
    case kElementColour: {
      // Example: a 100 by 20 cell gives side max(1, 20 - 8) = 12, so the swatch starts 4 right of
      // the cell's left, at top + (20 - 12) / 2 = top + 4, and is 12 by 12; the min calls keep it
      // in the cell.
      const int32_t side = std::max(1, std::min(cell.bottom - cell.top, cell.right - cell.left) - 8);
      ElementRect rect;
      rect.left = cell.left + 4;
      rect.top = cell.top + (cell.bottom - cell.top - side) / 2;
      rect.right = std::min(cell.right, rect.left + side);
      rect.bottom = std::min(cell.bottom, rect.top + side);
      return rect;
    }
    default: return {};  // an unplaced Text holds data only
  }
}

int32_t Clip(int64_t value, int32_t low, int32_t high) {
  // The sums arrive as 64-bit values and are clamped, so a large offset or size cannot wrap past
  // the cell edges.
  return static_cast<int32_t>(std::clamp<int64_t>(value, low, high));
}

}  // namespace

ElementGeometry GeometryOf(const ElementLook& look) {
  ElementGeometry g;
  g.mode = Value(look, 2);
  g.left = Value(look, 3);
  g.top = Value(look, 4);
  g.width = Value(look, 5);
  g.height = Value(look, 6);
  // Only the two low bits count; 3 names no alignment and falls back to left.
  g.align = Value(look, AlignmentValue(look.kind)) & 3;
  if (g.align == 3) g.align = kAlignLeft;
  if (look.kind == kElementComboButton) {
    g.icon_width = std::max(0, Value(look, 8));
    g.icon_height = std::max(0, Value(look, 9));
  }
  // When mode, left, top, width and height are all 0 the element is unplaced, and UnplacedRect
  // picks its rectangle by kind.
  g.placed = g.mode != 0 || g.left != 0 || g.top != 0 || g.width != 0 || g.height != 0;
  return g;
}

ElementRect PlaceElement(int32_t kind, const ElementGeometry& geometry, const ElementRect& cell) {
  // An empty cell gives no place to any element.
  if (cell.Empty()) return {};
  ElementRect rect;
  if (geometry.placed) {
    // The cell is the element's parent; without mode bits the values are the place itself.
    LayoutRecord record;
    record.positionMode = geometry.mode;
    record.left = geometry.left;
    record.top = geometry.top;
    record.width = geometry.width;
    record.height = geometry.height;
    const LayoutRect given{geometry.left, geometry.top, geometry.width, geometry.height};
    // PlaceByLayout resolves the values against the cell's width and height and answers a
    // rectangle relative to the cell's top left corner.
    const LayoutRect at = PlaceByLayout(record, given, {cell.right - cell.left, cell.bottom - cell.top});
    // The offsets are added in 64 bits; each edge is then clamped into the cell, and a negative
    // width or height counts as 0.
    const int64_t left = int64_t{cell.left} + at.left, top = int64_t{cell.top} + at.top;
    rect.left = Clip(left, cell.left, cell.right);
    rect.top = Clip(top, cell.top, cell.bottom);
    rect.right = Clip(left + std::max(0, at.width), cell.left, cell.right);
    rect.bottom = Clip(top + std::max(0, at.height), cell.top, cell.bottom);
  } else {
    rect = UnplacedRect(kind, cell);
  }
  // Any rectangle with no area, including one clipped wholly outside the cell, comes back as the
  // all-zero rectangle.
  return rect.Empty() ? ElementRect{} : rect;
}

std::vector<PlacedElement> LayOutElements(const ElementLooks& looks, const ElementRow& row, const ElementRect& cell) {
  std::vector<PlacedElement> placed;
  for (size_t s = 0; s < looks.size(); ++s) {
    const ElementLook& look = looks[s];
    if (look.kind == kElementNone) continue;
    // Slots past the row's end or never written give null and are skipped, so a look with no data
    // for this item draws nothing.
    const ElementData* data = ReadableSlot(row, static_cast<int32_t>(s));
    if (!data || ElementNumber(data, kVisibleField) == 0) continue;
    const ElementGeometry geometry = GeometryOf(look);
    const ElementRect rect = PlaceElement(look.kind, geometry, cell);
    if (rect.Empty()) continue;
    // The data pointer points into the row and stays valid only while the row is unchanged.
    placed.push_back({static_cast<int32_t>(s), look.kind, rect, geometry, data});
  }
  return placed;
}

ElementFont FontOf(std::span<const uint8_t> bytes) {
  ElementFont font;
  if (bytes.empty()) return font;
  // The fixed font blob form is tried first; only bytes it rejects are read as a packed record.
  if (const auto blob = ReadFontBlob(bytes))
    return {blob->face, blob->size, blob->style, blob->render_mode, blob->render_param1, blob->render_param2};
  RecordNodePtr record = NewRecordNode();
  if (!record || !LoadRecordNode(*record, bytes)) return font;
  const auto& members = record->members;
  // The face must be the first member and a text; trailing zero characters are stripped so the
  // terminator does not become part of the name.
  if (!members.empty() && members[0]->kind == kTextMember) {
    font.face = BytesToUtf16(BlockData(members[0]->block));
    while (!font.face.empty() && font.face.back() == u'\0') font.face.pop_back();
  }
  // Members 1 to 5 fill size, style, render mode and the two parameters in that order; a missing
  // member, or one that is not an int, leaves its field 0.
  int32_t* values[] = {&font.size, &font.style, &font.render_mode, &font.render_param1, &font.render_param2};
  for (size_t i = 0; i < std::size(values) && i + 1 < members.size(); ++i)
    if (members[i + 1]->kind == kIntMember) *values[i] = static_cast<int32_t>(members[i + 1]->bits);
  return font;
}

ElementTyping TypingOf(const ElementLook& look) {
  if (look.kind != kElementEditText) return {};
  ElementTyping typing;
  // A negative maximum length becomes 0, which means no limit.
  typing.max_length = std::max(0, Value(look, 12));
  typing.colour = Value(look, 13);
  typing.caret = Value(look, 14);
  typing.hidden = Value(look, 8) == 1;
  if (look.password.size() >= 2) {
    // The password text is read as little-endian UTF-16; its first character replaces '*' unless
    // that character is the terminator.
    const auto first = static_cast<char16_t>(look.password[0] | (look.password[1] << 8));
    if (first != u'\0') typing.password = first;
  }
  // A hidden text never goes multi-line, even when value 10 asks for it.
  typing.multi_line = Value(look, 10) != 0 && !typing.hidden;
  const int32_t input = Value(look, 11);
  // Input types outside 1 to 3 fall back to any text.
  typing.input = input >= kInputDigits && input <= kInputLower ? input : kInputAny;
  return typing;
}

int32_t TextColourOf(int32_t kind, const ElementData& data) {
  switch (kind) {
    case kElementText:
    case kElementEditText: return ElementNumber(&data, 8);
    case kElementComboButton: return ElementNumber(&data, 32);
    default: return 0;
  }
}

int32_t FaceColourOf(int32_t kind, const ElementData& data) {
  return kind == kElementComboButton ? ElementNumber(&data, 4) : 0;
}

int32_t SwatchColourOf(const ElementData& data) {
  const int32_t first = ElementNumber(&data, 4);
  // A -1 in field 4 makes the swatch take its colour from field 8.
  return first != -1 ? first : ElementNumber(&data, 8);
}

bool ElementDisabled(const ElementData& data) { return ElementNumber(&data, kSecondFlagField) != 0; }

}  // namespace lumo::engine
