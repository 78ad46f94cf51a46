#include "engine/controls/control_layout.h"

#include "common/layout/layout_record.h"
#include "engine/controls/control_tree.h"

namespace lumo::engine {
namespace {

int& LayoutDepth() {
  static int depth = 0;
  return depth;
}

// The size the control's layout follows: its parent control's, or for a control of level 1 the
// client area of the window it sits in (asked of the Windows side).
bool ParentSize(const EngineControl& control, LayoutSize* size) {
  if (control.parent != 0) {
    if (!FindControl(control.parent)) return false;
    *size = {ControlWidth(control.parent), ControlHeight(control.parent)};
    return true;
  }
  return ControlParentClientSize(control, &size->width, &size->height);
}

}  // namespace

int32_t LayoutPropertyIndex(const EngineKind& kind) { return static_cast<int32_t>(kind.types.size()) - 1; }

void LayOutControl(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  if (!control) return;
  const auto& bytes = control->properties[static_cast<size_t>(LayoutPropertyIndex(*control->kind))].bytes;
  LayoutRecord record;
  UnpackLayoutRecord(bytes, record);
  LayoutSize parent;
  if (record.positionMode == kLayoutAbsolute || !ParentSize(*control, &parent)) return;
  const LayoutRect now{ControlLeft(handle), ControlTop(handle), ControlWidth(handle), ControlHeight(handle)};
  const LayoutRect placed = PlaceByLayout(record, now, parent);
  if (placed == now) return;
  ++LayoutDepth();
  SetControlRect(handle, placed.left, placed.top, placed.width, placed.height);
  --LayoutDepth();
}

void LayOutChildren(int32_t handle) {
  for (int32_t child : EnumerateChildren(handle, true)) LayOutControl(child);
}

bool PlacingByLayout() { return LayoutDepth() > 0; }

}  // namespace lumo::engine
