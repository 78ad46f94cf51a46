/*
 * Clamps a stored crop and its nine-slice insets to a picture, in 64-bit arithmetic. The picture
 * sides and the crop origin count as at least 0. The crop is cut at the picture edge, or stretched
 * to it when empty, before the insets are held inside it.
 */
#include "common/slices/picture_slices.h"

#include <algorithm>

namespace lumo {

PictureSlices ClampPictureSlices(const PictureSlices& stored, int32_t width, int32_t height) {
  // 64-bit sums: the fields come from outside bytes and may be near the int32 limits.
  const int64_t w_max = std::max(width, 0), h_max = std::max(height, 0);
  const int64_t x = std::max(stored.x, 0), y = std::max(stored.y, 0);
  int64_t w = stored.w, h = stored.h;
  if (x + w > w_max) w = w_max - x;
  if (y + h > h_max) h = h_max - y;
  // For example, picture width 100 with x 30 and w 0 gives w 70.
  if (w <= 0) w = w_max - x;
  if (h <= 0) h = h_max - y;
  const int64_t l = std::min<int64_t>(std::max(stored.l, 0), w), t = std::min<int64_t>(std::max(stored.t, 0), h);
  int64_t r = std::min<int64_t>(std::max(stored.r, 0), w), b = std::min<int64_t>(std::max(stored.b, 0), h);
  if (l + r > w) r = w - l;
  if (t + b > h) b = h - t;
  auto i32 = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return {i32(x), i32(y), i32(w), i32(h), i32(l), i32(t), i32(r), i32(b)};
}

}  // namespace lumo
