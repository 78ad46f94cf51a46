/*
 * Checks the colour board's model without a window. It converts between RGB and hue, saturation
 * and value (HSV), lays out the plane, strip and swatch for a board size, and maps points to
 * colours. A shared ColourBoardState carries the HSV between calls. FollowBoardColour loads the
 * program's colour into that state, and PickOnBoard then reads a point on a board part, updates
 * the state and returns the colour as ARGB. The tests compare each pick with the colour the
 * drawing helpers give at the same point, and with where the markers land afterwards.
 */
#include "engine/controls/colour_board.h"

#include <gtest/gtest.h>

namespace lumo::engine {
namespace {

// HsvOfRgb's second argument is the former HSV; {} means there is none. Each listed 24-bit colour,
// including black, white, greys and the near-black 0x010203, comes back exactly.
TEST(ColourBoardTest, HsvRoundTripsThePrimaryAndMixedColours) {
  for (uint32_t rgb : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u, 0x00FFFFu, 0xFF00FFu, 0x868E96u, 0x123456u,
                       0xFFFFFFu, 0x808080u, 0x000000u, 0x010203u}) {
    EXPECT_EQ(RgbOfHsv(HsvOfRgb(rgb, {})), rgb) << std::hex << rgb;
  }
}

// Grey has no hue of its own, so it keeps the former hue, and its saturation comes out 0. Black
// keeps both the former hue and the former saturation, with value 0.
TEST(ColourBoardTest, GreyAndBlackKeepTheFormerHueAndSaturation) {
  const Hsv former{200, 0.5, 0.7};
  const Hsv grey = HsvOfRgb(0x808080, former);
  EXPECT_EQ(grey.hue, 200);
  EXPECT_EQ(grey.saturation, 0);
  const Hsv black = HsvOfRgb(0, former);
  EXPECT_EQ(black.hue, 200);
  EXPECT_EQ(black.saturation, 0.5);
  EXPECT_EQ(black.value, 0);
}

// On a 300 by 240 board, the plane fills 8 to 264 by 8 to 188 and the strip sits beside it at 272
// to 292. The swatch lies in a footer at 196 to 232. At height 100 the plane grows down to 92 and
// there is no swatch. A 40 by 20 board gets an empty plane, and no point on it is any part.
TEST(ColourBoardTest, LayoutKeepsAFooterOnlyOnTallBoards) {
  const ColourBoardGeometry tall = ColourBoardLayout(300, 240);
  EXPECT_EQ(tall.plane, (BoardRect{8, 8, 264, 188}));
  EXPECT_EQ(tall.strip, (BoardRect{272, 8, 292, 188}));
  EXPECT_EQ(tall.swatch, (BoardRect{248, 196, 292, 232}));
  const ColourBoardGeometry low = ColourBoardLayout(300, 100);
  EXPECT_EQ(low.plane, (BoardRect{8, 8, 264, 92}));
  EXPECT_EQ(low.swatch, BoardRect{});
  const ColourBoardGeometry tiny = ColourBoardLayout(40, 20);
  EXPECT_EQ(tiny.plane, BoardRect{});
  EXPECT_EQ(BoardPartAt(tiny, 10, 10), BoardPart::kNone);
}

// A pick answers the very colour the view draws at that point, and moves the markers there.
TEST(ColourBoardTest, PicksGiveTheColourDrawnAtThePoint) {
  const ColourBoardGeometry geometry = ColourBoardLayout(300, 240);
  ColourBoardState state;
  FollowBoardColour(state, 0xFF336699);
  struct Case {
    int32_t x, y;
  };
  // After each pick the plane marker lands back on the picked pixel, so a point turned into a
  // colour and back again gives the same point.
  for (const Case& c : {Case{8, 8}, Case{100, 50}, Case{263, 187}, Case{150, 120}}) {
    const uint32_t drawn = PlaneColourAt(geometry.plane, state.hsv.value, c.x, c.y);
    ASSERT_EQ(BoardPartAt(geometry, c.x, c.y), BoardPart::kPlane);
    EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kPlane, c.x, c.y), drawn) << c.x << "," << c.y;
    const BoardPoint marker = PlaneMarker(geometry.plane, state.hsv);
    EXPECT_EQ(marker.x, c.x);
    EXPECT_EQ(marker.y, c.y);
  }
  // Strip picks at y give StripColourAt's colour for that y, and they move the strip marker to y.
  for (int32_t y : {8, 60, 187}) {
    const uint32_t drawn = StripColourAt(geometry.strip, state.hsv, y);
    EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kStrip, 280, y), drawn) << y;
    EXPECT_EQ(StripMarker(geometry.strip, state.hsv), y);
  }
  // The top left corner is pure red at full value; the bottom row is grey at the value.
  FollowBoardColour(state, 0xFFFFFFFF);
  EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kPlane, 8, 8), 0xFFFF0000u);
  EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kPlane, 100, 187), 0xFFFFFFFFu);
  EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kStrip, 280, 187), 0xFF000000u);
}

// Points outside a part are held to its nearest edge: far up and left gives the plane's red
// corner, and far below the strip gives black.
TEST(ColourBoardTest, DragsPastTheEdgesPickTheNearestEdge) {
  const ColourBoardGeometry geometry = ColourBoardLayout(300, 240);
  ColourBoardState state;
  FollowBoardColour(state, 0xFFFFFFFF);
  EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kPlane, -500, -500), 0xFFFF0000u);
  EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kStrip, 9999, 9999), 0xFF000000u);
}

// On black (value 0) every plane colour would be black, so a plane pick lifts the value to 1. Once
// the value is above 0, as for 0x404040, a plane pick keeps it.
TEST(ColourBoardTest, APlanePickOnBlackRaisesTheValueToFull) {
  const ColourBoardGeometry geometry = ColourBoardLayout(300, 240);
  ColourBoardState state;
  FollowBoardColour(state, 0xFF000000);
  EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kPlane, 8, 8), 0xFFFF0000u);
  EXPECT_EQ(state.hsv.value, 1);
  // The strip still picks black, and then a plane pick keeps the strip's value.
  EXPECT_EQ(PickOnBoard(state, geometry, BoardPart::kStrip, 280, 9999), 0xFF000000u);
  FollowBoardColour(state, 0xFF404040);
  const double value = state.hsv.value;
  PickOnBoard(state, geometry, BoardPart::kPlane, 8, 8);
  EXPECT_EQ(state.hsv.value, value);
}

// Following the colour the board itself just picked leaves hue and saturation as they were picked.
// A different colour, here blue, loads its own hue of 240 and becomes the shown colour.
TEST(ColourBoardTest, FollowingTheProgramsColourKeepsThePickedState) {
  const ColourBoardGeometry geometry = ColourBoardLayout(300, 240);
  ColourBoardState state;
  FollowBoardColour(state, 0xFFFFFFFF);
  const uint32_t picked = PickOnBoard(state, geometry, BoardPart::kPlane, 120, 40);
  const Hsv kept = state.hsv;
  FollowBoardColour(state, picked);  // the board's property now holds the pick: nothing moves
  EXPECT_EQ(state.hsv.hue, kept.hue);
  EXPECT_EQ(state.hsv.saturation, kept.saturation);
  FollowBoardColour(state, 0xFF0000FF);
  EXPECT_EQ(state.hsv.hue, 240);
  EXPECT_EQ(state.shown, 0xFF0000FFu);
}

}  // namespace
}  // namespace lumo::engine
