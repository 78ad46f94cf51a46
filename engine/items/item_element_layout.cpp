#include "engine/items/item_element_layout.h"

#include <algorithm>

#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

int32_t Value(const ElementLook& look, size_t number) {
  return number >= 1 && number <= look.values.size() ? look.values[number - 1] : 0;
}

// One axis: the start and end of an element of `offset` and `size` within [low, high).
void Span(int32_t offset, int32_t size, int32_t low, int32_t high, int32_t* start, int32_t* end) {
  const int64_t from = offset >= 0 ? int64_t{low} + offset : int64_t{high} + offset;
  const int64_t to = size > 0 ? from + size : int64_t{high} + size;
  *start = static_cast<int32_t>(std::clamp<int64_t>(from, low, high));
  *end = static_cast<int32_t>(std::clamp<int64_t>(to, low, high));
}

}  // namespace

ElementGeometry GeometryOf(const ElementLook& look) {
  ElementGeometry g;
  switch (look.kind) {
    case kElementText:
    case kElementEditText:
      g.left = Value(look, 1);
      g.top = Value(look, 2);
      g.width = Value(look, 3);
      g.height = Value(look, 4);
      g.align = std::clamp(Value(look, 5), 0, 2);
      g.colour = Value(look, 6);
      break;
    case kElementComboButton:
      g.top = Value(look, 4);
      g.left = Value(look, 5);
      g.width = Value(look, 6);
      g.height = Value(look, 7);
      g.icon_width = std::max(0, Value(look, 8));
      g.icon_height = std::max(0, Value(look, 9));
      break;
    case kElementColour:
      g.border = std::max(0, Value(look, 2));
      g.left = Value(look, 3);
      g.top = Value(look, 4);
      g.width = Value(look, 5);
      g.height = Value(look, 6);
      break;
    default: break;
  }
  g.placed = g.left != 0 || g.top != 0 || g.width != 0 || g.height != 0;
  return g;
}

ElementRect PlaceElement(int32_t kind, const ElementGeometry& geometry, const ElementRect& cell) {
  if (cell.Empty()) return {};
  ElementRect rect;
  if (geometry.placed) {
    Span(geometry.left, geometry.width, cell.left, cell.right, &rect.left, &rect.right);
    Span(geometry.top, geometry.height, cell.top, cell.bottom, &rect.top, &rect.bottom);
  } else {
    switch (kind) {
      case kElementEditText:
      case kElementComboButton: rect = cell; break;
      case kElementColour: {
        const int32_t side = std::max(1, std::min(cell.bottom - cell.top, cell.right - cell.left) - 8);
        rect.left = cell.left + 4;
        rect.top = cell.top + (cell.bottom - cell.top - side) / 2;
        rect.right = std::min(cell.right, rect.left + side);
        rect.bottom = std::min(cell.bottom, rect.top + side);
        break;
      }
      default: return {};  // an unplaced Text holds data only
    }
  }
  return rect.Empty() ? ElementRect{} : rect;
}

std::vector<PlacedElement> LayOutElements(const ElementLooks& looks, const ElementRow& row, const ElementRect& cell) {
  std::vector<PlacedElement> placed;
  for (size_t s = 0; s < looks.size(); ++s) {
    const ElementLook& look = looks[s];
    if (look.kind == kElementNone) continue;
    const ElementData* data = ReadableSlot(row, static_cast<int32_t>(s));
    if (!data || ElementNumber(data, kVisibleField) == 0) continue;
    const ElementGeometry geometry = GeometryOf(look);
    const ElementRect rect = PlaceElement(look.kind, geometry, cell);
    if (rect.Empty()) continue;
    placed.push_back({static_cast<int32_t>(s), look.kind, rect, geometry, data});
  }
  return placed;
}

ElementFont FontOf(const ElementLook& look) {
  ElementFont font;
  if (look.font.empty()) return font;
  RecordNodePtr record = NewRecordNode();
  if (!record || !LoadRecordNode(*record, look.font)) return font;
  const auto& members = record->members;
  if (!members.empty() && members[0]->kind == kTextMember) {
    font.face = BytesToUtf16(BlockData(members[0]->block));
    while (!font.face.empty() && font.face.back() == u'\0') font.face.pop_back();
  }
  if (members.size() > 1 && members[1]->kind == kIntMember) {
    font.size = static_cast<int32_t>(static_cast<uint32_t>(members[1]->bits));
  }
  return font;
}

int32_t SwatchColourOf(const ElementData& data) {
  const int32_t first = ElementNumber(&data, 4);
  return first != -1 ? first : ElementNumber(&data, 8);
}

}  // namespace lumo::engine
