/*
 * Gives hosts a table of entry points into the engine's controls and a way to read a live
 * control's identifying fields. The table is filled on its first use and shared afterwards. The
 * reader looks the handle up and copies the fields into the host's struct.
 */
#include "engine/hosts/engine_calls.h"

#include "engine/module/controls/control_tree.h"

namespace lumo::hosts {

HostEngineEntries& EngineEntries() {
  // The lambda runs once, on first call, and every later call answers the same table.
  static HostEngineEntries entries = [] {
    HostEngineEntries linked;
// Adds one create entry for each control kind that LUMO_CONTROL_KINDS lists.
#define LUMO_LINK_CREATE(name, extra) linked.create_##name = &CreateControl_##name;
    LUMO_CONTROL_KINDS(LUMO_LINK_CREATE)
#undef LUMO_LINK_CREATE
    linked.destroy = &ControlDestroy;
    linked.get_left = &ControlGetLeft;
    linked.get_top = &ControlGetTop;
    linked.get_width = &ControlGetWidth;
    linked.get_height = &ControlGetHeight;
    linked.set_rect = &ControlSetRect;
    linked.nesting_level = &ControlGetNestingLevel;
    linked.parent = &ControlGetParentControl;
    linked.send_message = &ControlSendMessage;
    return linked;
  }();
  return entries;
}

bool ReadEngineControl(int32_t control, EngineControlFields* fields) {
  const engine::EngineControl* found = engine::FindControl(control);
  // For an unknown handle the answer is false and the fields are left untouched.
  if (!found) return false;
  fields->window_id = found->window_id;
  fields->control_id = found->control_id;
  fields->event_offset = found->event_offset;
  fields->kind_code = found->kind->code;
  // The index in the parent is not stored on the control, so it is computed from the handle.
  fields->index_in_parent = engine::IndexInParent(control);
  return true;
}

}  // namespace lumo::hosts
