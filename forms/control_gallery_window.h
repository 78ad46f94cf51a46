// The control gallery of the live skin preview: a tab control of six pages holding one sample
// control per skinned kind, the demo buttons of the dialog, menu and drop-list skins in three
// group boxes, the frame toggle on the title bar, all inside the window frame that fills the window.
#pragma once

#include <cstdint>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct ControlGalleryIds {
  static constexpr int32_t kWindow = 1375802360;
  static constexpr int32_t kFrame = 801;          // "窗口EX1"
  static constexpr int32_t kTabs = 802;           // "选择夹EX1"
  static constexpr int32_t kFrameToggle = 803;    // "纯色按钮3"
  static constexpr int32_t kDialogGroup = 811;    // "分组框EX1" (kind 700)
  static constexpr int32_t kMenuGroup = 812;      // "分组框EX3" (kind 800)
  static constexpr int32_t kDropListGroup = 813;  // "分组框EX4" (kind 900)
  static constexpr int32_t kMessageBoxButton = 821;  // "纯色按钮1"
  static constexpr int32_t kInputBoxButton = 822;    // "纯色按钮2"
  static constexpr int32_t kColourBoxButton = 823;   // "纯色按钮4"
  static constexpr int32_t kTimeBoxButton = 824;     // "纯色按钮5"
  static constexpr int32_t kMenuButton = 825;        // "纯色按钮9"
  static constexpr int32_t kDropListButton = 826;    // "纯色按钮6"
  static constexpr int32_t kFirstSample = 830;       // samples follow, one per kind
};

// A sample control: the skin kind it shows, its name and its page of "选择夹EX1".
struct GallerySample {
  int32_t kind_code;
  const char* name;
  int32_t page;
};
inline constexpr int kGallerySampleCount = 34;
extern const GallerySample kGallerySamples[kGallerySampleCount];

// The sample of a skin kind; null for a kind without one.
const GallerySample* FindGallerySample(int32_t kind_code);

inline constexpr char kGalleryDemoButtonText[] = "默认皮肤按钮";

// The tab control's page heads: six of 60 in a row, 2 from its edge and from each other (its
// built-in skin's margin). The row's width is the least the tab control needs to show them all.
inline constexpr int32_t kGalleryPageCount = 6;
inline constexpr int32_t kGalleryPageHeadWidth = 60;
inline constexpr int32_t kGalleryHeadMargin = 2;
inline constexpr int32_t kGalleryHeadsRowWidth =
    kGalleryHeadMargin + kGalleryPageCount * (kGalleryPageHeadWidth + kGalleryHeadMargin);

// The demo buttons of the dialog skin's group box ("分组框EX1"), in their order there, and where
// they lie in it: 110 x 32 each, 12 from its sides and bottom, 30 from its top (under its title),
// 6 apart across and 10 down.
inline constexpr int32_t kDialogDemoButtons[] = {ControlGalleryIds::kMessageBoxButton, ControlGalleryIds::kInputBoxButton,
                                                 ControlGalleryIds::kColourBoxButton, ControlGalleryIds::kTimeBoxButton};
struct DemoButtonGrid {
  int32_t button_width = 110;
  int32_t button_height = 32;
  int32_t side = 12;
  int32_t top = 30;
  int32_t gap_across = 6;
  int32_t gap_down = 10;
};
inline constexpr DemoButtonGrid kDemoButtonGrid{};
inline constexpr int32_t kDialogDemoColumns = 2;  // as laid out: two rows of two

extern const lumo::framework::WindowLayout kControlGalleryLayout;

}  // namespace lumo::forms
