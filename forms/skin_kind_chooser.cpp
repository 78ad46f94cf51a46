/*
 * Fixed layout of the skin kind chooser. A title bar runs across the top, an icon list of kinds
 * fills the space beneath it, and confirm and cancel buttons sit along the bottom right. Each
 * control takes its number from kSkinKindChooserIds, and kSkinKindChooserLayout gathers the
 * controls under the window's own number and size. The list and the buttons report through
 * handlers that are named by string.
 */
#include "forms/skin_kind_chooser.h"

#include <array>

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;

// Window 552 x 583: the list fills it under the title bar, the buttons sit at the bottom right.
constexpr int32_t kWidth = 552;
constexpr int32_t kHeight = 583;
// 583 - 40 = 543, so the 30-high buttons end at 573 with 10 pixels below them.
constexpr int32_t kButtonTop = kHeight - 40;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{
    {framework::TextProperty(props::WindowEx::kTitle, "选择新建皮肤类型")}};
// Items wide enough for the longest caption ("2500.超级列表框EX" and the like, 17 bytes of 6 pixels),
// four to a row.
constexpr int32_t kKindItemWidth = 124;
// The list is 552 - 16 = 536 wide, and 536 / 124 leaves room for four whole items.
constexpr std::array<LayoutProperty, 1> kKindListProperties{
    {framework::IntProperty(props::IcoListboxEx::kItemWidth, kKindItemWidth)}};
constexpr std::array<LayoutEvent, 1> kKindListEvents{{{21, "OnKindListKey"}}};
constexpr std::array<LayoutEvent, 1> kConfirmEvents{{{0, "OnKindConfirmed"}}};
constexpr std::array<LayoutEvent, 1> kCancelEvents{{{0, "OnKindCancelled"}}};

// The list ends at 42 + 493 = 535, 8 above the buttons. The confirm button spans 336 to 432 and
// cancel spans 440 to 536, so they stand 8 apart.
constexpr std::array<ControlLayout, 4> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = kSkinKindChooserIds.title_bar, .x = 0, .y = 0, .width = kWidth,
     .height = 34, .properties = kTitleBarProperties},
    {.kind = "IcoListboxEx", .name = "图标列表框EX1", .id = kSkinKindChooserIds.kind_list, .x = 8, .y = 42,
     .width = kWidth - 16, .height = kButtonTop - 50, .properties = kKindListProperties, .events = kKindListEvents},
    {.kind = "ButtonEx", .name = "确认按钮1", .id = kSkinKindChooserIds.confirm_button, .x = kWidth - 216,
     .y = kButtonTop, .width = 96, .height = 30, .text = "确定", .events = kConfirmEvents},
    {.kind = "ButtonEx", .name = "取消按钮2", .id = kSkinKindChooserIds.cancel_button, .x = kWidth - 112,
     .y = kButtonTop, .width = 96, .height = 30, .text = "取消", .events = kCancelEvents},
}};

}  // namespace

const framework::WindowLayout kSkinKindChooserLayout{
    .id = kSkinKindChooserIds.window,
    .name = "SkinKindChooser",
    .title = "选择新建皮肤类型",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kControls,
};

}  // namespace lumo::forms
