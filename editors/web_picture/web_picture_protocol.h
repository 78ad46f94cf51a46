// The exchange between the web picture editor and its page: the script that hands the page a
// picture, the page's commands, the data addresses that carry PNG pictures back, the capture size
// the page asks for, and the addresses of the pages.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::editors {

inline constexpr std::string_view kPngDataPrefix = "data:image/png;base64,";
inline constexpr char kImagePageFunction[] = "oneditimagercok";

enum class ImagePageCommand { kOther, kLoaded, kTransparent, kDone, kCancel, kDoneCapture };
// The command text matched exactly; anything else is kOther.
ImagePageCommand ParseImagePageCommand(std::string_view command);

// "editimage('data:image/png;base64,<Base64 of picture>')".
std::string EditImageScript(std::span<const uint8_t> picture);

// The picture of a PNG data address: the exact prefix, then Base64 text only (no blanks, padding
// only at the end) that decodes to at least one byte. Anything else gives nothing.
std::optional<std::vector<uint8_t>> PictureFromDataAddress(std::string_view address);

struct CaptureSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const CaptureSize&) const = default;
};
// The size the page asks the browser control to take: two decimal numbers (blanks around them
// allowed, a fraction cut off), each clamped to 1 ... the screen's side. A text that is no number
// gives nothing.
std::optional<CaptureSize> CaptureSizeFromPage(std::string_view width, std::string_view height, int32_t screen_width,
                                               int32_t screen_height);

// The pages: the picture page and the picture-text page on the service base, and the icon site's
// search page on its own host.
std::string ImageEditPageAddress(std::string_view service_base);
std::string ImageTextPageAddress(std::string_view service_base);
std::string IconSiteSearchAddress(std::string_view icon_site);
// Whether an address is the picture page or the picture-text page of the service base: only there
// does the editor act on the page's commands.
bool IsServicePictureAddress(std::string_view address, std::string_view service_base);
// Whether an address lies on the site of `site_address`: the same scheme, host and port (letter
// case aside), then the end or a path, query or fragment.
bool IsAddressOnSite(std::string_view address, std::string_view site_address);

// The built-in root of the outside icon site; the settings file may name another.
inline constexpr std::string_view kDefaultIconSiteAddress = "https://icons.lumo.example";
// The settings file's key (beside "服务地址") that names the icon site.
inline constexpr char kIconSiteSettingKey[] = "图标库地址";
std::string IconSiteFromSetting(std::string_view setting);

}  // namespace lumo::editors
