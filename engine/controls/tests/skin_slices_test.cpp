/*
 * Tests NormalisePictureSlices. It takes an element's crop rectangle and four insets, then brings
 * them inside a picture of the given size. A crop that runs past the edge is shortened. Negative
 * origins and insets count as 0, and a width or height of 0 stands for the whole picture. An inset
 * wider than the crop shrinks to fit. Where left and right insets, or top and bottom, overlap, the
 * right or bottom gives way. A crop wholly outside the picture comes out with no area.
 */
#include "engine/controls/skin_slices.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace lumo::engine {
namespace {

struct SlicesCase {
  const char* what;
  int32_t width, height;
  // Field 0 is ignored here; fields 1 to 4 are the crop and 5 to 8 the left, top, right and bottom
  // insets.
  ElementFields fields;  // only fields 1 to 8 matter
  PictureSlices expected;
};

TEST(PictureSlicesTest, CropAndInsetsAreBroughtInsideThePicture) {
  // Traced: a crop at x 90 on a 100-wide picture keeps 10 columns, so the 20 inset drops to 10. In
  // the 20 x 20 case the left inset takes 15, leaving 5 for the right, and the top takes 12,
  // leaving 8 for the bottom.
  const SlicesCase cases[] = {
      {"all zero: the whole picture", 100, 50, {0}, {0, 0, 100, 50, 0, 0, 0, 0}},
      {"crop past the right edge, inset wider than the crop", 100, 50, {0, 90, 0, 30, 0, 20, 0, 0, 0},
       {90, 0, 10, 50, 10, 0, 0, 0}},
      {"negative origin and insets count as 0", 40, 40, {0, -5, -5, 10, 10, -3, -3, -3, -3},
       {0, 0, 10, 10, 0, 0, 0, 0}},
      {"insets that overlap: right and bottom give way", 20, 20, {0, 0, 0, 0, 0, 15, 12, 15, 12},
       {0, 0, 20, 20, 15, 12, 5, 8}},
  };
  for (const auto& c : cases) {
    const PictureSlices s = NormalisePictureSlices(c.fields, c.width, c.height);
    EXPECT_EQ((std::array{s.x, s.y, s.w, s.h, s.l, s.t, s.r, s.b}),
              (std::array{c.expected.x, c.expected.y, c.expected.w, c.expected.h, c.expected.l, c.expected.t,
                          c.expected.r, c.expected.b}))
        << c.what;
  }
}

TEST(PictureSlicesTest, CropOutsideThePictureHasNoArea) {
  // The crop starts at x 30 in a 10-wide picture, so no width remains.
  const ElementFields past_the_edge{0, 30, 0, 5, 5, 0, 0, 0, 0};
  EXPECT_LE(NormalisePictureSlices(past_the_edge, 10, 10).w, 0);
  // Fields at the int32 limits: no overflow (the sanitizers watch), and nothing to draw.
  const ElementFields extreme{0, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 0};
  // Adding INT32_MAX origins to INT32_MAX sizes would overflow int32_t, so the clamping must avoid
  // that sum.
  const PictureSlices s = NormalisePictureSlices(extreme, 16, 16);
  EXPECT_LE(s.w, 0);
  EXPECT_LE(s.h, 0);
}

}  // namespace
}  // namespace lumo::engine
