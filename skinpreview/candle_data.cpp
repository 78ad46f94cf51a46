#include "skinpreview/candle_data.h"

namespace lumo::skinpreview {

std::array<Candle, kCandleCount> MakeCandleData(int32_t lowest, int32_t highest, const RandomSource& random) {
  const int64_t lo = lowest;
  const int64_t hi = highest;
  const auto between = [&](int64_t a, int64_t b) { return RandomBetween(static_cast<int32_t>(a), static_cast<int32_t>(b), random); };
  std::array<Candle, kCandleCount> candles{};
  int64_t open = (hi - lo) / 2;
  for (Candle& candle : candles) {
    const int64_t mid = open + between(-hi / 6, hi / 6);
    int64_t low = mid - between(1, hi / 8);
    int64_t high = mid + between(1, hi / 8);
    // A candle that leaves the range is put back inside, a little below the top or above the bottom.
    if (high > hi) {
      high = hi - random(150, 800);
      low = high - random(50, 150);
    }
    if (low < lo) {
      low = lo + random(150, 800);
      high = low + random(50, 150);
    }
    const int64_t close = between(low, high);
    candle = {static_cast<int32_t>(open), static_cast<int32_t>(close), static_cast<int32_t>(low),
              static_cast<int32_t>(high)};
    open = close;
  }
  return candles;
}

}  // namespace lumo::skinpreview
