#pragma once
// The MD5 digests of the large pictures packed lately, kept with a copy of their bytes: an editor
// packs the same skin again after every small change, and hashing a picture of megabytes each
// time cost more than the rest of the packing. A picture is known by its bytes (compared whole,
// which is many times faster than hashing them), never by its address.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/skininfo/md5_digest.h"

namespace lumo::engine {

class PictureDigests {
 public:
  // Pictures smaller than this are hashed at every call: keeping them would cost more than it saves.
  static constexpr size_t kSmallestKept = 64 * 1024;
  // The latest picture is always kept; older ones while all kept bytes stay within this.
  static constexpr size_t kKeptBytes = 64 * 1024 * 1024;
  static constexpr size_t kKeptPictures = 8;

  // Md5Digest(bytes), from the kept digest when these bytes were hashed lately.
  Md5Value DigestOf(std::span<const uint8_t> bytes);
  size_t kept() const { return kept_.size(); }
  void Clear() { kept_.clear(); }

 private:
  struct Kept {
    std::vector<uint8_t> bytes;
    Md5Value digest{};
  };
  std::deque<Kept> kept_;  // latest first
};

}  // namespace lumo::engine
