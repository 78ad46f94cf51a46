// The settings file "LumoAttrEdit.ini" is outside input (and the program writes it back). Reading
// its preview switch stays inside the text; setting a value keeps every other line and reads back
// as the value set.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dispatch/edit_request.h"
#include "skineditor/preview_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::skineditor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static_cast<void>(PreviewOffIn(text));
  for (const char* value : {kPreviewOff, kPreviewOn}) {
    const std::string written = WithIniValue(text, kSettingsSection, kPreviewKey, value);
    if (lumo::IniValue(written, kSettingsSection, kPreviewKey) != value) std::abort();
    if (PreviewOffIn(written) != (std::string_view(value) == kPreviewOff)) std::abort();
  }
  return 0;
}
