#include "engine/controls/pointer_places.h"

#include "engine/abi/control_kinds.h"

namespace lumo::engine {
namespace {

// Entries of the window kind's set (23 slots).
constexpr int32_t kClientNormal = 0;
constexpr int32_t kTitleBarNormal = 6;
// Each place's "按下" entry follows its normal one, and its "按下拖动" entry that.
constexpr int32_t kPressedStep = 1, kDraggedStep = 2;
constexpr int32_t kTopLeft = 15, kTop = 16, kTopRight = 17, kRight = 18;
constexpr int32_t kBottomRight = 19, kBottom = 20, kBottomLeft = 21, kLeft = 22;
// Entries of the edit kinds' sets.
constexpr int32_t kOuter = 0, kTextArea = 1, kDropButton = 2;
constexpr int32_t kKindRichEdit = 3500;

int32_t WindowSlot(const PointerPlaces& p, int32_t x, int32_t y, PointerPress press) {
  const bool left = x < p.edge, right = x >= p.width - p.edge;
  const bool top = y < p.edge, bottom = y >= p.height - p.edge;
  if (top) return left ? kTopLeft : right ? kTopRight : kTop;
  if (bottom) return left ? kBottomLeft : right ? kBottomRight : kBottom;
  if (left) return kLeft;
  if (right) return kRight;
  const int32_t normal = y < p.title_bar ? kTitleBarNormal : kClientNormal;
  switch (press) {
    case PointerPress::kPressed: return normal + kPressedStep;
    case PointerPress::kDragged: return normal + kDraggedStep;
    default: return normal;
  }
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
    default:
      return 0;
  }
}

}  // namespace lumo::engine
