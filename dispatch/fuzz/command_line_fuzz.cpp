// The command line and the settings file are outside input. The command line's arguments (the
// input split at zero bytes) choose a mode and read its numbers; the settings text gives values
// and web roots. Nothing reads past its text; a web root from a setting is http(s) or the default.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dispatch/edit_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments;
  for (size_t start = 0; start <= text.size() && arguments.size() < 8;) {
    const size_t end = std::min(text.find('\0', start), text.size());
    arguments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  static_cast<void>(ChooseCommandLineMode(arguments));
  for (const std::string& argument : arguments) static_cast<void>(ReadDecimalNumber(argument));

  const std::string value = IniValue(text, "编辑器配置", "服务地址");
  if (value.size() > text.size()) std::abort();
  const std::string base = ServiceBaseFromSetting(value);
  if (base != kDefaultServiceBaseAddress && !base.starts_with("http://") && !base.starts_with("https://")) std::abort();
  const std::string web = WebBaseFromSetting(text, "https://fallback.example");
  if (web != "https://fallback.example" && !web.starts_with("http://") && !web.starts_with("https://")) std::abort();
  static_cast<void>(ServicePageAddress(base, static_cast<int32_t>(size)));
  return 0;
}
