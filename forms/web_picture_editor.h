// The web picture editor "在线图标库": the title bar, the page toolbar at the top right and the
// browser control below them.
#pragma once

#include <array>
#include <cstdint>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct WebPictureEditorIds {
  static constexpr int32_t kWindow = 1375802410;
  static constexpr int32_t kTitleBar = 1101;  // "窗口EX1"
  static constexpr int32_t kToolbar = 1102;   // "项目管理工具条EX1"
  static constexpr int32_t kBrowser = 1103;   // "浏览框EX1"
};
extern const lumo::framework::WindowLayout kWebPictureEditorLayout;

// The toolbar's buttons by index: the icon site, the picture page, the picture-text page.
inline constexpr std::array<const char*, 3> kWebPictureToolbarButtons{"阿里图标库", "Lumo资源生成器", "图片文本"};
inline constexpr int32_t kWebPictureIconSiteButton = 0;
inline constexpr int32_t kWebPictureEditPageButton = 1;
inline constexpr int32_t kWebPictureTextPageButton = 2;
// Where the browser control sits; a capture resizes it and then puts it back here.
inline constexpr int32_t kWebPictureBrowserX = 2, kWebPictureBrowserY = 48;
inline constexpr int32_t kWebPictureBrowserWidth = 1020, kWebPictureBrowserHeight = 550;

}  // namespace lumo::forms
