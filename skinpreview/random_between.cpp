#include "skinpreview/random_between.h"

#include <memory>
#include <random>
#include <utility>

namespace lumo::skinpreview {

RandomSource SeededRandom(uint32_t seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(*engine); };
}

RandomSource& ProcessRandom() {
  static RandomSource source = SeededRandom(std::random_device{}());
  return source;
}

int32_t RandomBetween(int32_t low, int32_t high, const RandomSource& random) {
  if (high < low) std::swap(low, high);
  // Negative ranges are drawn mirrored, mixed ones from zero up; all in 64 bits so that no bound
  // overflows when negated or widened.
  const int64_t lo = low;
  const int64_t hi = high;
  if (lo < 0 && hi <= 0) return static_cast<int32_t>(-random(-hi, -lo));
  if (lo < 0) return static_cast<int32_t>(lo + random(0, hi - lo));
  return static_cast<int32_t>(random(lo, hi));
}

}  // namespace lumo::skinpreview
