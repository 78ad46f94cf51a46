// The value axis: round ends and steps that hold the data.
#include "engine/charts/chart_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumo::engine {
namespace {

// Each case gives a data range and the axis expected for at most five steps. A flat range at 50
// reaches down to 0, an all-zero range becomes 0..1, reversed ends are swapped, and the full int32
// range spans -4e9..4e9 in steps of 2e9.
TEST(ChartAxis, RoundEndsAndSteps) {
  struct Case {
    double low, high;
    double axis_low, axis_high, step;
  };
  const Case cases[] = {
      {0, 100, 0, 100, 20},      {3, 97, 0, 100, 20},
      {0, 520, 0, 600, 200},     {-12, 80, -20, 80, 20},
      {0.5, 0.9, 0.5, 0.9, 0.1}, {50, 50, 0, 50, 10},
      {0, 0, 0, 1, 0.2},         {-40, -40, -40, 0, 10},
      {100, 0, 0, 100, 20},      {INT32_MIN, INT32_MAX, -4e9, 4e9, 2e9},
  };
  for (const Case& c : cases) {
    const ChartAxis axis = MakeChartAxis(c.low, c.high, 5);
    EXPECT_NEAR(axis.low, c.axis_low, 1e-9) << c.low << ".." << c.high;
    EXPECT_NEAR(axis.high, c.axis_high, 1e-9) << c.low << ".." << c.high;
    EXPECT_NEAR(axis.step, c.step, 1e-9) << c.low << ".." << c.high;
    // However the ends are rounded, the steps between them must not exceed the five asked for.
    EXPECT_LE((axis.high - axis.low) / axis.step, 5 + 1e-9);
  }
}

// A NaN low and an infinite high fall back to the axis 0..1.
TEST(ChartAxis, NumbersThatAreNotFiniteGiveTheUnitAxis) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ChartAxis axis = MakeChartAxis(nan, std::numeric_limits<double>::infinity(), 5);
  EXPECT_EQ(axis.low, 0);
  EXPECT_EQ(axis.high, 1);
}

TEST(ChartAxis, TheCallersRangeWinsWhenItHoldsSomething) {
  // A caller range of 0..1000 whose low is below its high is used as given, cut into five steps of
  // 200.
  ChartAxis fixed = ChartAxisFor(3, 7, 0, 1000, false, 5);
  EXPECT_EQ(fixed.low, 0);
  EXPECT_EQ(fixed.high, 1000);
  EXPECT_EQ(fixed.step, 200);
  // A range whose lowest value is not below its highest follows the data; bars start at 0.
  ChartAxis from_data = ChartAxisFor(30, 70, 10, 10, true, 5);
  EXPECT_EQ(from_data.low, 0);
  EXPECT_EQ(from_data.high, 80);
  // With no caller range and no bars, the axis follows the data and does not reach down to 0.
  ChartAxis curve = ChartAxisFor(30, 70, 0, 0, false, 5);
  EXPECT_EQ(curve.low, 30);
  EXPECT_EQ(curve.high, 70);
}

}  // namespace
}  // namespace lumo::engine
