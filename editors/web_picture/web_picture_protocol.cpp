/*
 * Builds and checks the texts exchanged with the picture pages: the editimage script, strict
 * decoding of PNG data addresses, capture sizes parsed from page text, and the page and site
 * addresses. The functions are pure and keep no state. The editor calls them for each page
 * command, download and page change, and these checks decide which page input it acts on.
 */
#include "editors/web_picture/web_picture_protocol.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/base64/base64.h"
#include "dispatch/edit_request.h"

namespace lumo::editors {
namespace {

// Appended as-is to the service base; IsServicePictureAddress compares against the same joined
// text.
constexpr std::string_view kEditPagePath = "/imagerc?action=editimage";
constexpr std::string_view kTextPagePath = "/imagerc?action=editimagetext";
// q is 图标 in UTF-8 percent-encoding.
constexpr std::string_view kIconSearchPath = "/search/index?searchType=icon&q=%E5%9B%BE%E6%A0%87";

// Standard alphabet only, so the URL-safe letters '-' and '_' are refused.
bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Base64 text exactly: groups of four letters, the last one with at most two "=" at its end.
bool IsStrictBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return false;
  size_t letters = text.size();
  while (letters > 0 && text[letters - 1] == '=' && text.size() - letters < 2) --letters;
  // At most two trailing '=' are set aside. In "iVBO====" two '=' remain among the checked letters
  // and fail, as does any '=' earlier in the text.
  return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(letters), IsBase64Letter);
}

std::optional<int32_t> PageSide(std::string_view text, int32_t screen_side) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes no leading '+', so it is stripped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  // The fixed format takes no exponent, so "1e9" stops after "1" and fails the end check.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // Empty text, trailing text such as "px", infinity and NaN are all refused.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  // A screen side below 1 still allows 1, so the clamp range stays valid.
  const double most = std::max<int32_t>(screen_side, 1);
  // The fraction is cut toward zero before clamping. "-5" becomes 1, and "99999" becomes 1920 on a
  // 1920-wide screen.
  return static_cast<int32_t>(std::clamp(std::trunc(value), 1.0, most));
}

// "scheme://host[:port]" of an address; empty when it has no "://".
std::string_view Origin(std::string_view address) {
  const size_t scheme_end = address.find("://");
  if (scheme_end == std::string_view::npos) return {};
  return address.substr(0, address.find_first_of("/?#", scheme_end + 3));
}

bool SameLetters(std::string_view a, std::string_view b) {
  // Lowers ASCII letters only; other bytes must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

ImagePageCommand ParseImagePageCommand(std::string_view command) {
  if (command == "加载完毕") return ImagePageCommand::kLoaded;
  if (command == "设置背景透明") return ImagePageCommand::kTransparent;
  if (command == "编辑完毕") return ImagePageCommand::kDone;
  if (command == "编辑取消") return ImagePageCommand::kCancel;
  if (command == "编辑完毕截屏") return ImagePageCommand::kDoneCapture;
  return ImagePageCommand::kOther;
}

std::string EditImageScript(std::span<const uint8_t> picture) {
  // The Base64 text is the bulk of the script: it gets the head and tail in place, not copied.
  std::string script = Base64Text(picture);
  // Example: 0x89 'P' 'N' 'G' gives "iVBORw==", and the script becomes
  // "editimage('data:image/png;base64,iVBORw==')".
  script.insert(0, std::string("editimage('").append(kPngDataPrefix));
  script.append("')");
  return script;
}

std::optional<std::vector<uint8_t>> PictureFromDataAddress(std::string_view address) {
  if (!address.starts_with(kPngDataPrefix)) return std::nullopt;
  address.remove_prefix(kPngDataPrefix.size());
  // Checked before decoding, so blanks, line breaks or partial groups never reach
  // DecodeBase64Text.
  if (!IsStrictBase64(address)) return std::nullopt;
  std::vector<uint8_t> picture = DecodeBase64Text(address);
  // Text that decodes to no bytes is refused too.
  if (picture.empty()) return std::nullopt;
  return picture;
}

std::optional<CaptureSize> CaptureSizeFromPage(std::string_view width, std::string_view height, int32_t screen_width,
                                               int32_t screen_height) {
  auto w = PageSide(width, screen_width);
  auto h = PageSide(height, screen_height);
  // One bad side refuses the pair.
  if (!w || !h) return std::nullopt;
  return CaptureSize{*w, *h};
}

std::string ImageEditPageAddress(std::string_view service_base) {
  return std::string(service_base).append(kEditPagePath);
}

std::string ImageTextPageAddress(std::string_view service_base) {
  return std::string(service_base).append(kTextPagePath);
}

std::string IconSiteSearchAddress(std::string_view icon_site) {
  return std::string(icon_site).append(kIconSearchPath);
}

bool IsServicePictureAddress(std::string_view address, std::string_view service_base) {
  // Exact text comparison, with no case folding and no allowance for a trailing slash.
  return address == ImageEditPageAddress(service_base) || address == ImageTextPageAddress(service_base);
}

bool IsAddressOnSite(std::string_view address, std::string_view site_address) {
  const std::string_view site = Origin(site_address);
  // An empty site origin matches nothing, so two empty addresses give false.
  return !site.empty() && SameLetters(Origin(address), site);
}

std::string IconSiteFromSetting(std::string_view setting) {
  // kDefaultIconSiteAddress is passed along as the fallback for a setting that is not taken.
  return WebBaseFromSetting(setting, kDefaultIconSiteAddress);
}

}  // namespace lumo::editors
