// What the web picture editor's page sends is outside input: its commands, the PNG data addresses
// it hands back, the capture size it asks for, and the addresses it navigates to. The first byte
// splits the input into two texts. A data address gives a picture only in the documented form,
// and a picture always travels back and forth unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/base64/base64.h"
#include "editors/web_picture/web_picture_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::editors;
  if (size < 1) return 0;
  const std::string_view all(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t split = std::min<size_t>(data[0], all.size());
  const std::string_view first = all.substr(0, split), second = all.substr(split);

  static_cast<void>(ParseImagePageCommand(all));
  const std::string address = std::string(kPngDataPrefix) + std::string(all);
  if (auto picture = PictureFromDataAddress(address)) {
    if (picture->empty() || picture->size() > all.size()) std::abort();
  }
  if (auto picture = PictureFromDataAddress(all)) {
    if (!all.starts_with(kPngDataPrefix)) std::abort();
    if (*PictureFromDataAddress(std::string(kPngDataPrefix) + lumo::Base64Text(*picture)) != *picture) std::abort();
  }
  if (auto capture = CaptureSizeFromPage(first, second, 1920, 1080)) {
    if (capture->width < 1 || capture->width > 1920 || capture->height < 1 || capture->height > 1080) std::abort();
  }
  static_cast<void>(IsServicePictureAddress(first, second));
  static_cast<void>(IconSiteSearchAddress(IconSiteFromSetting(all)));
  return 0;
}
