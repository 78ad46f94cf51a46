#pragma once
// ClipboardData: the clipboard text that carries an edited value between editors and between two
// copies of the program: {"LumoDataType":name,"LumoDataTag":tag,"LumoData":base64}, compact.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

std::string ClipboardDataText(std::string_view type_name, std::span<const uint8_t> bytes, std::string_view tag);

struct ClipboardDataFields {
  std::string type_name;
  std::string tag;
  std::string data;  // the Base64 text as it stands
};
// Nothing when the text is no JSON object.
[[nodiscard]] std::optional<ClipboardDataFields> ReadClipboardDataFields(std::string_view text);

// The bytes of the text when its type is exactly type_name; empty otherwise.
[[nodiscard]] std::vector<uint8_t> TypedClipboardBytes(std::string_view text, std::string_view type_name);
// The same, telling "no value of the type" (nothing) from a value of the type whose data is empty.
// A text without the data member, or whose data does not decode, holds no value.
[[nodiscard]] std::optional<std::vector<uint8_t>> TypedClipboardValue(std::string_view text,
                                                                     std::string_view type_name);

// The clipboard side (Windows): put the text, read it back by type. A clipboard that stays busy is
// retried briefly; false then tells the caller it was not placed.
[[nodiscard]] bool CopyDataToClipboard(std::string_view type_name, std::span<const uint8_t> bytes, std::string_view tag,
                         int32_t unused = 0);
[[nodiscard]] std::vector<uint8_t> ReadTypedClipboard(std::string_view type_name);
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadTypedClipboardValue(std::string_view type_name);

}  // namespace lumo
