// The charts draw their values in their series' colours, scaled to the control.
#include "engine/abi/charts_exports.h"
#include "engine/charts/tests/board_test_window.h"

namespace lumo::engine {
namespace {

constexpr uint32_t kOrange = 0xFFE8743B, kBlue = 0xFF1E90FF;

using ChartViewTest = ControlWindowTest;

TEST_F(ChartViewTest, APieOfOneSliceIsFilledWithItsColour) {
  const int32_t pie = Make("PieChartEx", 200, 120);
  SetGraphCount_PieChartEx(pie, 1);
  SetGraphAttr_PieChartEx(pie, 0, 0, static_cast<int32_t>(kOrange));
  SetGraphValue_PieChartEx(pie, 0, 520);
  // The disc sits left of the legend; somewhat off its centre lies no label.
  const uint32_t disc = Colour(pie, 50, 30);
  EXPECT_EQ(disc, kOrange & 0xFFFFFF);
}

TEST_F(ChartViewTest, ABarReachesItsValueOnTheAxis) {
  const int32_t bar = Make("BarChartEx", 240, 160);
  SetGraphCount_BarChartEx(bar, 1);
  SetGraphAttr_BarChartEx(bar, 0, 0, static_cast<int32_t>(kBlue), 0);
  SetGraphValue_BarChartEx(bar, 0, 0, 100);
  SetGraphValue_BarChartEx(bar, 0, 1, 0);
  // Point 0 is the left half of the plot; its bar fills it from the base to the top grid line.
  const Picture picture = Paint(bar);
  int coloured_rows = 0;
  for (int y = 0; y < 160; ++y) {
    const uint32_t pixel = picture.at(90, y);
    const int blue = pixel & 0xFF, red = (pixel >> 16) & 0xFF;
    if (blue > 200 && red < 120) ++coloured_rows;
  }
  EXPECT_GT(coloured_rows, 80) << "the bar spans most of the plot's height";
}

TEST_F(ChartViewTest, EmptyChartsDraw) {
  for (const char* kind : {"PieChartEx", "BarChartEx", "CurveChartEx", "CandleChartEx"}) {
    const int32_t chart = Make(kind, 160, 100);
    EXPECT_EQ(Colour(chart, 2, 2), 0xFFFFFFu) << kind;
  }
  const int32_t curve = Make("CurveChartEx", 30, 20);  // too small for a plot: only the card
  SetGraphCount_CurveChartEx(curve, 1);
  SetGraphValue_CurveChartEx(curve, 0, 0, 5);
  EXPECT_EQ(Colour(curve, 5, 5), 0xFFFFFFu);
}

}  // namespace
}  // namespace lumo::engine
