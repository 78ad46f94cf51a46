#include "engine/items/win/item_fills.h"

#include "engine/abi/control_kinds.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_kinds.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {
namespace {

COLORREF Rgb(uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

// Half way between two colours: the lines of a skinned list, between its ground and its ink.
COLORREF Between(COLORREF a, COLORREF b) {
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

// The skin slots of each item kind's ground, hot and selected items and column heads.
ItemFillSlots SlotsOfKind(int32_t kind_code) {
  switch (kind_code) {
    case kKindToolbar: return {.back = 0, .hover = 5, .selected = 8};
    case kKindTreeList: return {.back = 0, .hover = 13, .selected = 14};
    case 2900: return {.back = 0, .hover = 5, .selected = 6};
    case 3000: return {.back = 0, .hover = 9, .selected = 10, .head = 4};
    default: return {};
  }
}

}  // namespace

ItemFills ItemFillsOf(const EngineControl& control) { return ItemFillsOf(control, SlotsOfKind(control.kind->code)); }

ItemFills ItemFillsOf(const EngineControl& control, const ItemFillSlots& slots) {
  const auto look = OwnControlSkinLook(control);
  if (!look) return {plain::kWhite, plain::kHover, plain::kSelected, plain::kColumnHeader, plain::kInk, plain::kBorder, false};
  const uint32_t back = SkinElementTone(*look, slots.back);
  // A slot that draws nothing leaves the ground as it is.
  auto tone = [&](size_t slot) { return look->Draws(slot) ? Rgb(SkinElementTone(*look, slot)) : Rgb(back); };
  const COLORREF ink = InkOver(control, back);
  return {Rgb(back), tone(slots.hover), tone(slots.selected), tone(slots.head), ink, Between(Rgb(back), ink), true};
}

}  // namespace lumo::engine
