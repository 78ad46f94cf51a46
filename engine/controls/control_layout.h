#pragma once
// Controls placed by their layout property (a LayoutRecord): when the property is set, when the
// control gets a new parent, and when its parent's size changes. Platform-free, on the control
// tree; the Windows side only moves the windows.
#include <cstdint>

#include "engine/controls/control_kinds.h"

namespace lumo::engine {

// Index of the kind's layout property: every kind's last own property.
int32_t LayoutPropertyIndex(const EngineKind& kind);

// Places the control inside its parent by its layout record; no effect without a record, with
// mode 0 or on a dead handle.
void LayOutControl(int32_t handle);
// Places each direct child by its layout record (after the control's size changed).
void LayOutChildren(int32_t handle);

// True while the layout is moving a control (the Windows side marks the move as the layout's).
bool PlacingByLayout();

}  // namespace lumo::engine
