#include "skinpreview/random_between.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace lumo::skinpreview {
namespace {

// A source that records what it was asked and answers its lowest value.
struct RecordingSource {
  std::vector<std::pair<int64_t, int64_t>> asked;
  RandomSource Source() {
    return [this](int64_t low, int64_t high) {
      asked.emplace_back(low, high);
      return low;
    };
  }
};

TEST(RandomBetweenTest, AsksTheSourceForANonEmptyRange) {
  struct Case {
    int32_t low, high;
    std::pair<int64_t, int64_t> asked;
    int32_t answer;  // with the source answering its lowest value
  };
  const Case cases[] = {
      {-5, -2, {2, 5}, -2},   // negative range, drawn mirrored
      {-3, 4, {0, 7}, -3},    // mixed range, drawn from zero up
      {5, 3, {3, 5}, 3},      // bounds the wrong way round
      {2, 9, {2, 9}, 2},
      {1, 0, {0, 1}, 0},      // the candle data's case of a chart topping out below 8
      {INT32_MIN, INT32_MAX, {0, int64_t{INT32_MAX} - INT32_MIN}, INT32_MIN},
  };
  for (const auto& c : cases) {
    RecordingSource source;
    EXPECT_EQ(RandomBetween(c.low, c.high, source.Source()), c.answer) << c.low << ".." << c.high;
    ASSERT_EQ(source.asked.size(), 1u);
    EXPECT_EQ(source.asked[0], c.asked) << c.low << ".." << c.high;
  }
}

TEST(RandomBetweenTest, EveryValueOfTheRangeOccursAndNoOther) {
  const RandomSource random = SeededRandom(7);
  for (auto [low, high] : {std::pair{-5, -2}, std::pair{-3, 4}, std::pair{5, 3}}) {
    std::set<int32_t> seen;
    for (int i = 0; i < 500; ++i) seen.insert(RandomBetween(low, high, random));
    EXPECT_EQ(*seen.begin(), std::min(low, high));
    EXPECT_EQ(*seen.rbegin(), std::max(low, high));
    EXPECT_EQ(seen.size(), static_cast<size_t>(std::abs(high - low) + 1));
  }
}

}  // namespace
}  // namespace lumo::skinpreview
