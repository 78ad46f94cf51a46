#include "engine/controls/pointer_places.h"

#include <cstdlib>

#include "engine/abi/control_kinds.h"

namespace lumo::engine {
namespace {

// Entries of the window kind's set (23 slots).
constexpr int32_t kClientNormal = 0;
constexpr int32_t kShapeNormal = 3;
constexpr int32_t kTitleBarNormal = 6;
// Each place's "按下" entry follows its normal one, and its "按下拖动" entry that.
constexpr int32_t kPressedStep = 1, kDraggedStep = 2;
// The title bar's parts have a normal and a pressed entry; a drag keeps the pressed one.
constexpr int32_t kIconNormal = 9, kTitleNormal = 11, kControlButtonsNormal = 13;
constexpr int32_t kTopLeft = 15, kTop = 16, kTopRight = 17, kRight = 18;
constexpr int32_t kBottomRight = 19, kBottom = 20, kBottomLeft = 21, kLeft = 22;
// Entries of the edit kinds' sets; a menu's and a drop list's entries sit at the same places in
// the sets of the kinds that open them.
constexpr int32_t kOuter = 0, kTextArea = 1, kDropButton = 2, kMenu = 3, kDropList = 4;
// The super list's and the table's entries.
constexpr int32_t kColumnEdge = 1, kRowEdge = 2;

// How far from a column's or row's edge the pointer still grips it.
constexpr int32_t kEdgeGrip = 2;

int32_t WithPress(int32_t normal, PointerPress press, bool draggable) {
  switch (press) {
    case PointerPress::kPressed: return normal + kPressedStep;
    case PointerPress::kDragged: return normal + (draggable ? kDraggedStep : kPressedStep);
    default: return normal;
  }
}

int32_t WindowSlot(const PointerPlaces& p, int32_t x, int32_t y, PointerPress press) {
  const bool left = x < p.edge, right = x >= p.width - p.edge;
  const bool top = y < p.edge, bottom = y >= p.height - p.edge;
  if (top) return left ? kTopLeft : right ? kTopRight : kTop;
  if (bottom) return left ? kBottomLeft : right ? kBottomRight : kBottom;
  if (left) return kLeft;
  if (right) return kRight;
  if (y < p.title_bar) {
    if (p.control_buttons.Holds(x, y)) return WithPress(kControlButtonsNormal, press, false);
    if (p.icon.Holds(x, y)) return WithPress(kIconNormal, press, false);
    if (p.title.Holds(x, y)) return WithPress(kTitleNormal, press, false);
    return WithPress(kTitleBarNormal, press, true);
  }
  const PlaceBox& m = p.shape_margins;
  const bool shape = x < m.left || y < m.top || x >= p.width - m.right || y >= p.height - m.bottom;
  return WithPress(shape ? kShapeNormal : kClientNormal, press, true);
}

bool NearAny(const std::vector<int32_t>& edges, int32_t at) {
  for (const int32_t edge : edges)
    if (std::abs(static_cast<int64_t>(at) - edge) <= kEdgeGrip) return true;
  return false;
}

}  // namespace

int32_t PointerSlotAt(int32_t kind, const PointerPlaces& places, int32_t x, int32_t y, PointerPress press) {
  switch (kind) {
    case kKindWindow:
      return WindowSlot(places, x, y, press);
    case kKindComboBox:
      if (places.drop_button.Holds(x, y)) return kDropButton;
      [[fallthrough]];
    case kKindEditBox:
    case kKindRichEdit:
      return places.text_area.Holds(x, y) ? kTextArea : kOuter;
    case kKindSuperList:
      return y >= 0 && y < places.header && NearAny(places.column_edges, x) ? kColumnEdge : 0;
    case kKindTable:
      if (NearAny(places.column_edges, x)) return kColumnEdge;
      return NearAny(places.row_edges, y) ? kRowEdge : 0;
    default:
      return 0;
  }
}

int32_t PopupPointerSlot(int32_t owner_kind, bool menu) {
  switch (owner_kind) {
    case kKindEditBox:
    case kKindRichEdit:
    case kKindMenu:
      return menu ? kMenu : -1;
    case kKindComboBox:
      return menu ? kMenu : kDropList;
    case kKindDropList:
      return menu ? -1 : kDropList;
    default:
      return -1;
  }
}

}  // namespace lumo::engine
