/*
 * Tests AveragePixels, which shrinks a source block of pixels into a smaller target. Each target
 * pixel becomes the rounded mean, channel by channel, of the source pixels it covers. Both blocks
 * are passed as pointer, width, height and stride in pixels, so rows need not be packed. A target
 * wider or taller than the source, or an empty one, is left untouched.
 */
#include "engine/controls/picture_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace lumo::engine {
namespace {

// `width` x `height` pixels, rows packed.
struct Pixels {
  int32_t width, height;
  std::vector<uint32_t> values;
  // Both views use the width as stride, because values holds the rows with no gap between them.
  ReadPixelRows Read() const { return {values.data(), width, height, width}; }
  PixelRows Write() { return {values.data(), width, height, width}; }
};

// The size is multiplied as size_t so that width times height cannot overflow int32_t; the unusual
// default fill makes any target pixel left unwritten show up as a mismatch.
Pixels Blank(int32_t width, int32_t height, uint32_t fill = 0x12345678) {
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), fill)};
}

TEST(PictureReductionTest, EachPixelIsTheRoundedMeanOfItsShare) {
  struct Case {
    const char* what;
    Pixels source;
    int32_t width, height;
    std::vector<uint32_t> expected;
  };
  // Second block of the first case: alpha 0x80+0x80+0x00+0x03 = 259, and 259/4 = 64.75 rounds to
  // 0x41; red 258/4 = 64.5 rounds up to 0x41; green 257/4 rounds down to 0x40. In the uneven case
  // 5 columns split as 2 and 3: (10+20)/2 = 15, (30+40+50)/3 = 40.
  const Case cases[] = {
      {"2 x 2 blocks, each channel apart (premultiplied pixels stay so)",
       {4, 2, {0xFF000000, 0xFF0000FF, 0x80808080, 0x80808080,  //
               0xFF00FF00, 0xFFFF0000, 0x00000000, 0x03020100}},
       2, 1, {0xFF404040, 0x41414040}},
      {"uneven shares: columns 0-1 and 2-4", {5, 1, {10, 20, 30, 40, 50}}, 2, 1, {15, 40}},
      {"the same size copies", {2, 1, {0xDEADBEEF, 0x01020304}}, 2, 1, {0xDEADBEEF, 0x01020304}},
      {"a long run into one pixel does not overflow", Blank(4096, 2, 0xFFFFFFFF), 1, 1, {0xFFFFFFFF}},
  };
  for (const Case& c : cases) {
    Pixels target = Blank(c.width, c.height);
    AveragePixels(c.source.Read(), target.Write());
    EXPECT_EQ(target.values, c.expected) << c.what;
  }
}

TEST(PictureReductionTest, RowsFollowTheirStride) {
  // The source's second row starts 3 pixels after its first; the pixel between is no part of it.
  const std::vector<uint32_t> source{100, 200, 0xFFFFFFFF, 300, 400};
  std::vector<uint32_t> target{0, 0xAA, 0};
  // Averaged by channel, 300 and 400 give 350. The target's stride of 2 puts its second row at
  // index 2, so index 1 must keep 0xAA.
  AveragePixels({source.data(), 2, 2, 3}, {target.data(), 1, 2, 2});
  EXPECT_EQ(target, (std::vector<uint32_t>{150, 0xAA, 350}));
}

TEST(PictureReductionTest, ATargetLargerThanTheSourceOrEmptyIsLeftAlone) {
  const Pixels source = Blank(2, 2, 7);
  for (auto [width, height] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{0, 1}}) {
    Pixels target = Blank(std::max(width, 1), std::max(height, 1));
    // For 0 x 1 the stride stays 1, so the view still lies inside the one-pixel buffer.
    AveragePixels(source.Read(), {target.values.data(), width, height, std::max(width, 1)});
    EXPECT_EQ(target.values, Blank(std::max(width, 1), std::max(height, 1)).values) << width << " x " << height;
  }
}

}  // namespace
}  // namespace lumo::engine
