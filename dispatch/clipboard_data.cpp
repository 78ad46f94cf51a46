#include "dispatch/clipboard_data.h"

#include "common/json/json_document.h"
#include "common/base64/base64.h"

namespace lumo {
namespace {

// The members of the clipboard text, in the order they are written.
constexpr char kTypeMember[] = "LumoDataType";
constexpr char kTagMember[] = "LumoDataTag";
constexpr char kDataMember[] = "LumoData";

}  // namespace

std::string ClipboardDataText(std::string_view type_name, std::span<const uint8_t> bytes, std::string_view tag) {
  JsonDocument document;
  document.Load();
  document.SetText(kTypeMember, type_name);
  document.SetText(kTagMember, tag);
  document.SetText(kDataMember, Base64Text(bytes));
  return document.ToJsonText({}, /*pretty=*/false, /*escape=*/true);
}

std::optional<ClipboardDataFields> ReadClipboardDataFields(std::string_view text) {
  if (text.empty()) return std::nullopt;
  JsonDocument document;
  if (!document.Load(text)) return std::nullopt;
  if (document.GetType() != JsonType::Object) return std::nullopt;
  return ClipboardDataFields{document.GetText(kTypeMember), document.GetText(kTagMember),
                             document.GetText(kDataMember)};
}

std::vector<uint8_t> TypedClipboardBytes(std::string_view text, std::string_view type_name) {
  return TypedClipboardValue(text, type_name).value_or(std::vector<uint8_t>{});
}

std::optional<std::vector<uint8_t>> TypedClipboardValue(std::string_view text, std::string_view type_name) {
  auto fields = ReadClipboardDataFields(text);
  if (!fields || fields->type_name != type_name) return std::nullopt;
  return DecodeBase64Text(fields->data);
}

}  // namespace lumo
