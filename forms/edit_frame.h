// The edit frame (the web view of the service page, with the editor docked in front) and the
// hidden host-link window of host mode.
#pragma once

#include <cstdint>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct EditFrameIds {
  static constexpr int32_t kWindow = 1375802201;
  static constexpr int32_t kLoadingPicture = 369181101;  // "图片框1"
  // Place and outer size of the stand-alone frame.
  static constexpr int32_t kLeft = 50, kTop = 50, kWidth = 1401, kHeight = 765;
};
extern const lumo::framework::WindowLayout kEditFrameLayout;
// Stored with the frame; nothing reads it.
inline constexpr char kEditFrameSecondText[] = "Lu_mo++皮肤编辑器";

struct HostLinkIds {
  static constexpr int32_t kWindow = 1375802202;
};
extern const lumo::framework::WindowLayout kHostLinkLayout;

}  // namespace lumo::forms
