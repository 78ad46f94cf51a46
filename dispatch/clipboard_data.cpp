#include "dispatch/clipboard_data.h"

#include "common/json/json_document.h"
#include "common/base64/base64.h"

namespace lumo {
namespace {

// The members of the clipboard text, in the order they are written.
constexpr char kTypeMember[] = "LumoDataType";
constexpr char kTagMember[] = "LumoDataTag";
constexpr char kDataMember[] = "LumoData";

// Only white space, which Base64 skips: the text of empty bytes.
bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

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
  if (text.empty()) return std::nullopt;
  JsonDocument document;
  if (!document.Load(text) || document.GetType() != JsonType::Object) return std::nullopt;
  if (document.GetText(kTypeMember) != type_name) return std::nullopt;
  // A value of the type needs its data member; data that does not decode is nothing to paste,
  // while the empty text is the type's empty value.
  if (document.GetType(kDataMember) != JsonType::String) return std::nullopt;
  const std::string data = document.GetText(kDataMember);
  std::vector<uint8_t> bytes = DecodeBase64Text(data);
  if (bytes.empty() && !IsBlankText(data)) return std::nullopt;
  return bytes;
}

}  // namespace lumo
