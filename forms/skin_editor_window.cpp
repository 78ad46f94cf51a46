#include "forms/skin_editor_window.h"

#include <array>

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;

// Window 1541 x 690: library 432 wide (its toolbar needs 415), the icon list's group, the value
// list, and the command toolbar under the icons. Nothing overlaps but the test box, which lies
// under the icon list where it is never seen.
constexpr int32_t kWidth = 1541;
constexpr int32_t kHeight = 690;
constexpr int32_t kTop = 42;
constexpr int32_t kMiddleX = 448;
constexpr int32_t kGroupHeight = 590;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "皮肤编辑器")}};
constexpr std::array<LayoutProperty, 1> kNestedTitleBarProperties{
    {framework::TextProperty(props::WindowEx::kTitle, "嵌套皮肤编辑器")}};
constexpr std::array<LayoutProperty, 1> kLibraryGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "皮肤库")}};
constexpr std::array<LayoutProperty, 1> kMiddleGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "皮肤元素")}};
// The test box draws the drawn elements' thumbnails: a title would show in each of them.
constexpr std::array<LayoutProperty, 1> kTestBoxProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};
constexpr std::array<LayoutProperty, 1> kIconListProperties{
    {framework::IntProperty(props::IcoListboxEx::kItemSpacing, kSkinIconSpacing)}};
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
       .y = 58, .width = 424, .height = 526, .events = kTreeEvents},
      {.kind = "MinutesboxEx", .name = "中间布局分组框EX", .id = ids.middle_group, .x = kMiddleX, .y = kTop,
       .width = kSkinIconListWidth + 16, .height = kGroupHeight, .properties = kMiddleGroupProperties},
      {.kind = "IcoListboxEx", .name = "图标列表框EX1", .id = ids.icon_list, .parent = ids.middle_group, .x = 8,
       .y = 22, .width = kSkinIconListWidth, .height = kSkinIconListHeight, .properties = kIconListProperties,
       .events = kIconEvents},
      // After the icon list: a child window made later lies below the ones made before it, so the
      // list covers the box and a click there reaches the list.
      {.kind = "MinutesboxEx", .name = "测试分组框EX1", .id = ids.test_box, .parent = ids.middle_group, .x = 227,
       .y = 200, .width = 256, .height = 184, .properties = kTestBoxProperties},
      {.kind = "SuperListboxEx", .name = "超级列表框EX1", .id = ids.value_list, .x = kMiddleX + kSkinIconListWidth + 24,
       .y = kTop, .width = kSkinValueListWidth, .height = kGroupHeight},
      {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = ids.command_bar, .x = kMiddleX, .y = kTop + kGroupHeight + 8,
       .width = kSkinIconListWidth + 16, .height = 40, .events = kCommandEvents},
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
};

const framework::WindowLayout kNestedSkinEditorLayout{
    .id = kNestedSkinEditorIds.window,
    .name = "NestedSkinEditorWindow",
    .title = "嵌套皮肤编辑器",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kNestedControls,
};

const std::span<const ToolbarButtonLayout> kSkinEditorButtons = kButtons;
const std::span<const ToolbarButtonLayout> kNestedSkinEditorButtons = kNestedButtons;

}  // namespace lumo::forms
