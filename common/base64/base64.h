#pragma once
// Standard Base64 (A-Z a-z 0-9 + /, "=" padding) on one line, as the clipboard form and the element
// lists carry bytes. On Windows these are the system's CryptBinaryToStringA/CryptStringToBinaryA;
// elsewhere a codec that accepts the same texts.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

// Bytes to Base64 without line breaks; empty bytes (or a failure) give "".
std::string Base64Text(std::span<const uint8_t> bytes);

// Base64 to bytes; white space (spaces, tabs, line breaks) between characters is skipped. A text
// that is not Base64 gives empty bytes.
[[nodiscard]] std::vector<uint8_t> DecodeBase64Text(std::string_view text);

}  // namespace lumo
