// The largest picture the engine draws: 16384 pixels a side and 16 M pixels in all, as it caps
// skin pictures.
#pragma once

#include <algorithm>
#include <cstdint>

namespace lumo::editors {

struct PictureSize {
  int32_t width = 1;
  int32_t height = 1;
  bool operator==(const PictureSize&) const = default;
};

inline constexpr int32_t kLargestPictureSide = 16384;
inline constexpr int64_t kLargestPicturePixels = 16 * 1024 * 1024;

// Each side into 1 ... 16384; beyond 16 M pixels the height gives way.
constexpr PictureSize ClampPictureSize(int32_t width, int32_t height) {
  const int32_t w = std::clamp(width, 1, kLargestPictureSide);
  const auto most_height = static_cast<int32_t>(std::min<int64_t>(kLargestPictureSide, kLargestPicturePixels / w));
  return {w, std::clamp(height, 1, most_height)};
}

}  // namespace lumo::editors
