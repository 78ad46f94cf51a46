/*
 * Clamps a picture element's crop rectangle and its nine-slice margins into a picture of the given
 * size, using 64-bit arithmetic throughout.
 */
#include "engine/controls/skin_slices.h"

#include <algorithm>

namespace lumo::engine {

PictureSlices NormalisePictureSlices(const ElementFields& fields, int32_t width, int32_t height) {
  // 64-bit sums: the fields come from outside bytes and may be near the int32 limits.
  PictureSlices s;
  int64_t x = std::max(fields[1], 0), y = std::max(fields[2], 0);
  int64_t w = fields[3], h = fields[4];
  if (x + w > width) w = width - x;
  if (y + h > height) h = height - y;
  // A size of 0 or less, including one made so by the cut above, takes the rest of the picture
  // from x: width 100, x 30 and w 0 give w 70.
  if (w <= 0) w = width - x;
  if (h <= 0) h = height - y;
  int64_t l = std::max(fields[5], 0), t = std::max(fields[6], 0);
  int64_t r = std::max(fields[7], 0), b = std::max(fields[8], 0);
  l = std::min(l, w);
  t = std::min(t, h);
  r = std::min(r, w);
  b = std::min(b, h);
  // Margins are first capped to the size, then the right or bottom one gives way so the two never
  // overlap: w 10, l 8 and r 6 give r 2.
  if (l + r > w) r = w - l;
  if (t + b > h) b = h - t;
  s.x = static_cast<int32_t>(x);
  s.y = static_cast<int32_t>(y);
  s.w = static_cast<int32_t>(w);
  s.h = static_cast<int32_t>(h);
  s.l = static_cast<int32_t>(l);
  s.t = static_cast<int32_t>(t);
  s.r = static_cast<int32_t>(r);
  s.b = static_cast<int32_t>(b);
  return s;
}

}  // namespace lumo::engine
