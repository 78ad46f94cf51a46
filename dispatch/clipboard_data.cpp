#include "dispatch/clipboard_data.h"

#include "common/json/json_document.h"
#include "common/base64/base64.h"

namespace lumo {

std::string ClipboardDataText(std::string_view type_name, std::span<const uint8_t> bytes, std::string_view tag) {
  JsonDocument document;
  document.Load();
  document.SetText("LumoDataType", type_name);
  document.SetText("LumoDataTag", tag);
  document.SetText("LumoData", Base64Text(bytes));
  return document.ToJsonText({}, /*pretty=*/false, /*escape=*/true);
}

std::optional<ClipboardDataFields> ReadClipboardDataFields(std::string_view text) {
  if (text.empty()) return std::nullopt;
  JsonDocument document;
  if (!document.Load(text)) return std::nullopt;
  if (document.GetType() != JsonType::Object) return std::nullopt;
  return ClipboardDataFields{document.GetText("LumoDataType"), document.GetText("LumoDataTag"),
                             document.GetText("LumoData")};
}

std::vector<uint8_t> TypedClipboardBytes(std::string_view text, std::string_view type_name) {
  auto fields = ReadClipboardDataFields(text);
  if (!fields || fields->type_name != type_name) return {};
  return DecodeBase64Text(fields->data);
}

}  // namespace lumo
