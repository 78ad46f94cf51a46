#include "engine/controls/control_layout.h"

#include <vector>

#include "common/layout/flex_layout.h"
#include "common/layout/layout_record.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"
#include "engine/controls/custom_layout.h"

namespace lumo::engine {
namespace {

int& LayoutDepth() { return ControlsArea().layout_depth; }

// Moves a control as the layout's move (the Windows side does not echo it back).
void PlaceAsLayout(int32_t handle, const LayoutRect& rect) {
  ++LayoutDepth();
  SetControlRect(handle, rect.left, rect.top, rect.width, rect.height);
  --LayoutDepth();
}

LayoutRecord RecordOf(const EngineControl& control) {
  LayoutRecord record;
  UnpackLayoutRecord(control.properties[static_cast<size_t>(LayoutPropertyIndex(*control.kind))].bytes, record);
  return record;
}

bool LaysOutChildrenFlexibly(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  return control && RecordOf(*control).childLayoutMode == kChildLayoutFlexible;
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

// The shown children of a flexible container, laid out together from their designed sizes.
void LayOutFlexChildren(int32_t handle, const LayoutRecord& record) {
  std::vector<int32_t> children;
  std::vector<FlexItem> items;
  for (int32_t child : EnumerateChildren(handle, true)) {
    const EngineControl* control = FindControl(child);
    if (!control || !control->visible) continue;
    children.push_back(child);
    items.push_back({RecordOf(*control), {control->design_width, control->design_height}});
  }
  const auto rects = FlexLayout(record, {ControlWidth(handle), ControlHeight(handle)}, items);
  for (size_t i = 0; i < children.size(); ++i) {
    if (!FindControl(children[i])) continue;
    const LayoutRect now{ControlLeft(children[i]), ControlTop(children[i]), ControlWidth(children[i]),
                         ControlHeight(children[i])};
    if (rects[i] != now) PlaceAsLayout(children[i], rects[i]);
  }
}

}  // namespace

int32_t LayoutPropertyIndex(const EngineKind& kind) { return static_cast<int32_t>(kind.types.size()) - 1; }

void LayOutControl(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  if (!control) return;
  // A child of a flexible container is placed with its siblings.
  if (control->parent != 0 && LaysOutChildrenFlexibly(control->parent)) {
    LayOutChildren(control->parent);
    return;
  }
  const LayoutRecord record = RecordOf(*control);
  LayoutSize parent;
  bool resized = false;
  if (record.positionMode != kLayoutAbsolute && ParentSize(*control, &parent)) {
    const LayoutRect now{ControlLeft(handle), ControlTop(handle), ControlWidth(handle), ControlHeight(handle)};
    LayoutRect placed = now;
    if (!(record.positionMode & kLayoutCustom)) {
      placed = PlaceByLayout(record, now, parent);
    } else if (!AskCustomPlacement(handle, control->parent, record, now, &placed) && !FindControl(handle)) {
      return;  // the callback destroyed the control
    }
    if (placed != now) {
      resized = placed.width != now.width || placed.height != now.height;
      PlaceAsLayout(handle, placed);
    }
  }
  // A new size already laid the children out; a new record may have changed how.
  if (!resized && record.childLayoutMode == kChildLayoutFlexible && FindControl(handle)) LayOutChildren(handle);
}

void LayOutChildren(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  if (!control) return;
  const LayoutRecord record = RecordOf(*control);
  if (record.childLayoutMode == kChildLayoutFlexible) {
    LayOutFlexChildren(handle, record);
    return;
  }
  for (int32_t child : EnumerateChildren(handle, true)) LayOutControl(child);
}

void LayOutAfterChildChange(int32_t handle) {
  if (LaysOutChildrenFlexibly(handle)) LayOutChildren(handle);
}

bool PlacingByLayout() { return LayoutDepth() > 0; }

}  // namespace lumo::engine
