#pragma once
// The data of the engine's charts (pie, bar, curve, candle): series with their look and their
// values by point, and the candles of a candle chart. Platform-free; the exports fill it and the
// Windows side draws it. Every index and count a caller passes is checked against a fixed bound,
// so no caller's number decides how much memory is taken.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/abi/control_kinds.h"

namespace lumo::engine {

inline constexpr int32_t kMaxChartSeries = 64;
inline constexpr int32_t kMaxChartPoints = 1024;

// Property indexes of the value axis range of the bar, curve and candle charts (both 0, or a
// lowest value not below the highest: the range follows the data).
inline constexpr int32_t kPropIndexAxisLowest = 16;
inline constexpr int32_t kPropIndexAxisHighest = 17;

struct ChartSeries {
  uint32_t colour = 0;          // ArgbColour; 0 until set: the palette colour of the series
  int32_t shape = 0;            // bar: corner rounding; curve: tension in percent
  int32_t size = 0;             // curve: point size
  std::vector<int32_t> values;  // by point; a pie slice keeps its value at point 0
};

struct CandlePoint {
  int32_t open = 0, close = 0, low = 0, high = 0;
};

struct ChartState {
  std::vector<ChartSeries> series;
  std::vector<CandlePoint> candles;
};

// Each answers false and changes nothing when a count or index is out of its bound.
bool SetSeriesCount(ChartState& chart, int32_t count);
bool SetSeriesLook(ChartState& chart, int32_t series, uint32_t colour, int32_t shape, int32_t size);
// Points up to `point` that were never set hold 0.
bool SetSeriesValue(ChartState& chart, int32_t series, int32_t point, int32_t value);
bool SetCandle(ChartState& chart, int32_t point, const CandlePoint& candle);

// The colour a series is drawn with: its own, or the palette's for its index.
uint32_t SeriesColour(const ChartState& chart, size_t series);
uint32_t PaletteColour(size_t index);

// The number of points along the category axis: the longest series (or the candles).
size_t PointCount(const ChartState& chart);

// The lowest and highest value the chart shows; with no data 0 and 0.
struct ValueSpan {
  double low = 0;
  double high = 0;
};
ValueSpan DataSpan(const ChartState& chart, bool candles);

}  // namespace lumo::engine
