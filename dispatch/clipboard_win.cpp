/*
 * Connects typed clipboard data to the Windows clipboard: copying places the JSON text through the
 * framework, and reading takes that text back and keeps it only when its type matches.
 */
#include "dispatch/clipboard_data.h"
#include "platform/framework/services.h"

namespace lumo {

bool CopyDataToClipboard(std::string_view type_name, std::span<const uint8_t> bytes, std::string_view tag, int32_t) {
  // SetClipboardText retries a clipboard that another program holds open, then reports failure.
  return framework::SetClipboardText(ClipboardDataText(type_name, bytes, tag));
}

std::vector<uint8_t> ReadTypedClipboard(std::string_view type_name) {
  return ReadTypedClipboardValue(type_name).value_or(std::vector<uint8_t>{});
}

std::optional<std::vector<uint8_t>> ReadTypedClipboardValue(std::string_view type_name) {
  auto text = framework::GetClipboardText();
  // A clipboard without text yields nothing, just as an empty text would.
  if (!text || text->empty()) return std::nullopt;
  return TypedClipboardValue(*text, type_name);
}

}  // namespace lumo
