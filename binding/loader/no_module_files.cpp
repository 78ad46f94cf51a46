// The build without engine module files (the platform-free one): nothing can be loaded, so the
// program side's table holds what ResolveEngineExports put into it, and a lazy call on an
// unbound table answers 0.
#include "binding/loader/engine_loader.h"

namespace lumo::loader {

intptr_t LoadEngineModule(const std::string&, std::span<const uint8_t>, EngineAddress, const std::string&) {
  return 0;
}

}  // namespace lumo::loader
