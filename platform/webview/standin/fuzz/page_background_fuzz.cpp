// Any HTML, as UTF-16 units, gives a colour or nothing without reading outside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/webview/standin/page_background.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string html(size / 2, u'\0');
  for (size_t i = 0; i < html.size(); ++i) html[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  std::optional<uint32_t> colour = lumo::PageBackground(html);
  if (colour && *colour > 0xFFFFFF) __builtin_trap();
  return 0;
}
