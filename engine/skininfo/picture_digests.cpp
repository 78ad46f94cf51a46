/*
 * Memoises the MD5 of large pictures, most recent first: a repeated picture moves to the front, a
 * new one is added there and older ones are trimmed.
 */
#include "engine/skininfo/picture_digests.h"

#include <algorithm>
#include <utility>

namespace lumo::engine {

Md5Value PictureDigests::DigestOf(std::span<const uint8_t> bytes) {
  if (bytes.size() < kSmallestKept) return Md5Digest(bytes);
  const auto same = [&](const Kept& k) { return std::ranges::equal(k.bytes, bytes); };
  if (auto it = std::ranges::find_if(kept_, same); it != kept_.end()) {
    Kept found = std::move(*it);
    kept_.erase(it);
    kept_.push_front(std::move(found));
    return kept_.front().digest;
  }
  kept_.push_front({std::vector<uint8_t>(bytes.begin(), bytes.end()), Md5Digest(bytes)});
  // The entry that pushes the total over kKeptBytes is dropped along with all after it; the newest
  // always stays, however large it is.
  size_t total = 0, count = 0;
  for (; count < kept_.size() && count < kKeptPictures; ++count) {
    total += kept_[count].bytes.size();
    if (count > 0 && total > kKeptBytes) break;
  }
  kept_.resize(count);
  return kept_.front().digest;
}

}  // namespace lumo::engine
