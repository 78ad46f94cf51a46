#pragma once
// Where the skin editor's live preview plugs in: the preview window sets these at start-up. Until
// it does, refreshing and closing the preview do nothing.
#include <cstdint>
#include <span>

namespace lumo::skineditor {

struct SkinPreviewHooks {
  // Shows the packed skin of that kind on its sample control (the skin editor passes caller 3).
  // The bytes may lie in the engine's result ring: they are copied before any engine call.
  void (*show)(int32_t caller, int32_t kind, std::span<const uint8_t> bytes) = nullptr;
  // Closes the preview window when it exists.
  void (*close)() = nullptr;
};

inline SkinPreviewHooks& SkinPreview() {
  static SkinPreviewHooks hooks;
  return hooks;
}

}  // namespace lumo::skineditor
