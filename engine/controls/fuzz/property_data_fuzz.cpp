// Property data read from a property block: any bytes load or leave the defaults, never more.
#include <cstddef>
#include <cstdint>

#include "engine/controls/control_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::engine;
  static const auto kinds = EngineKinds();
  if (size < 1) return 0;
  EngineControl control;
  control.kind = &kinds[data[0] % kinds.size()];
  control.properties.assign(control.kind->types.size(), {});
  LoadPropertyData(control, data + 1, size - 1);
  SavePropertyData(control);
  return 0;
}
