#include "engine/charts/chart_axis.h"

#include <algorithm>
#include <cmath>

namespace lumo::engine {

namespace {

double RoundStep(double raw) {
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (raw <= factor * power * (1 + 1e-9)) return factor * power;
  }
  return 10 * power;
}

}  // namespace

ChartAxis MakeChartAxis(double low, double high, int32_t max_steps) {
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  max_steps = std::max(max_steps, 1);
  if (high < low) std::swap(low, high);
  if (high == low) {
    // One value: the axis runs from 0 to it (or from 1 above 0 when it is 0).
    if (low > 0) {
      low = 0;
    } else if (low < 0) {
      high = 0;
    } else {
      high = 1;
    }
  }
  double step = RoundStep((high - low) / max_steps);
  // Ends within rounding error of a grid line stay on it.
  auto floor_to = [&](double value) { return std::floor(value / step + 1e-9) * step; };
  auto ceil_to = [&](double value) { return std::ceil(value / step - 1e-9) * step; };
  double axis_low = floor_to(low);
  double axis_high = ceil_to(high);
  // Flooring and ceiling may add a step at each end; widen the step until the count fits.
  for (int round = 0; round < 64 && (axis_high - axis_low) / step > max_steps + 1e-9; ++round) {
    step = RoundStep(step * 1.01);
    axis_low = floor_to(low);
    axis_high = ceil_to(high);
  }
  if (axis_high == axis_low) axis_high = axis_low + step;
  return {axis_low, axis_high, step};
}

ChartAxis ChartAxisFor(double data_low, double data_high, int32_t lowest, int32_t highest, bool from_zero,
                       int32_t max_steps) {
  if (lowest < highest) {
    ChartAxis fixed = MakeChartAxis(lowest, highest, max_steps);
    // The caller's ends stay exactly as given; only the step is rounded.
    fixed.low = lowest;
    fixed.high = highest;
    return fixed;
  }
  if (from_zero) {
    data_low = std::min(data_low, 0.0);
    data_high = std::max(data_high, 0.0);
  }
  return MakeChartAxis(data_low, data_high, max_steps);
}

}  // namespace lumo::engine
