/*
 * Destroys a record through the bound engine entry, if one is bound.
 */
#include "binding/commands.h"

namespace lumo::binding {

void DestroyStructCommand::operator()(int32_t record) const {
  auto entry = BoundEntries().Destroy_StructEx;
  if (entry) entry(record);
}

}  // namespace lumo::binding
