#pragma once
// MD5 digest of a byte range: the key by which drawing code caches decoded skin pictures. One
// interface, two back ends: OpenSSL's libcrypto natively, the platform's BCrypt on Windows.
#include <array>
#include <cstdint>
#include <span>

namespace lumo::engine {

using Md5Value = std::array<uint8_t, 16>;

Md5Value Md5Digest(std::span<const uint8_t> bytes);

}  // namespace lumo::engine
