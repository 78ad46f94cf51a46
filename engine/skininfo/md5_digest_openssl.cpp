#include <openssl/evp.h>

#include <cstdlib>

#include "engine/skininfo/md5_digest.h"

namespace lumo::engine {

Md5Value Md5Digest(std::span<const uint8_t> bytes) {
  Md5Value digest{};
  unsigned int size = 0;
  // EVP_Digest fails only when libcrypto is unusable; a wrong cache key would be silent, so stop.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
      size != digest.size())
    std::abort();
  return digest;
}

}  // namespace lumo::engine
