#include "binding/hosts/engine_calls.h"

#include <cstring>
#include <map>

#include "binding/command_frame.h"
#include "binding/engine_entries.h"
#include "binding/static_entries.h"
#include "engine/controls/control_tree.h"

namespace lumo::hosts {
namespace {

struct NamedEntry {
  const char* name;
  EngineAddress address;
};

#define LUMO_LINKED_ENTRY(name) {#name, reinterpret_cast<EngineAddress>(&::name)},
const NamedEntry kLinkedControlEntries[] = {LUMO_CONTROL_EXPORTS(LUMO_LINKED_ENTRY)};
#undef LUMO_LINKED_ENTRY

// The controls, then the core's blocks, records and skin infos they build on.
EngineAddress LinkedControlEntry(const char* name) {
  for (const NamedEntry& entry : kLinkedControlEntries) {
    if (std::strcmp(entry.name, name) == 0) return entry.address;
  }
  return binding::ResolveCoreEntry(name);
}

// The binding's table, bound first when the hosts are the first to reach the engine.
const binding::EngineEntries& Bound() {
  const binding::EngineEntries& entries = binding::BoundEntries();
  if (entries.ControlDestroy) return entries;
  binding::EnsureEngineBound();
  if (!binding::EngineStartInstalled()) binding::BindMissingEngineEntries(&LinkedControlEntry);
  return entries;
}

// The controls are those of the engine linked into this program, whose objects can be read.
bool LinkedEngineBound() { return Bound().ControlDestroy == &::ControlDestroy; }

std::map<int32_t, EngineControlFields>& Remembered() {
  static std::map<int32_t, EngineControlFields> controls;
  return controls;
}

// The position of `control` among the direct children of `parent`, from the engine's counted
// block of handles {int32 holder, int32 length, handles}; -1 when it is not there.
int32_t IndexAmongChildren(int32_t parent, int32_t control) {
  auto enumerate = Bound().ControlEnumerateChild;
  if (!enumerate || !parent) return -1;
  const auto* block = reinterpret_cast<const uint8_t*>(enumerate(parent, 1));
  if (!block) return -1;
  int32_t length = 0;
  std::memcpy(&length, block + 4, sizeof length);
  for (int32_t i = 0; length > 0 && i < length / 4; ++i) {
    int32_t handle = 0;
    std::memcpy(&handle, block + 8 + static_cast<size_t>(i) * 4, sizeof handle);
    if (handle == control) return i;
  }
  return -1;
}

}  // namespace

const HostEngineEntries& EngineEntries() {
  static HostEngineEntries entries;
  const binding::EngineEntries& bound = Bound();
#define LUMO_TAKE_CREATE(name, extra) entries.create_##name = bound.CreateControl_##name;
  LUMO_CONTROL_KINDS(LUMO_TAKE_CREATE)
#undef LUMO_TAKE_CREATE
  entries.destroy = bound.ControlDestroy;
  entries.get_left = bound.ControlGetLeft;
  entries.get_top = bound.ControlGetTop;
  entries.get_width = bound.ControlGetWidth;
  entries.get_height = bound.ControlGetHeight;
  entries.set_rect = bound.ControlSetRect;
  entries.nesting_level = bound.ControlGetNestingLevel;
  entries.parent = bound.ControlGetParentControl;
  entries.send_message = bound.ControlSendMessage;
  entries.enumerate_children = bound.ControlEnumerateChild;
  return entries;
}

void UseEngineModule(HMODULE) {}

void RememberEngineControl(int32_t control, const EngineControlFields& fields) {
  if (control != 0) Remembered()[control] = fields;
}

void ForgetEngineControl(int32_t control) { Remembered().erase(control); }

bool ReadEngineControl(int32_t control, EngineControlFields* fields) {
  if (!LinkedEngineBound()) {
    auto found = Remembered().find(control);
    if (found == Remembered().end()) return false;
    *fields = found->second;
    auto parent = Bound().ControlGetParentControl;
    fields->index_in_parent = parent ? IndexAmongChildren(parent(control), control) : -1;
    return true;
  }
  const engine::EngineControl* found = engine::FindControl(control);
  if (!found) return false;
  fields->window_id = found->window_id;
  fields->control_id = found->control_id;
  fields->event_offset = found->event_offset;
  fields->kind_code = found->kind->code;
  fields->index_in_parent = engine::IndexInParent(control);
  return true;
}

}  // namespace lumo::hosts
