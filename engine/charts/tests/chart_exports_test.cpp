// The chart exports: the argument lists the binding calls them with, the kind check, and what
// reaches the chart's state.
#include <gtest/gtest.h>

#include <type_traits>

#include "binding/engine_entries.h"
#include "engine/charts/chart_state.h"
#include "engine/abi/charts_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"

namespace entry_types {
using namespace lumo::binding::sig;
// For each command the binding lists, this checks at compile time that the exported function's
// pointer type matches the entry signature the binding calls it with. The second macro argument of
// each list expands to nothing, so only the entries given to the first are checked.
#define LUMO_CHECK_ENTRY(name, R, ...)                                                                        \
  static_assert(std::is_same_v<decltype(&::name), lumo::binding::EntryPointer<R __VA_OPT__(, ) __VA_ARGS__>>, \
                #name " does not take what the binding passes");
#define LUMO_NO_ENTRY(...)
LUMO_CHART_COMMANDS(LUMO_CHECK_ENTRY, LUMO_NO_ENTRY)
LUMO_DRAW_PANEL_COMMANDS(LUMO_CHECK_ENTRY, LUMO_NO_ENTRY)
#undef LUMO_CHECK_ENTRY
#undef LUMO_NO_ENTRY
}  // namespace entry_types

namespace lumo::engine {
namespace {

class ChartExportsTest : public ::testing::Test {
 protected:
  // Resets the shared controls state after each test, so that one test's controls and handles do
  // not reach the next.
  void TearDown() override { ResetControlsState(); }
  static int32_t Make(std::string_view kind) {
    // Creates a 300 x 200 control of the named kind and answers the handle that the exports take.
    return CreateEngineControl({FindEngineKindByName(kind), 0, 0, 0, 0, 300, 200, nullptr, nullptr});
  }
};

TEST_F(ChartExportsTest, FillsTheSampleCharts) {
  const int32_t pie = Make("PieChartEx"), bar = Make("BarChartEx"), curve = Make("CurveChartEx"),
                candle = Make("CandleChartEx");
  SetGraphCount_PieChartEx(pie, 3);
  // Colours travel as int32. The cast keeps the ARGB bits, which the state holds as uint32, as
  // checked below.
  SetGraphAttr_PieChartEx(pie, 1, 0, static_cast<int32_t>(0xFF00FF00u));
  SetGraphValue_PieChartEx(pie, 1, 520);
  SetGraphCount_BarChartEx(bar, 2);
  SetGraphAttr_BarChartEx(bar, 0, 0, static_cast<int32_t>(0xFF1E90FFu), 35);
  // Setting point 11 grows the series' values to 12 points, as the size check below expects.
  SetGraphValue_BarChartEx(bar, 0, 11, 64);
  SetGraphCount_CurveChartEx(curve, 2);
  SetGraphAttr_CurveChartEx(curve, 1, 0, static_cast<int32_t>(0xFF48D1CCu), 50, 8, 0, 0, 0);
  SetGraphValue_CurveChartEx(curve, 1, 3, -5);
  // The first argument after the handle is the point. Setting candle 2 alone gives three candles.
  SetGraphValue_CandleChartEx(candle, 2, 0, 10, 20, 5, 25);

  EXPECT_EQ(GetGraphCount_PieChartEx(pie), 3);
  EXPECT_EQ(GetGraphCount_BarChartEx(bar), 2);
  EXPECT_EQ(GetGraphCount_CurveChartEx(curve), 2);
  const ChartState& p = *KindState<ChartState>(pie);
  EXPECT_EQ(p.series[1].colour, 0xFF00FF00u);
  EXPECT_EQ(p.series[1].values, std::vector<int32_t>{520});
  const ChartState& b = *KindState<ChartState>(bar);
  EXPECT_EQ(b.series[0].shape, 35);
  EXPECT_EQ(b.series[0].values.size(), 12u);
  EXPECT_EQ(b.series[0].values[11], 64);
  const ChartState& c = *KindState<ChartState>(curve);
  EXPECT_EQ(c.series[1].shape, 50);
  EXPECT_EQ(c.series[1].size, 8);
  EXPECT_EQ(c.series[1].values[3], -5);
  const ChartState& k = *KindState<ChartState>(candle);
  ASSERT_EQ(k.candles.size(), 3u);
  EXPECT_EQ(k.candles[2].high, 25);
}

TEST_F(ChartExportsTest, OtherKindsAndDeadHandlesAreLeftAlone) {
  const int32_t pie = Make("PieChartEx"), button = Make("ButtonEx");
  // Each export checks the control's kind, so a bar call on a pie changes neither count.
  SetGraphCount_BarChartEx(pie, 4);  // a pie is not a bar chart
  EXPECT_EQ(GetGraphCount_BarChartEx(pie), 0);
  EXPECT_EQ(GetGraphCount_PieChartEx(pie), 0);
  SetGraphCount_PieChartEx(button, 4);
  EXPECT_EQ(GetGraphCount_PieChartEx(button), 0);
  // A call on the wrong kind does not even create chart state for the control.
  EXPECT_EQ(FindControl(button)->kind_state, nullptr);
  SetGraphValue_CandleChartEx(button, 0, 0, 1, 2, 3, 4);
  EXPECT_EQ(FindControl(button)->kind_state, nullptr);
  // Handles that were never issued are ignored and read as 0.
  for (int32_t handle : {0, -1, 12345}) {
    SetGraphCount_PieChartEx(handle, 2);
    EXPECT_EQ(GetGraphCount_PieChartEx(handle), 0);
  }
  SetGraphCount_PieChartEx(pie, 2);
  // Once the control is destroyed, its handle reads as 0 too.
  ControlDestroy(pie);
  EXPECT_EQ(GetGraphCount_PieChartEx(pie), 0);
}

TEST_F(ChartExportsTest, CandlesOfAnotherSeriesAndHugeNumbersChangeNothing) {
  const int32_t candle = Make("CandleChartEx"), bar = Make("BarChartEx");
  SetGraphValue_CandleChartEx(candle, 0, 1, 1, 2, 3, 4);
  // Series 1 on the first call and point INT32_MAX on the second are both turned away.
  SetGraphValue_CandleChartEx(candle, INT32_MAX, 0, 1, 2, 3, 4);
  EXPECT_TRUE(KindState<ChartState>(candle)->candles.empty());
  // Counts that are too large or negative are rejected, so the count stays 0.
  SetGraphCount_BarChartEx(bar, INT32_MAX);
  SetGraphCount_BarChartEx(bar, -3);
  EXPECT_EQ(GetGraphCount_BarChartEx(bar), 0);
}

}  // namespace
}  // namespace lumo::engine
