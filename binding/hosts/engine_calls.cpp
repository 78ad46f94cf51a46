/*
 * Gives the control hosts the binding's entry table, binding the engine on first use, and reads a
 * live control's host record through one engine message.
 */
#include "binding/hosts/engine_calls.h"

#include "binding/command_frame.h"

namespace lumo::hosts {

const binding::EngineEntries& Engine() {
  binding::EnsureEngineBound();
  return binding::BoundEntries();
}

bool ReadHostFields(int32_t control, engine::HostFields* fields) {
  auto send = Engine().ControlSendMessage;
  if (!send || control == 0) return false;
  return send(control, engine::kMessageHostFields, reinterpret_cast<EngineAddress>(fields), 0, 0, 0) == 1;
}

}  // namespace lumo::hosts
