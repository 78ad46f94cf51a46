#pragma once
// Controls placed by their layout property (a LayoutRecord): when the property is set, when the
// control gets a new parent, and when its parent's size changes. A control whose record asks for
// the flexible layout (`childLayoutMode` 1) places its shown children in lines from their
// designed sizes (common/layout/flex_layout.h); their own position modes then give way.
// Platform-free, on the control tree; the Windows side only moves the windows.
#include <cstdint>

#include "engine/controls/control_kinds.h"

namespace lumo::engine {

// Index of the kind's layout property: every kind's last own property.
int32_t LayoutPropertyIndex(const EngineKind& kind);

// Places the control inside its parent by its layout record (with its siblings inside a flexible
// parent); no effect without a record, with mode 0 or on a dead handle.
void LayOutControl(int32_t handle);
// Places the direct children: by the control's flexible layout, else each by its own record.
void LayOutChildren(int32_t handle);

// A child of the control came, went, was shown or hidden: a flexible container places its
// children again.
void LayOutAfterChildChange(int32_t handle);

// True while the layout is moving a control (the Windows side marks the move as the layout's).
bool PlacingByLayout();

}  // namespace lumo::engine
