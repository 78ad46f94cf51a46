#pragma once
// The memory of the large pictures of skin-info records disposed of lately, kept for the pictures
// of the next records: an editor packs a skin of the same large pictures after every small
// change, each time through a new record, and fresh memory's first touch costs more than copying
// the picture into it. Only memory is reused: a picture taken is zero-filled.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumo::engine {

class SparePictures {
 public:
  static constexpr size_t kSmallest = size_t{1} << 20;  // smaller pictures come from the heap alone
  static constexpr size_t kMostBuffers = 4;
  static constexpr size_t kMostBytes = size_t{64} << 20;

  // `size` zero bytes, in kept memory that wastes at most a quarter of itself when there is such.
  std::vector<uint8_t> Take(size_t size);
  // Keeps the memory of a large picture, the latest first; the oldest go beyond the limits.
  void Give(std::vector<uint8_t>&& picture);
  size_t kept() const { return kept_.size(); }

 private:
  std::vector<std::vector<uint8_t>> kept_;  // latest first
};

}  // namespace lumo::engine
