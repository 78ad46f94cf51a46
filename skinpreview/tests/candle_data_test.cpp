#include "skinpreview/candle_data.h"

#include <gtest/gtest.h>

namespace lumo::skinpreview {
namespace {

TEST(CandleDataTest, EveryCandleCloseLiesBetweenItsLowAndHigh) {
  for (auto [lowest, highest] : {std::pair{0, 7}, std::pair{0, 10000}, std::pair{0, 0}, std::pair{-50, 3}}) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      const auto candles = MakeCandleData(lowest, highest, SeededRandom(seed));
      for (int n = 0; n < kCandleCount; ++n) {
        const Candle& c = candles[n];
        EXPECT_LE(c.low, c.close) << lowest << ".." << highest << " seed " << seed << " candle " << n;
        EXPECT_LE(c.close, c.high) << lowest << ".." << highest << " seed " << seed << " candle " << n;
      }
    }
  }
}

TEST(CandleDataTest, EachCandleOpensAtThePreviousClose) {
  const auto candles = MakeCandleData(0, 10000, SeededRandom(3));
  EXPECT_EQ(candles[0].open, 5000);
  for (int n = 1; n < kCandleCount; ++n) EXPECT_EQ(candles[n].open, candles[n - 1].close) << n;
}

TEST(CandleDataTest, ACandleAboveTheTopIsPutBackBelowIt) {
  // A source that always answers its highest value drives the first candle over the top.
  const RandomSource highest = [](int64_t, int64_t high) { return high; };
  const auto candles = MakeCandleData(0, 1200, highest);
  // The walk climbs by the largest steps until a candle crosses the top and is put back below it.
  for (const Candle& c : candles) EXPECT_LE(c.high, 1200);
}

}  // namespace
}  // namespace lumo::skinpreview
