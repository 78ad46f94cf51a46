// The candle chart's test data: twelve candles wandering from the middle of the chart's range,
// each opening at the previous close.
#pragma once

#include <array>
#include <cstdint>

#include "skinpreview/random_between.h"

namespace lumo::skinpreview {

struct Candle {
  int32_t open = 0;
  int32_t close = 0;
  int32_t low = 0;
  int32_t high = 0;
};

inline constexpr int kCandleCount = 12;

// lowest and highest: the chart's axis range.
std::array<Candle, kCandleCount> MakeCandleData(int32_t lowest, int32_t highest,
                                                const RandomSource& random = ProcessRandom());

}  // namespace lumo::skinpreview
