// Random integers between two bounds over a replaceable source, so that tests can seed it.
#pragma once

#include <cstdint>
#include <functional>

namespace lumo::skinpreview {

// A uniform integer from low to high inclusive; called only with low <= high.
using RandomSource = std::function<int64_t(int64_t low, int64_t high)>;

// The process's own source (a Mersenne twister seeded once from the system).
RandomSource& ProcessRandom();
// A source with a fixed seed, for repeatable data.
RandomSource SeededRandom(uint32_t seed);

// An integer from low to high inclusive; bounds given the wrong way round are taken as the
// range between them, so the source never sees an empty range.
int32_t RandomBetween(int32_t low, int32_t high, const RandomSource& random = ProcessRandom());

}  // namespace lumo::skinpreview
