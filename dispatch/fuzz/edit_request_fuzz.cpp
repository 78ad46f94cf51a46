// Command files and clipboard texts are outside input: neither reader may misbehave on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dispatch/clipboard_data.h"
#include "dispatch/edit_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  lumo::EditRequest request = lumo::ParseEditRequest(bytes);
  if (size >= lumo::kEditRequestSize && lumo::PackEditRequest(request) != std::vector<uint8_t>(data, data + 36)) {
    __builtin_trap();
  }
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)lumo::TypedClipboardBytes(text, "FontEx");
  return 0;
}
