/*
 * Tests the material board's geometry. FitPictureToBoard places a picture on a 677 x 483 board
 * inside 30-pixel margins, which leave a 617 x 423 room. ImageToBoard and BoardToImage convert
 * between picture pixels and board positions using the scale and offsets that placement stores.
 * ComputeGuideLines first normalises a record's crop fields (1 to 4) and slice insets (5 to 8) and
 * then derives eight guide positions. ApplyBoardClick writes a clicked pixel into those fields,
 * and PlanMaterialBoard turns placement and guides into draw calls. Each test calls Placed first,
 * because every mapping reads the placement it sets.
 */
#include "skineditor/material_board.h"

#include <gtest/gtest.h>

namespace lumo::skineditor {
namespace {

// Uses the material editor's board size, so the expected offsets below hold only for a 677 x 483
// board.
BoardGeometry Placed(int32_t picture_width, int32_t picture_height) {
  BoardGeometry g;
  g.board_width = 677, g.board_height = 483;
  g.picture_width = picture_width, g.picture_height = picture_height;
  FitPictureToBoard(g);
  return g;
}

// Fills record indices 1 to 8 in order and leaves index 0 and the indices above 8 zeroed.
skin::ElementRecord Fields(std::initializer_list<int32_t> one_to_eight) {
  skin::ElementRecord r{};
  int i = 1;
  for (int32_t v : one_to_eight) r[i++] = v;
  return r;
}

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3, where round-half-to-even would give
// 2 and -2.
TEST(MaterialBoard, NearestRoundsHalvesAwayFromZero) {
  const struct { double in; int64_t out; } cases[] = {
      {0.5, 1}, {-0.5, -1}, {1.49, 1}, {2.5, 3}, {-2.5, -3}, {308.5, 309}, {0.0, 0}, {-0.4, 0}};
  for (const auto& c : cases) EXPECT_EQ(Nearest(c.in), c.out) << c.in;
}

TEST(MaterialBoard, PicturesArePlacedInsideTheMargins) {
  // The scale is picture pixels per thousand board pixels. For 2000 x 500 the larger ratio is 2000
  // / 617 = 3.2415, rounded to 3241. The shown size is then 2000000 / 3241 ≈ 617 by 500000 / 3241
  // ≈ 154, and the picture is centred at y = 30 + (423 - 154) / 2 = 164.5. For 100 x 846, 846 /
  // 423 = 2 gives scale 2000, and x = 30 + (617 - 50) / 2 = 313.5.
  const struct {
    int32_t w, h;
    double scale, shown_w, shown_h, x, y;
  } cases[] = {
      // Smaller than the room: enlarged until it fills the width, the scale not rounded.
      {40, 20, 40000.0 / 617, 617, 309, 30, 87},
      // Wider than the room: the rounded larger ratio.
      {2000, 500, 3241, 617, 154, 30, 164.5},
      {100, 50, 100000.0 / 617, 617, 309, 30, 87},
      // Taller than the room: the height decides.
      {100, 846, 2000, 50, 423, 313.5, 30},
      // Exactly the room: one to one.
      {617, 423, 1000, 617, 423, 30, 30},
  };
  for (const auto& c : cases) {
    const BoardGeometry g = Placed(c.w, c.h);
    EXPECT_DOUBLE_EQ(g.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(g.shown_width, c.shown_w) << c.w << "x" << c.h;
    EXPECT_EQ(g.shown_height, c.shown_h) << c.w << "x" << c.h;
    EXPECT_EQ(g.offset_x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(g.offset_y, c.y) << c.w << "x" << c.h;
  }
}

TEST(MaterialBoard, APictureThatDoesNotLoadKeepsTheEarlierPlacement) {
  BoardGeometry g = Placed(2000, 500);
  const BoardGeometry before = g;
  g.picture_width = 0, g.picture_height = 0;
  FitPictureToBoard(g);
  EXPECT_EQ(g.scale, before.scale);
  EXPECT_EQ(g.offset_y, before.offset_y);
  EXPECT_EQ(g.shown_width, before.shown_width);
  // The crop then clamps against 0 x 0.
  skin::ElementRecord r = Fields({5, 5, 10, 10, 1, 1, 1, 1});
  // With the picture now 0 x 0, the width and height are held to that size minus the crop's left
  // and top, so 0 - 5 = -5.
  ComputeGuideLines(r, g);
  EXPECT_EQ((std::array{r[1], r[2], r[3], r[4]}), (std::array{5, 5, -5, -5}));
}

// With scale 0, ImageToBoard returns only the offset and BoardToImage returns 0, so neither
// divides.
TEST(MaterialBoard, AnUnplacedBoardNeverDividesByItsZeroScale) {
  BoardGeometry g;  // scale 0: no picture has been placed yet
  g.picture_width = 100, g.picture_height = 50;
  g.offset_x = 30, g.offset_y = 87;
  EXPECT_EQ(ImageToBoard(50, kAcross, g), 30);
  EXPECT_EQ(ImageToBoard(50, kDown, g), 87);
  EXPECT_EQ(BoardToImage(300, kAcross, g), 0);
  EXPECT_EQ(BoardToImage(300, kDown, g), 0);
  // A board with no room inside its margins places nothing either.
  BoardGeometry tiny;
  // A width of 60 minus two 30-pixel margins leaves no room across, so the scale stays 0.
  tiny.board_width = 60, tiny.board_height = 483, tiny.picture_width = 10, tiny.picture_height = 10;
  FitPictureToBoard(tiny);
  EXPECT_EQ(tiny.scale, 0);
}

TEST(MaterialBoard, BoardPositionsMapToPicturePixelsInsideThePicture) {
  const BoardGeometry g = Placed(100, 50);  // from (30, 87), 617 x 309
  const struct {
    double board;
    int32_t axis, picture;
  } cases[] = {
      {338, kAcross, 50}, {241, kDown, 25},
      {0, kAcross, 0}, {30, kAcross, 0}, {30.9, kAcross, 0}, {-100, kAcross, 0},  // left of the picture
      {647, kAcross, 100}, {648, kAcross, 100}, {5000, kAcrossRight, 100},        // beyond its right edge
      {86, kDown, 0}, {396, kDown, 50}, {483, kDownBottom, 50},
  };
  // Positions before the picture clamp to 0, and positions past it clamp to its size. For example,
  // 338 across gives (338 - 30) x 100 / 617 ≈ 49.9, which rounds to 50, and 396 down gives (396 -
  // 87) x 50 / 309 = 50.
  for (const auto& c : cases) EXPECT_EQ(BoardToImage(c.board, c.axis, g), c.picture) << c.board << " axis " << c.axis;
  EXPECT_EQ(ImageToBoard(50, kAcross, g), 30 + 309);  // 308.5 rounded away from zero
  EXPECT_EQ(ImageToBoard(500, kAcrossRight, g), 647);  // held at the picture's width
  EXPECT_EQ(ImageToBoard(50, kDownBottom, g), 87 + 309);
}

TEST(MaterialBoard, GuideLinesOfAWholePicture) {
  const BoardGeometry g = Placed(2000, 500);
  skin::ElementRecord r{};
  const GuideLines lines = ComputeGuideLines(r, g);
  // An empty record becomes the whole picture, so the crop lines run from 30 to 647 across and
  // from 164.5 to 164.5 + 154 = 318.5 down. The slice lines fall on the crop edges because every
  // inset is 0.
  EXPECT_EQ(lines, (GuideLines{30, 164.5, 647, 318.5, 30, 164.5, 647, 318.5}));
  EXPECT_EQ(r, Fields({0, 0, 2000, 500, 0, 0, 0, 0}));
}

TEST(MaterialBoard, GuideLinesNormaliseTheFieldsFirst) {
  const BoardGeometry g = Placed(100, 50);
  // Width 30 from left 90 is held to 100 - 90 = 10. A height of 0 becomes the full 50. The left
  // inset of 20 is held to the new width, 10. Fields 9 and 14 are set so the test can show that
  // normalisation leaves fields outside 1 to 8 untouched.
  skin::ElementRecord r = Fields({90, 0, 30, 0, 20, 0, 0, 0});
  r[9] = 0x12345678, r[14] = 7;
  const GuideLines lines = ComputeGuideLines(r, g);
  skin::ElementRecord expected = Fields({90, 0, 10, 50, 10, 0, 0, 0});
  expected[9] = 0x12345678, expected[14] = 7;
  EXPECT_EQ(r, expected);
  EXPECT_EQ(lines[0], ImageToBoard(90, kAcross, g));
  EXPECT_EQ(lines[2], ImageToBoard(100, kAcross, g));
  EXPECT_EQ(lines[4], ImageToBoard(100, kAcross, g));  // left inset reaches the crop's right edge
  EXPECT_EQ(lines[3], 87 + 309);
}

TEST(MaterialBoard, ClicksMoveCropAndSliceFields) {
  const BoardGeometry g = Placed(100, 50);
  // The click at (338, 241) is picture pixel (50, 25); one at (30, 87) is (0, 0).
  const skin::ElementRecord start = Fields({10, 5, 80, 40, 3, 4, 6, 7});
  // At picture pixel (50, 25), modes 1 and 2 move the crop's left and top. Modes 3 and 4 set width
  // and height as the distance from the crop's left or top, 50 - 10 = 40. Modes 5 to 8 set insets
  // as distances from the crop's edges; mode 7, for example, gives 10 + 80 - 50 = 40. The named
  // modes each set two of these fields at once.
  const struct {
    int32_t mode;
    int32_t x, y;
    skin::ElementRecord after;
  } cases[] = {
      {1, 338, 241, Fields({50, 5, 50, 40, 3, 4, 6, 7})},  // crop clipped at the picture's right edge
      {2, 338, 241, Fields({10, 25, 80, 25, 3, 4, 6, 7})},
      {3, 338, 241, Fields({10, 5, 40, 40, 3, 4, 6, 7})},
      {4, 338, 241, Fields({10, 5, 80, 20, 3, 4, 6, 7})},
      {5, 338, 241, Fields({10, 5, 80, 40, 40, 4, 6, 7})},
      {6, 338, 241, Fields({10, 5, 80, 40, 3, 20, 6, 7})},
      {7, 338, 241, Fields({10, 5, 80, 40, 3, 4, 40, 7})},
      {8, 338, 241, Fields({10, 5, 80, 40, 3, 4, 6, 20})},
      {kClickCropTopLeft, 338, 241, Fields({50, 25, 50, 25, 3, 4, 6, 7})},
      {kClickCropSize, 338, 241, Fields({10, 5, 40, 20, 3, 4, 6, 7})},
      {kClickSliceTopLeft, 338, 241, Fields({10, 5, 80, 40, 40, 20, 6, 7})},
      {kClickSliceBottomRight, 338, 241, Fields({10, 5, 80, 40, 3, 4, 40, 20})},
      // A size click above and left of the crop's corner: the crop reaches the picture's edge.
      {kClickCropSize, 30, 87, Fields({10, 5, 90, 45, 3, 4, 6, 7})},
      // A slice click left of the crop gives no negative inset.
      {kClickSliceTopLeft, 30, 87, Fields({10, 5, 80, 40, 0, 0, 6, 7})},
      // Modes the board does not know change nothing.
      {0, 338, 241, start},
      {13, 338, 241, start},
  };
  for (const auto& c : cases) {
    skin::ElementRecord r = start;
    ApplyBoardClick(c.mode, c.x, c.y, r, g);
    EXPECT_EQ(r, c.after) << "mode " << c.mode << " at " << c.x << "," << c.y;
  }
}

TEST(MaterialBoard, ALeftClickOnAWholePictureSetsTheSliceInsets) {
  const BoardGeometry g = Placed(100, 50);
  skin::ElementRecord r{};
  // Normalising the empty record first gives the crop 0, 0, 100, 50, so the click's insets are
  // measured from the picture's own corner.
  ComputeGuideLines(r, g);  // as the editor does when it shows the element
  ApplyBoardClick(kClickSliceTopLeft, 338, 241, r, g);
  EXPECT_EQ(r, Fields({0, 0, 100, 50, 50, 25, 0, 0}));
}

TEST(MaterialBoard, FieldsNearTheInt32LimitsStayDefined) {
  const BoardGeometry g = Placed(100, 50);
  skin::ElementRecord r = Fields({INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX});
  // The test has no expectations. Signed overflow in the coordinate sums would be undefined
  // behaviour, so it only runs modes 1 to 12 over extreme fields and an extreme click.
  for (int32_t mode = 1; mode <= 12; ++mode) {
    skin::ElementRecord copy = r;
    ApplyBoardClick(mode, INT32_MAX, INT32_MIN, copy, g);
    ComputeGuideLines(copy, g);
  }
}

TEST(MaterialBoard, APictureIsDrawnOverTheCheckerboardWithSliceLinesUnderCropEdges) {
  const BoardGeometry g = Placed(2000, 500);
  skin::ElementRecord r{};
  r[5] = 400, r[7] = 400;  // nine-slice insets of 400 pixels left and right
  const GuideLines guides = ComputeGuideLines(r, g);
  using C = BoardDrawCall;
  // Every guide is a 1-pixel line. The dash argument becomes the call's code, with 0 for solid
  // slice lines and 1 for dashed crop edges.
  auto line = [](double x, double y, double x2, double y2, int32_t dash, uint32_t colour) {
    return C{.kind = C::kLine, .x = x, .y = y, .x2 = x2, .y2 = y2, .code = dash, .line_width = 1, .colour1 = colour};
  };
  const double slice_left = 30 + 123, slice_right = 647 - 123;  // 400 / 3241 * 1000 = 123.4
  const std::vector<C> expected{
      {.kind = C::kClear, .width = -1, .height = -1},
      {.kind = C::kRect, .width = 677, .height = 483, .code = 350, .colour1 = 0x1EFFFFFF, .colour2 = 0x1E000000},
      {.kind = C::kImage, .x = 30, .y = 164.5, .width = 617, .height = 154, .source_width = 2000,
       .source_height = 500, .opacity = 255},
      line(slice_left, 0, slice_left, 483, 0, 0xFF20B2AA),
      line(slice_right, 0, slice_right, 483, 0, 0xFF20B2AA),
      line(0, 164.5, 677, 164.5, 0, 0xFF20B2AA),
      line(0, 318.5, 677, 318.5, 0, 0xFF20B2AA),
      line(30, 15, 30, 468, 1, 0xFFFF8C00),
      line(647, 15, 647, 468, 1, 0xFFFF8C00),
      line(15, 164.5, 662, 164.5, 1, 0xFFFF8C00),
      line(15, 318.5, 662, 318.5, 1, 0xFFFF8C00),
      {.kind = C::kUpdate, .width = -1, .height = -1},
  };
  // The order shown is the rule: clear, background, picture, then slice lines across the whole
  // board, and crop edges last, 15 pixels in from each board edge, so they lie over the slice
  // lines.
  EXPECT_EQ(PlanMaterialBoard(skin::kMaterialPicture, g, guides), expected);
}

TEST(MaterialBoard, ADrawnKindLeavesTheBoardToItsBackground) {
  const BoardGeometry g = Placed(2000, 500);
  skin::ElementRecord r{};
  const std::vector<BoardDrawCall> calls = PlanMaterialBoard(skin::kMaterialTitleFrame, g, ComputeGuideLines(r, g));
  // For a drawn kind, the plan keeps only the clear, the background and the update, with no
  // picture and no guides.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, BoardDrawCall::kClear);
  EXPECT_EQ(calls[1].code, 350);
  EXPECT_EQ(calls[2].kind, BoardDrawCall::kUpdate);
}

}  // namespace
}  // namespace lumo::skineditor
