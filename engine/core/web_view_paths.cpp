/*
 * Keeps the two web-view library paths in the shared core area. The setter replaces both at once,
 * and the reader answers a copy of one, or empty for any other variant.
 */
#include "engine/core/web_view_paths.h"

#include <array>

#include "engine/core/core_state.h"

namespace lumo::engine {
namespace {

std::array<std::u16string, 2>& Paths() { return CoreArea().web_view_paths; }

}  // namespace

void SetWebViewLibraryPaths(std::u16string first_variant, std::u16string second_variant) {
  Paths()[0] = std::move(first_variant);
  Paths()[1] = std::move(second_variant);
}

std::u16string WebViewLibraryPath(int variant) {
  return variant == 0 || variant == 1 ? Paths()[static_cast<size_t>(variant)] : std::u16string();
}

}  // namespace lumo::engine
