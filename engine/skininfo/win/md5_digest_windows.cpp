#include <windows.h>
#include <bcrypt.h>

#include <algorithm>
#include <cstdlib>

#include "engine/skininfo/md5_digest.h"

namespace lumo::engine {
namespace {

// The algorithm provider is opened once and kept for the life of the process.
BCRYPT_ALG_HANDLE Md5Provider() {
  static BCRYPT_ALG_HANDLE provider = [] {
    BCRYPT_ALG_HANDLE handle = nullptr;
    if (BCryptOpenAlgorithmProvider(&handle, BCRYPT_MD5_ALGORITHM, nullptr, 0) < 0) std::abort();
    return handle;
  }();
  return provider;
}

struct HashOwner {
  BCRYPT_HASH_HANDLE handle = nullptr;
  ~HashOwner() {
    if (handle) BCryptDestroyHash(handle);
  }
};

}  // namespace

Md5Value Md5Digest(std::span<const uint8_t> bytes) {
  Md5Value digest{};
  HashOwner hash;
  if (BCryptCreateHash(Md5Provider(), &hash.handle, nullptr, 0, nullptr, 0, 0) < 0) std::abort();
  // BCryptHashData takes a ULONG length: feed large pictures in pieces.
  size_t done = 0;
  while (done < bytes.size()) {
    ULONG piece = static_cast<ULONG>(std::min<size_t>(bytes.size() - done, 1u << 30));
    if (BCryptHashData(hash.handle, const_cast<PUCHAR>(bytes.data() + done), piece, 0) < 0) std::abort();
    done += piece;
  }
  if (BCryptFinishHash(hash.handle, digest.data(), static_cast<ULONG>(digest.size()), 0) < 0) std::abort();
  return digest;
}

}  // namespace lumo::engine
