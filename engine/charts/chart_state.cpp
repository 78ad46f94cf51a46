/*
 * Bounded edits of a ChartState, plus the reads the drawing side needs: series colour, point count
 * and value span. Each setter returns whether it applied, so a caller can redraw only then. Looks
 * and values of a series are rejected until SetSeriesCount has made room for that index. Values
 * and candles grow on demand, up to kMaxChartPoints.
 */
#include "engine/charts/chart_state.h"

#include <algorithm>
#include <array>

namespace lumo::engine {

bool SetSeriesCount(ChartState& chart, int32_t count) {
  // A count of 64 passes and 65 fails; 0 passes and clears every series.
  if (count < 0 || count > kMaxChartSeries) return false;
  // Series below the new count keep their look and values; added series start with colour 0, so
  // they take the palette colour.
  chart.series.resize(static_cast<size_t>(count));
  return true;
}

bool SetSeriesLook(ChartState& chart, int32_t series, uint32_t colour, int32_t shape, int32_t size) {
  if (series < 0 || static_cast<size_t>(series) >= chart.series.size()) return false;
  ChartSeries& target = chart.series[static_cast<size_t>(series)];
  target.colour = colour;
  target.shape = shape;
  target.size = size;
  return true;
}

bool SetSeriesValue(ChartState& chart, int32_t series, int32_t point, int32_t value) {
  if (series < 0 || static_cast<size_t>(series) >= chart.series.size()) return false;
  if (point < 0 || point >= kMaxChartPoints) return false;
  std::vector<int32_t>& values = chart.series[static_cast<size_t>(series)].values;
  // With 2 values and point 5, the vector grows to 6 and points 2 to 4 are filled with 0.
  if (values.size() <= static_cast<size_t>(point)) values.resize(static_cast<size_t>(point) + 1, 0);
  values[static_cast<size_t>(point)] = value;
  return true;
}

bool SetCandle(ChartState& chart, int32_t point, const CandlePoint& candle) {
  if (point < 0 || point >= kMaxChartPoints) return false;
  // Candles between the old end and `point` are default, with all four fields 0.
  if (chart.candles.size() <= static_cast<size_t>(point)) chart.candles.resize(static_cast<size_t>(point) + 1);
  chart.candles[static_cast<size_t>(point)] = candle;
  return true;
}

uint32_t PaletteColour(size_t index) {
  // Distinct, calm colours that read well on white, repeated after the last.
  static constexpr std::array<uint32_t, 10> kPalette = {
      0xFF3E7CC9, 0xFFE8743B, 0xFF19A979, 0xFFED4A7B, 0xFF945ECF,
      0xFF13A4B4, 0xFFD8A31A, 0xFF6C8893, 0xFFBF399E, 0xFF525DF4,
  };
  // Index 12 wraps to entry 2.
  return kPalette[index % kPalette.size()];
}

uint32_t SeriesColour(const ChartState& chart, size_t series) {
  // A stored colour of 0 counts as unset, so it falls back to the palette.
  if (series < chart.series.size() && chart.series[series].colour != 0) return chart.series[series].colour;
  return PaletteColour(series);
}

size_t PointCount(const ChartState& chart) {
  size_t count = chart.candles.size();
  // Candles count here even on a chart that is not a candle chart.
  for (const ChartSeries& series : chart.series) count = std::max(count, series.values.size());
  return count;
}

ValueSpan DataSpan(const ChartState& chart, bool candles) {
  bool any = false;
  double low = 0, high = 0;
  // The first value sets both ends and later values only widen them: 5, -3, 2 give -3..5.
  auto take = [&](double value) {
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  };
  if (candles) {
    for (const CandlePoint& c : chart.candles) {
      // A candle adds the lowest and highest of its four fields, so the span still covers a candle
      // whose fields are out of order.
      take(std::min({c.open, c.close, c.low, c.high}));
      take(std::max({c.open, c.close, c.low, c.high}));
    }
  } else {
    for (const ChartSeries& series : chart.series)
      for (int32_t value : series.values) take(value);
  }
  return {low, high};
}

}  // namespace lumo::engine
