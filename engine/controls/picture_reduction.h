#pragma once
// A picture's pixels shrunk by averaging: each pixel of the smaller picture is the mean of the
// source pixels it covers, channel by channel. Means of premultiplied pixels stay premultiplied,
// and every source pixel counts, so fine detail fades instead of flickering as it does when a
// few source pixels are sampled.
#include <cstddef>
#include <cstdint>

namespace lumo::engine {

// 32-bit pixels, `stride` pixels from the start of one row to the next.
template <class Pixel>
struct PixelRowsOf {
  Pixel* first = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  ptrdiff_t stride = 0;
};
using PixelRows = PixelRowsOf<uint32_t>;
using ReadPixelRows = PixelRowsOf<const uint32_t>;

// Fills `target` from `source`: target pixel (x, y) is the rounded mean of the source pixels in
// columns [x * W / w, (x + 1) * W / w) and rows [y * H / h, (y + 1) * H / h), W x H the source's
// size and w x h the target's. Nothing is written unless the target is at least 1 x 1 and at most
// the source's size each way.
void AveragePixels(const ReadPixelRows& source, const PixelRows& target);

}  // namespace lumo::engine
