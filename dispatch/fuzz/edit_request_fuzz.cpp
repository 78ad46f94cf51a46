// Command files and clipboard texts are outside input: neither reader may misbehave on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dispatch/clipboard_data.h"
#include "dispatch/edit_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  const lumo::ReadResult<lumo::EditRequest> read = lumo::ParseEditRequest(bytes);
  // A whole request packs back to its 36 bytes; a short file fails and gives the all-zero request.
  if (read.ok() != (size >= lumo::kEditRequestSize)) __builtin_trap();
  if (read.ok() && lumo::PackEditRequest(read.value) != std::vector<uint8_t>(data, data + 36)) __builtin_trap();
  if (!read.ok() && lumo::PackEditRequest(read.value) != std::vector<uint8_t>(36, 0)) __builtin_trap();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)lumo::TypedClipboardBytes(text, "FontEx");
  return 0;
}
