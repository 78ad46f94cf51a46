// Base64 texts come from clipboard values, element lists and page messages. Decoding any text
// stays inside it; bytes encode to a text that decodes back to them; and a decoded text encodes
// to a text that decodes to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/base64/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<uint8_t> decoded = lumo::DecodeBase64Text(text);
  if (decoded.size() > size) std::abort();
  if (lumo::DecodeBase64Text(lumo::Base64Text(decoded)) != decoded) std::abort();
  const std::vector<uint8_t> bytes(data, data + size);
  if (lumo::DecodeBase64Text(lumo::Base64Text(bytes)) != bytes) std::abort();
  return 0;
}
