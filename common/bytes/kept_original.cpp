/*
 * Holds a copy of bytes that could not be read whole, beside the value built from them; Answer
 * returns that copy only while the built value still matches.
 */
#include "common/bytes/kept_original.h"

#include <utility>

namespace lumo {

void KeptOriginal::Keep(std::span<const uint8_t> original, std::vector<uint8_t> shown) {
  original_.emplace(original.begin(), original.end());
  shown_ = std::move(shown);
}

void KeptOriginal::Forget() {
  original_.reset();
  shown_.clear();
}

std::vector<uint8_t> KeptOriginal::Answer(std::vector<uint8_t> built) const {
  if (original_ && built == shown_) return *original_;
  return built;
}

}  // namespace lumo
