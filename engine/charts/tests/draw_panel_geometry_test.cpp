// The drawing board's arguments: float bits, areas to the edge, style codes.
#include "engine/charts/draw_panel_geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumo::engine {
namespace {

// -1.0f and 1.5f are compared with their single-precision bit patterns, in both directions.
TEST(DrawPanelGeometry, RealsTravelAsFloatBits) {
  EXPECT_EQ(BitsFromReal(-1.0f), static_cast<int32_t>(0xBF800000u));
  EXPECT_EQ(BitsFromReal(1.5f), 0x3FC00000);
  EXPECT_EQ(RealFromBits(static_cast<int32_t>(0xBF800000u)), -1.0f);
  EXPECT_EQ(RealFromBits(0), 0.0f);
}

TEST(DrawPanelGeometry, AreasReachToTheEdgeAndStayOnTheBoard) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float left, top, width, height;
    BoardArea area;
  };
  // Every case is resolved on a 200 x 100 board. An empty result is the all-zero area.
  const Case cases[] = {
      {0, 0, -1, -1, {0, 0, 200, 100}},          // the whole board
      {10, 20, -1, 30, {10, 20, 200, 50}},       // to the right edge
      {10.5f, 20.25f, 5, 5, {10, 20, 16, 26}},   // partial pixels are covered
      {-50, -50, 100, 100, {0, 0, 50, 50}},      // cut at the top-left corner
      {150, 80, 500, 500, {150, 80, 200, 100}},  // cut at the bottom-right corner
      {300, 0, 10, 10, {}},                      // outside
      {0, 0, 0, 10, {}},                         // no width
      {nan, 0, 10, 10, {}},
      {0, 0, inf, 10, {}},
      {-3e38f, -3e38f, 3e38f, 3e38f, {}},  // the sum stays outside the board
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveBoardArea(c.left, c.top, c.width, c.height, 200, 100), c.area)
        << c.left << "," << c.top << "," << c.width << "," << c.height;
  }
  // A board with no pixels gives an empty area, even for the whole-board request.
  EXPECT_TRUE(ResolveBoardArea(0, 0, -1, -1, 0, 0).empty());
}

TEST(DrawPanelGeometry, RectangleStyleCodes) {
  struct Case {
    int32_t code;
    RectFill fill;
    int32_t style;
  };
  // Outline codes 0 to 4 keep their dash style, and other codes such as 99 and -5 become 0. 250 is
  // past the last gradient mode and 399 past the last hatch, so both become 0. 400 falls outside
  // every fill range and is an outline.
  const Case cases[] = {
      {0, RectFill::kOutline, 0},  {1, RectFill::kOutline, 1},    {4, RectFill::kOutline, 4},
      {99, RectFill::kOutline, 0}, {-5, RectFill::kOutline, 0},   {100, RectFill::kSolid, 0},
      {199, RectFill::kSolid, 0},  {201, RectFill::kGradient, 1}, {250, RectFill::kGradient, 0},
      {350, RectFill::kHatch, 50}, {399, RectFill::kHatch, 0},    {400, RectFill::kOutline, 0},
  };
  for (const Case& c : cases) {
    const RectStyle style = DecodeRectStyle(c.code);
    EXPECT_EQ(style.fill, c.fill) << c.code;
    EXPECT_EQ(style.style, c.style) << c.code;
  }
}

TEST(DrawPanelGeometry, WidthsOpacitiesAndCoordinates) {
  EXPECT_EQ(LineWidthOf(0), 1.0f);
  EXPECT_EQ(LineWidthOf(-7), 1.0f);
  EXPECT_EQ(LineWidthOf(3), 3.0f);
  EXPECT_EQ(LineWidthOf(INT32_MAX), 1000.0f);
  EXPECT_EQ(OpacityOf(300), 255);
  EXPECT_EQ(OpacityOf(-1), 0);
  float out = 0;
  EXPECT_FALSE(DrawingCoordinate(std::numeric_limits<float>::quiet_NaN(), &out));
  // 3e30 is finite, so it is accepted and held at the 1e6 limit.
  ASSERT_TRUE(DrawingCoordinate(3e30f, &out));
  EXPECT_EQ(out, 1e6f);
}

}  // namespace
}  // namespace lumo::engine
