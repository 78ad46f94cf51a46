// The clipboard text comes from any program. Reading it must not misbehave on any bytes; a text
// that reads as fields answers its own type with its data's bytes or with no value; and a value written by the program reads back as it
// was, with its type and tag.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/base64/base64.h"
#include "dispatch/clipboard_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto fields = lumo::ReadClipboardDataFields(text)) {
    // A value, when there is one, is the data member's bytes.
    const auto typed = lumo::TypedClipboardValue(text, fields->type_name);
    if (typed && *typed != lumo::DecodeBase64Text(fields->data)) __builtin_trap();
  }

  const std::vector<uint8_t> value(data, data + size);
  const std::string written = lumo::ClipboardDataText("ListEx", value, "ok:C:\\v.lst");
  const auto back = lumo::ReadClipboardDataFields(written);
  if (!back || back->type_name != "ListEx" || back->tag != "ok:C:\\v.lst") __builtin_trap();
  if (lumo::TypedClipboardValue(written, "ListEx") != value) __builtin_trap();
  return 0;
}
