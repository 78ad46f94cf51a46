// The chart exports: find the control, check its kind, change its chart state, redraw it.
#include "engine/charts/chart_state.h"
#include "engine/abi/charts_exports.h"
#include "engine/controls/control_tree.h"

namespace lumo::engine {
namespace {

// The chart state of a live control of that kind, null otherwise.
ChartState* ChartOf(int32_t handle, int32_t kind_code) {
  // A stale or unknown handle gives null here.
  const EngineControl* control = FindControl(handle);
  // A handle of another chart kind also gives null, so a pie export called on a bar chart does
  // nothing.
  if (!control || !control->kind || control->kind->code != kind_code) return nullptr;
  // The state is read as a ChartState only after the kind check has passed.
  return KindState<ChartState>(handle);
}

// `change` reports whether it applied. A wrong handle or an out-of-bound index therefore changes
// nothing and asks for no redraw.
template <class Change>
void Update(int32_t handle, int32_t kind_code, Change change) {
  ChartState* chart = ChartOf(handle, kind_code);
  if (chart && change(*chart)) RequestRedraw(handle);
}

// An unknown handle or a wrong kind gives 0, the same answer as a chart with no series.
int32_t SeriesCount(int32_t handle, int32_t kind_code) {
  const ChartState* chart = ChartOf(handle, kind_code);
  return chart ? static_cast<int32_t>(chart->series.size()) : 0;
}

}  // namespace
}  // namespace lumo::engine

using namespace lumo::engine;

// Looks and values are refused for a series index at or above this count, so the count must be set
// first.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphCount_PieChartEx(int32_t chart, int32_t count) {
  Update(chart, kKindPieChart, [&](ChartState& c) { return SetSeriesCount(c, count); });
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphCount_BarChartEx(int32_t chart, int32_t count) {
  Update(chart, kKindBarChart, [&](ChartState& c) { return SetSeriesCount(c, count); });
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphCount_CurveChartEx(int32_t chart, int32_t count) {
  Update(chart, kKindCurveChart, [&](ChartState& c) { return SetSeriesCount(c, count); });
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetGraphCount_PieChartEx(int32_t chart) {
  return SeriesCount(chart, kKindPieChart);
}
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetGraphCount_BarChartEx(int32_t chart) {
  return SeriesCount(chart, kKindBarChart);
}
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetGraphCount_CurveChartEx(int32_t chart) {
  return SeriesCount(chart, kKindCurveChart);
}

// The third argument is ignored. A pie slice stores no shape or size, so both are 0.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphAttr_PieChartEx(int32_t chart, int32_t series, int32_t, int32_t colour) {
  Update(chart, kKindPieChart,
         [&](ChartState& c) { return SetSeriesLook(c, series, static_cast<uint32_t>(colour), 0, 0); });
}
// The corner rounding is stored in the series' shape field.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphAttr_BarChartEx(int32_t chart, int32_t series, int32_t, int32_t colour,
                                                              int32_t rounding) {
  Update(chart, kKindBarChart,
         [&](ChartState& c) { return SetSeriesLook(c, series, static_cast<uint32_t>(colour), rounding, 0); });
}
// Tension goes into shape and point size into size. The third argument and the last three are
// ignored.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphAttr_CurveChartEx(int32_t chart, int32_t series, int32_t, int32_t colour,
                                                                int32_t tension, int32_t point_size, int32_t, int32_t,
                                                                int32_t) {
  Update(chart, kKindCurveChart,
         [&](ChartState& c) { return SetSeriesLook(c, series, static_cast<uint32_t>(colour), tension, point_size); });
}

// A slice keeps its single value at point 0.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphValue_PieChartEx(int32_t chart, int32_t series, int32_t value) {
  Update(chart, kKindPieChart, [&](ChartState& c) { return SetSeriesValue(c, series, 0, value); });
}
// Setting a point past the end of the series extends it, and any points skipped over are filled
// with 0.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphValue_BarChartEx(int32_t chart, int32_t series, int32_t point,
                                                               int32_t value) {
  Update(chart, kKindBarChart, [&](ChartState& c) { return SetSeriesValue(c, series, point, value); });
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphValue_CurveChartEx(int32_t chart, int32_t series, int32_t point,
                                                                 int32_t value) {
  Update(chart, kKindCurveChart, [&](ChartState& c) { return SetSeriesValue(c, series, point, value); });
}
// Unlike the other exports, the point comes before the series here.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphValue_CandleChartEx(int32_t chart, int32_t point, int32_t series,
                                                                  int32_t open, int32_t close, int32_t low,
                                                                  int32_t high) {
  // This check comes before the handle lookup, so a call with a nonzero series never reaches the
  // chart.
  if (series != 0) return;  // the candle chart has one series
  Update(chart, kKindCandleChart, [&](ChartState& c) {
    // The fields are filled in declaration order: open, close, low, high.
    return SetCandle(c, point, CandlePoint{open, close, low, high});
  });
}
