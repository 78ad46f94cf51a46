#include "forms/skin_editor_window.h"

#include <algorithm>
#include <array>

#include "engine/abi/control_properties.h"
#include "forms/following_layout.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;

// Window 1541 x 690: library 432 wide (its toolbar needs 415), the icon list's group, the value
// list, and the command toolbar under the icons and the values. Nothing overlaps but the test box,
// which lies under the icon list where it is never seen.
constexpr int32_t kWidth = 1541;
constexpr int32_t kHeight = 690;
constexpr int32_t kTop = 42;
constexpr int32_t kMiddleX = 448;
constexpr int32_t kGroupHeight = 590;
constexpr int32_t kValueListX = kMiddleX + kSkinIconListWidth + 24;
constexpr int32_t kCommandBarWidth = kValueListX + kSkinValueListWidth - kMiddleX;
// Where room is short (a small host window) the window is laid out smaller, down to this: the
// library keeps its width, the icons and the command bar give up width (the bar still holds its
// buttons), and the lists give up height while the command bar stays under them.
constexpr int32_t kMinWidth = 1200;
constexpr int32_t kMinHeight = 500;

// How the controls follow the window's size (forms/following_layout.h).
constexpr ShortLayoutRecord kTitleBarFollows = FollowingLayout(kLayoutWidthParent, 0, 0, 0, 34);
constexpr ShortLayoutRecord kLibraryFollows = FollowingLayout(kLayoutHeightParent, 8, kTop, 432, kGroupHeight - kHeight);
constexpr ShortLayoutRecord kTreeFollows = FollowingLayout(kLayoutHeightParent, 4, 58, 424, 526 - kGroupHeight);
constexpr ShortLayoutRecord kMiddleFollows = FollowingLayout(
    kLayoutWidthParent | kLayoutHeightParent, kMiddleX, kTop, kSkinIconListWidth + 16 - kWidth, kGroupHeight - kHeight);
constexpr ShortLayoutRecord kIconsFollow =
    FollowingLayout(kLayoutWidthParent | kLayoutHeightParent, 8, 22, -16, kSkinIconListHeight - kGroupHeight);
constexpr ShortLayoutRecord kValuesFollow = FollowingLayout(
    kLayoutLeftRight | kLayoutHeightParent, kValueListX + kSkinValueListWidth - kWidth, kTop, kSkinValueListWidth,
    kGroupHeight - kHeight);
constexpr ShortLayoutRecord kCommandBarFollows =
    FollowingLayout(kLayoutWidthParent | kLayoutTopBottom, kMiddleX, kTop + kGroupHeight + 8 + 40 - kHeight,
                    kCommandBarWidth - kWidth, 40);

constexpr std::array<LayoutProperty, 2> kTitleBarProperties{
    {framework::TextProperty(props::WindowEx::kTitle, "皮肤编辑器"),
     FollowingLayoutProperty(props::WindowEx::kLayout, kTitleBarFollows)}};
constexpr std::array<LayoutProperty, 2> kNestedTitleBarProperties{
    {framework::TextProperty(props::WindowEx::kTitle, "嵌套皮肤编辑器"),
     FollowingLayoutProperty(props::WindowEx::kLayout, kTitleBarFollows)}};
constexpr std::array<LayoutProperty, 2> kLibraryGroupProperties{
    {framework::TextProperty(props::MinutesboxEx::kTitle, "皮肤库"),
     FollowingLayoutProperty(props::MinutesboxEx::kLayout, kLibraryFollows)}};
constexpr std::array<LayoutProperty, 1> kTreeProperties{{FollowingLayoutProperty(props::TreeListEx::kLayout, kTreeFollows)}};
constexpr std::array<LayoutProperty, 2> kMiddleGroupProperties{
    {framework::TextProperty(props::MinutesboxEx::kTitle, "皮肤元素"),
     FollowingLayoutProperty(props::MinutesboxEx::kLayout, kMiddleFollows)}};
// The test box draws the drawn elements' thumbnails: a title would show in each of them.
constexpr std::array<LayoutProperty, 1> kTestBoxProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};
constexpr std::array<LayoutProperty, 2> kIconListProperties{
    {framework::IntProperty(props::IcoListboxEx::kItemSpacing, kSkinIconSpacing),
     FollowingLayoutProperty(props::IcoListboxEx::kLayout, kIconsFollow)}};
constexpr std::array<LayoutProperty, 1> kValueListProperties{
    {FollowingLayoutProperty(props::SuperListboxEx::kLayout, kValuesFollow)}};
constexpr std::array<LayoutProperty, 1> kCommandBarProperties{
    {FollowingLayoutProperty(props::ToolbarEx::kLayout, kCommandBarFollows)}};
constexpr std::array<LayoutEvent, 4> kIconEvents{
    {{3, "OnElementMenuRequest"}, {5, "OnElementPressed"}, {6, "OnElementDoubleClick"}, {21, "OnElementMessage"}}};
constexpr std::array<LayoutEvent, 2> kTreeEvents{{{0, "OnLibraryItemChosen"}, {10, "OnLibraryFolderFold"}}};
constexpr std::array<LayoutEvent, 1> kLibraryBarEvents{{{0, "OnLibraryButton"}}};
constexpr std::array<LayoutEvent, 1> kCommandEvents{{{0, "OnCommandButton"}}};

constexpr std::array<ControlLayout, 9> Controls(const SkinEditorIds& ids, std::span<const LayoutProperty> title) {
  return {{
      {.kind = "WindowEx", .name = "窗口EX1", .id = ids.title_bar, .x = 0, .y = 0, .width = kWidth, .height = 34,
       .properties = title},
      {.kind = "MinutesboxEx", .name = "左边布局分组框EX1", .id = ids.library_group, .x = 8, .y = kTop, .width = 432,
       .height = kGroupHeight, .properties = kLibraryGroupProperties},
      {.kind = "ToolbarEx", .name = "项目管理工具条EX1", .id = ids.library_bar, .parent = ids.library_group, .x = 8,
       .y = 22, .width = 415, .height = 31, .events = kLibraryBarEvents},
      {.kind = "TreeListEx", .name = "树形列表框EX1", .id = ids.library_tree, .parent = ids.library_group, .x = 4,
       .y = 58, .width = 424, .height = 526, .properties = kTreeProperties, .events = kTreeEvents},
      {.kind = "MinutesboxEx", .name = "中间布局分组框EX", .id = ids.middle_group, .x = kMiddleX, .y = kTop,
       .width = kSkinIconListWidth + 16, .height = kGroupHeight, .properties = kMiddleGroupProperties},
      {.kind = "IcoListboxEx", .name = "图标列表框EX1", .id = ids.icon_list, .parent = ids.middle_group, .x = 8,
       .y = 22, .width = kSkinIconListWidth, .height = kSkinIconListHeight, .properties = kIconListProperties,
       .events = kIconEvents},
      // After the icon list: a child window made later lies below the ones made before it, so the
      // list covers the box and a click there reaches the list.
      {.kind = "MinutesboxEx", .name = "测试分组框EX1", .id = ids.test_box, .parent = ids.middle_group, .x = 227,
       .y = 200, .width = 256, .height = 184, .properties = kTestBoxProperties},
      {.kind = "SuperListboxEx", .name = "超级列表框EX1", .id = ids.value_list, .x = kValueListX, .y = kTop,
       .width = kSkinValueListWidth, .height = kGroupHeight, .properties = kValueListProperties},
      {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = ids.command_bar, .x = kMiddleX, .y = kTop + kGroupHeight + 8,
       .width = kCommandBarWidth, .height = 40, .properties = kCommandBarProperties, .events = kCommandEvents},
  }};
}

constexpr auto kControls = Controls(kSkinEditorIds, kTitleBarProperties);
constexpr auto kNestedControls = Controls(kNestedSkinEditorIds, kNestedTitleBarProperties);

constexpr std::array<ToolbarButtonLayout, 10> kButtons{{
    {"保存到文件"}, {"从文件选择"}, {"复制"}, {"粘贴"}, {"关闭预览"}, {"新建皮肤"}, {"修改皮肤配置"},
    {"占位", kToolbarButtonHidden}, {"确定", 100}, {"取消", 100},
}};
constexpr std::array<ToolbarButtonLayout, 9> kNestedButtons{{
    {"保存到文件"}, {"从文件选择"}, {"复制"}, {"粘贴"}, {"新建皮肤"}, {"修改皮肤配置"},
    {"占位", kToolbarButtonHidden}, {"确定", 100}, {"取消", 100},
}};

}  // namespace

const framework::WindowLayout kSkinEditorLayout{
    .id = kSkinEditorIds.window,
    .name = "SkinEditorWindow",
    .title = "皮肤编辑器",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kControls,
    .min_width = kMinWidth,
    .min_height = kMinHeight,
};

const framework::WindowLayout kNestedSkinEditorLayout{
    .id = kNestedSkinEditorIds.window,
    .name = "NestedSkinEditorWindow",
    .title = "嵌套皮肤编辑器",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kNestedControls,
    .min_width = kMinWidth,
    .min_height = kMinHeight,
};

const std::span<const ToolbarButtonLayout> kSkinEditorButtons = kButtons;
const std::span<const ToolbarButtonLayout> kNestedSkinEditorButtons = kNestedButtons;

SkinEditorFit FitSkinEditorLayout(const framework::WindowLayout& layout, int32_t area_width, int32_t area_height) {
  const int32_t across = std::clamp(kWidth - area_width, 0, kWidth - kMinWidth);
  const int32_t down = std::clamp(kHeight - area_height, 0, kHeight - kMinHeight);
  SkinEditorFit fit{kWidth - across, kHeight - down, {layout.controls.begin(), layout.controls.end()}};
  const bool nested = layout.id == kNestedSkinEditorIds.window;
  const SkinEditorIds& ids = nested ? kNestedSkinEditorIds : kSkinEditorIds;
  // As the controls' following layouts place them when the window is made smaller.
  for (ControlLayout& c : fit.controls) {
    if (c.id == ids.title_bar) {
      c.width -= across;
    } else if (c.id == ids.middle_group || c.id == ids.icon_list) {
      c.width -= across;
      c.height -= down;
    } else if (c.id == ids.library_group || c.id == ids.library_tree) {
      c.height -= down;
    } else if (c.id == ids.value_list) {
      c.x -= across;
      c.height -= down;
    } else if (c.id == ids.command_bar) {
      c.y -= down;
      c.width -= across;
    } else if (c.id == ids.test_box) {
      // Hidden under the icon list; kept inside its group.
      c.x -= std::min(across, c.x - 8);
    }
  }
  return fit;
}

}  // namespace lumo::forms
