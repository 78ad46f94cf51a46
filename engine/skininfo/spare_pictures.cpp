/*
 * Pools the memory of large pictures: Give keeps cleared buffers latest first, within count and
 * byte limits, and Take reuses the first one that fits closely, then zero-fills it.
 */
#include "engine/skininfo/spare_pictures.h"

#include <algorithm>

namespace lumo::engine {

std::vector<uint8_t> SparePictures::Take(size_t size) {
  std::vector<uint8_t> picture;
  if (size >= kSmallest) {
    const auto fits = [size](const std::vector<uint8_t>& kept) {
      // For example, 3 MiB asked of a 4 MiB buffer wastes 1 MiB, exactly a quarter, so it fits; a
      // 5 MiB buffer would waste 2 MiB and does not.
      return kept.capacity() >= size && kept.capacity() - size <= kept.capacity() / 4;
    };
    if (auto it = std::ranges::find_if(kept_, fits); it != kept_.end()) {
      picture = std::move(*it);
      kept_.erase(it);
    }
  }
  picture.assign(size, 0);
  return picture;
}

void SparePictures::Give(std::vector<uint8_t>&& picture) {
  if (picture.capacity() < kSmallest || picture.capacity() > kMostBytes) return;
  kept_.reserve(kMostBuffers + 1);  // before the picture moves: a failure leaves it where it was
  picture.clear();
  kept_.insert(kept_.begin(), std::move(picture));
  size_t bytes = 0, count = 0;
  for (; count < kept_.size() && count < kMostBuffers; ++count) {
    bytes += kept_[count].capacity();
    if (bytes > kMostBytes) break;
  }
  kept_.resize(count);
}

}  // namespace lumo::engine
