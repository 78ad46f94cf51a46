// Chart data: bounded counts and indexes, values by point, colours from the palette.
#include "engine/charts/chart_state.h"

#include <gtest/gtest.h>

namespace lumo::engine {
namespace {

TEST(ChartState, SeriesCountIsBounded) {
  ChartState chart;
  struct Case {
    int32_t count;
    bool accepted;
    size_t after;
  };
  // The cases run in order on one chart, so after a rejected count the earlier accepted count is
  // still there. The 0 at the end removes every series.
  const Case cases[] = {{3, true, 3},
                        {-1, false, 3},
                        {kMaxChartSeries + 1, false, 3},
                        {INT32_MAX, false, 3},
                        {kMaxChartSeries, true, kMaxChartSeries},
                        {0, true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetSeriesCount(chart, c.count), c.accepted) << c.count;
    EXPECT_EQ(chart.series.size(), c.after) << c.count;
  }
}

TEST(ChartState, ShrinkingKeepsTheFirstSeries) {
  ChartState chart;
  ASSERT_TRUE(SetSeriesCount(chart, 3));
  ASSERT_TRUE(SetSeriesValue(chart, 0, 2, 40));
  ASSERT_TRUE(SetSeriesLook(chart, 0, 0xFF112233, 35, 0));
  // Shrinking to 1 drops series 1 and 2 but keeps series 0 with its values and colour. Setting
  // point 2 earlier padded points 0 and 1 with 0.
  ASSERT_TRUE(SetSeriesCount(chart, 1));
  ASSERT_EQ(chart.series.size(), 1u);
  EXPECT_EQ(chart.series[0].values, (std::vector<int32_t>{0, 0, 40}));
  EXPECT_EQ(chart.series[0].colour, 0xFF112233u);
}

TEST(ChartState, ValuesOutsideTheSeriesOrPointRangeChangeNothing) {
  ChartState chart;
  ASSERT_TRUE(SetSeriesCount(chart, 2));
  struct Case {
    int32_t series, point;
  };
  // Series 2 is one past the two series, and kMaxChartPoints is one past the last point index.
  const Case rejected[] = {{2, 0}, {-1, 0}, {0, -1}, {0, kMaxChartPoints}, {INT32_MAX, 0}, {0, INT32_MAX}};
  for (const Case& c : rejected) {
    EXPECT_FALSE(SetSeriesValue(chart, c.series, c.point, 7)) << c.series << " " << c.point;
    // SetSeriesLook takes no point, so it is checked only in the cases whose point is valid.
    if (c.point == 0) {
      EXPECT_FALSE(SetSeriesLook(chart, c.series, 1, 0, 0)) << c.series;
    }
  }
  EXPECT_TRUE(chart.series[0].values.empty());
  // The last point index is accepted and grows the series to the full point limit, which
  // PointCount then reports.
  EXPECT_TRUE(SetSeriesValue(chart, 1, kMaxChartPoints - 1, 9));
  EXPECT_EQ(chart.series[1].values.size(), static_cast<size_t>(kMaxChartPoints));
  EXPECT_EQ(PointCount(chart), static_cast<size_t>(kMaxChartPoints));
}

TEST(ChartState, CandlesAreBoundedAndSpanTheirExtremes) {
  ChartState chart;
  EXPECT_FALSE(SetCandle(chart, -1, {}));
  EXPECT_FALSE(SetCandle(chart, kMaxChartPoints, {}));
  // Candle 1 is set before candle 0. The span covers every value of every candle: 5 comes from
  // candle 1 and 31 from candle 0.
  ASSERT_TRUE(SetCandle(chart, 1, {10, 20, 5, 25}));
  ASSERT_TRUE(SetCandle(chart, 0, {30, 12, 11, 31}));
  EXPECT_EQ(PointCount(chart), 2u);
  const ValueSpan span = DataSpan(chart, true);
  EXPECT_EQ(span.low, 5);
  EXPECT_EQ(span.high, 31);
}

TEST(ChartState, SeriesWithoutColourTakeThePalette) {
  ChartState chart;
  ASSERT_TRUE(SetSeriesCount(chart, 3));
  ASSERT_TRUE(SetSeriesLook(chart, 1, 0xFF1E90FF, 0, 8));
  // A series whose colour was never set takes the palette colour of its own index.
  EXPECT_EQ(SeriesColour(chart, 0), PaletteColour(0));
  EXPECT_EQ(SeriesColour(chart, 1), 0xFF1E90FFu);
  EXPECT_EQ(SeriesColour(chart, 2), PaletteColour(2));
  EXPECT_NE(PaletteColour(0), PaletteColour(1));
}

TEST(ChartState, DataSpanOfSeries) {
  ChartState chart;
  // An empty chart spans 0..0.
  EXPECT_EQ(DataSpan(chart, false).low, 0);
  EXPECT_EQ(DataSpan(chart, false).high, 0);
  ASSERT_TRUE(SetSeriesCount(chart, 2));
  ASSERT_TRUE(SetSeriesValue(chart, 0, 0, -12));
  ASSERT_TRUE(SetSeriesValue(chart, 1, 3, 80));
  const ValueSpan span = DataSpan(chart, false);
  EXPECT_EQ(span.low, -12);  // the points never set in series 1 count as 0
  EXPECT_EQ(span.high, 80);
}

}  // namespace
}  // namespace lumo::engine
