/*
 * Converts bytes to and from one-line standard Base64: on Windows through the CryptoAPI string
 * routines, each called once for the needed size and once to fill the buffer, and elsewhere
 * through a hand-written codec. Empty input and any failure give an empty answer.
 */
#include "common/base64/base64.h"

#ifdef _WIN32
#include <windows.h>
#include <wincrypt.h>
#endif

namespace lumo {

#ifdef _WIN32

std::string Base64Text(std::span<const uint8_t> bytes) {
  // The limit keeps the DWORD casts lossless and keeps the encoded length, four thirds of the
  // input, within a DWORD.
  if (bytes.empty() || bytes.size() > 0x3FFFFFFF) return {};
  const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
  DWORD length = 0;
  if (!CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), flags, nullptr, &length) || length == 0)
    return {};
  std::string text(length, '\0');
  if (!CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), flags, text.data(), &length)) return {};
  // Cuts at a zero character if one remains, so the text holds only Base64 characters whatever
  // count the second call reports.
  text.resize(text.find('\0') == std::string::npos ? length : text.find('\0'));
  return text;
}

std::vector<uint8_t> DecodeBase64Text(std::string_view text) {
  if (text.empty() || text.size() > 0x7FFFFFFF) return {};
  DWORD size = 0;
  if (!CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, nullptr, &size,
                            nullptr, nullptr))
    return {};
  std::vector<uint8_t> bytes(size);
  if (size == 0) return bytes;
  if (!CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, bytes.data(), &size,
                            nullptr, nullptr))
    return {};
  bytes.resize(size);
  return bytes;
}

#else

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string Base64Text(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Three bytes make 24 bits, read 6 at a time from the top: bytes 0,1,2 give 0x000102, values
    // 0,0,4,2 and the text "AAEC".
    uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kAlphabet[(group >> shift) & 63]);
  }
  // One leftover byte gives two characters and "==" ("f" becomes "Zg=="); two leftover bytes give
  // three characters and "=".
  if (size_t rest = bytes.size() - i) {
    uint32_t group = bytes[i] << 16;
    if (rest == 2) group |= bytes[i + 1] << 8;
    text.push_back(kAlphabet[(group >> 18) & 63]);
    text.push_back(kAlphabet[(group >> 12) & 63]);
    text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    text.push_back('=');
  }
  return text;
}

std::vector<uint8_t> DecodeBase64Text(std::string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int count = 0;
  int padding = 0;
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      if (count < 2) return {};
      ++padding;
      ++count;
    } else {
      int value = ValueOf(c);
      if (value < 0 || padding > 0) return {};
      group = (group << 6) | static_cast<uint32_t>(value);
      ++count;
    }
    if (count == 4) {
      // Each '=' stands for six zero bits, so shifting lines the group up as 24 bits, and each '='
      // drops one byte from the end of the group.
      group <<= 6 * padding;
      bytes.push_back(static_cast<uint8_t>(group >> 16));
      if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
      if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
      // With count negative, a later '=' fails the count < 2 test and a later letter fails because
      // padding stays set, while the final check still passes.
      count = padding > 0 ? -100 : 0;  // nothing may follow the padding
      group = 0;
    }
  }
  if (count > 0) return {};  // an unfinished group
  return bytes;
}

#endif

}  // namespace lumo
