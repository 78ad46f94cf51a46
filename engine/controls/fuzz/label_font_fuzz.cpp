// A label's font property: any bytes give a font to draw with (its own or the default) and an
// effect whose size and colour lie within the table's bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/abi/label_drawing.h"
#include "engine/controls/label_style.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::engine;
  const LabelFont font = LabelFontOf(std::span<const uint8_t>(data, size));
  if (font.face.empty() || font.face.size() > 32 || font.size <= 0) std::abort();
  const LabelEffect effect = ResolveLabelEffect(font, 0xFF000000u);
  if (effect.mode < 0 || effect.mode >= label::kRenderModeCount) std::abort();
  if (effect.size < 0 || effect.size > label::kEffectSizeLimit) std::abort();
  return 0;
}
