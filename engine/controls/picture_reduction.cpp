/*
 * Shrinks a 32-bit picture by box averaging. Column band bounds are computed once into
 * first_column. For each target row, the source rows in its band are summed per channel into four
 * 64-bit sums per target column. Each sum is then divided by its pixel count with rounding.
 */
#include "engine/controls/picture_reduction.h"

#include <algorithm>
#include <vector>

namespace lumo::engine {

void AveragePixels(const ReadPixelRows& source, const PixelRows& target) {
  if (!source.first || !target.first || target.width < 1 || target.height < 1 || target.width > source.width ||
      target.height > source.height)
    return;
  // Computes i * whole / parts in 64 bits so large sizes cannot overflow. Because the target is no
  // larger than the source, every band holds at least one pixel: W 5 and w 2 give columns [0,2)
  // and [2,5), so count is never 0.
  const auto share = [](int32_t i, int32_t whole, int32_t parts) {
    return static_cast<int32_t>(int64_t{i} * whole / parts);
  };
  std::vector<int32_t> first_column(static_cast<size_t>(target.width) + 1);
  for (int32_t x = 0; x <= target.width; ++x) first_column[static_cast<size_t>(x)] = share(x, source.width, target.width);
  std::vector<uint64_t> sums(4 * static_cast<size_t>(target.width));
  for (int32_t y = 0; y < target.height; ++y) {
    const int32_t top = share(y, source.height, target.height), bottom = share(y + 1, source.height, target.height);
    std::fill(sums.begin(), sums.end(), 0);
    for (int32_t row = top; row < bottom; ++row) {
      const uint32_t* pixels = source.first + row * source.stride;
      for (size_t x = 0; x < static_cast<size_t>(target.width); ++x) {
        uint64_t* sum = &sums[4 * x];
        for (int32_t column = first_column[x]; column < first_column[x + 1]; ++column) {
          const uint32_t pixel = pixels[column];
          sum[0] += pixel & 0xFF;
          sum[1] += pixel >> 8 & 0xFF;
          sum[2] += pixel >> 16 & 0xFF;
          sum[3] += pixel >> 24;
        }
      }
    }
    uint32_t* out = target.first + y * target.stride;
    for (size_t x = 0; x < static_cast<size_t>(target.width); ++x) {
      const uint64_t count = uint64_t(bottom - top) * uint64_t(first_column[x + 1] - first_column[x]);
      uint32_t pixel = 0;
      for (size_t channel = 0; channel < 4; ++channel)
        pixel |= static_cast<uint32_t>((sums[4 * x + channel] + count / 2) / count) << (8 * channel);
      out[x] = pixel;
    }
  }
}

}  // namespace lumo::engine
