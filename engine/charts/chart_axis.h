#pragma once
// The value axis of the bar, curve and candle charts: a range widened to round numbers with a
// round step between its grid lines.
#include <cstdint>

namespace lumo::engine {

struct ChartAxis {
  double low = 0;
  double high = 1;
  double step = 1;
};

// An axis that holds low..high with at most `max_steps` steps (at least 1) of 1, 2, 2.5 or 5
// times a power of ten. An empty or reversed span gives an axis around it; values that are not
// finite give 0..1.
ChartAxis MakeChartAxis(double low, double high, int32_t max_steps);

// The axis of a chart: the caller's range when it holds something (lowest below highest), else
// the data's span, which a bar chart widens to include 0.
ChartAxis ChartAxisFor(double data_low, double data_high, int32_t lowest, int32_t highest, bool from_zero,
                       int32_t max_steps);

}  // namespace lumo::engine
