/*
 * Lays out the material editor window as constant data: one control table placed from a few shared
 * measures, the button lists of the two kind bars, the command bar and the favourites bar, and the
 * handler names of the grid's bindings. kMaterialEditorLayout hands out the table as it stands,
 * and FitMaterialEditorLayout copies it and shrinks it for a smaller work area. A child's position
 * is taken inside its parent, as the preview box placed from the board's size shows. So a control
 * inside a moved group needs no change, but anything placed from the board's size must be placed
 * again when the board shrinks.
 */
#include "forms/material_editor_window.h"

#include <algorithm>
#include <array>

#include "engine/abi/control_properties.h"
#include "forms/library_toolbar_buttons.h"
#include "forms/param_panel_bindings.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = MaterialEditorIds;

// Window 1600 x 677: the favourites 412 wide (the six buttons of their toolbar need 400), the
// middle group around the 677 x 483 board and the two kind toolbars above it, the grid at the
// panel's design width (463) on the right, and the twelve commands along the bottom under the
// middle and right groups. The groups stand 4 apart. On a smaller screen the board gives up the
// room (FitMaterialEditorLayout).
constexpr int32_t kWidth = 1600;
// 42 + 583 + 8 + 36 = 669, which leaves 8 under the command bar.
constexpr int32_t kHeight = 677;
// Puts the groups 8 below the 34-high title bar.
constexpr int32_t kTop = 42;
constexpr int32_t kGap = 4;
constexpr int32_t kGroupHeight = 583;
constexpr int32_t kLeftWidth = 412;
// 4 + 412 + 4 = 420.
constexpr int32_t kMiddleX = kGap + kLeftWidth + kGap;
// 420 + 677 + 16 + 4 = 1117. The middle group is the board plus 8 on each side, and the right
// group is 479 wide, so it ends at 1596, 4 short of kWidth.
constexpr int32_t kRightX = kMiddleX + kMaterialBoardWidth + 16 + kGap;
// 553: the viewport and the scroll bar start at 22 inside the right group, so 22 + 553 = 575
// leaves 8 under them.
constexpr int32_t kViewportHeight = kGroupHeight - 30;
// The preview box in the middle of the board, large enough for a frame with a title bar.
constexpr int32_t kPreviewWidth = 400;
// The preview box is centred on the board with integer division: x = (677 - 400) / 2 = 138 and y =
// (483 - 300) / 2 = 91, so the odd pixel goes below.
constexpr int32_t kPreviewHeight = 300;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "素材编辑器")}};
constexpr std::array<LayoutProperty, 1> kLeftGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "素材收藏")}};
constexpr std::array<LayoutProperty, 1> kMiddleGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "素材")}};
constexpr std::array<LayoutProperty, 1> kRightGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "参数")}};
// Boxes that only hold or show something carry no title.
constexpr std::array<LayoutProperty, 1> kUntitledBoxProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "")}};
// Both kind bars use this one binding, so one handler takes the clicks of either bar.
constexpr std::array<LayoutEvent, 1> kKindEvents{{{0, "OnKindButton"}}};
// Only the board binds mouse clicks. The preview box on it binds no events.
constexpr std::array<LayoutEvent, 2> kBoardEvents{{{1, "OnBoardLeftClick"}, {2, "OnBoardRightClick"}}};
constexpr std::array<LayoutEvent, 1> kCommandEvents{{{0, "OnCommandButton"}}};
// The favourites tree binds two events, a choice and the folding of a folder, each to its own
// handler.
constexpr std::array<LayoutEvent, 2> kFavouritesTreeEvents{{{0, "OnFavouriteChosen"}, {10, "OnFavouriteFolderFold"}}};
constexpr std::array<LayoutEvent, 1> kFavouritesBarEvents{{{0, "OnFavouritesButton"}}};

// The content box binds no wheel event in this window: the grid scrolls by its scroll bar and
// the rows' own wheel events.
constexpr std::array<ControlLayout, 19> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = Ids::kTitleBar, .x = 0, .y = 0, .width = kWidth, .height = 34,
     .properties = kTitleBarProperties},
    {.kind = "MinutesboxEx", .name = "左边分组框EX1", .id = Ids::kLeftGroup, .x = kGap, .y = kTop, .width = kLeftWidth,
     .height = kGroupHeight, .properties = kLeftGroupProperties},
    {.kind = "ToolbarEx", .name = "项目管理工具条EX1", .id = Ids::kFavouritesBar, .parent = Ids::kLeftGroup, .x = 6,
     .y = 22, .width = kLeftWidth - 12, .height = 30, .events = kFavouritesBarEvents},
    {.kind = "TreeListEx", .name = "收藏树形列表框EX1", .id = Ids::kFavouritesTree, .parent = Ids::kLeftGroup, .x = 6,
     .y = 56, .width = kLeftWidth - 12, .height = kGroupHeight - 62, .events = kFavouritesTreeEvents},
    {.kind = "MinutesboxEx", .name = "中间分组框EX", .id = Ids::kMiddleGroup, .x = kMiddleX, .y = kTop,
     .width = kMaterialBoardWidth + 16, .height = kGroupHeight, .properties = kMiddleGroupProperties},
    {.kind = "ToolbarEx", .name = "素材编辑工具条EX1", .id = Ids::kFrameKindBar, .parent = Ids::kMiddleGroup, .x = 8,
     .y = 22, .width = kMaterialBoardWidth, .height = 30, .events = kKindEvents},
    {.kind = "ToolbarEx", .name = "素材编辑工具条EX2", .id = Ids::kShapeKindBar, .parent = Ids::kMiddleGroup, .x = 8,
     .y = 56, .width = kMaterialBoardWidth, .height = 30, .events = kKindEvents},
    {.kind = "DrawPanelEx", .name = "画板EX1", .id = Ids::kBoard, .parent = Ids::kMiddleGroup, .x = 8, .y = 92,
     .width = kMaterialBoardWidth, .height = kMaterialBoardHeight, .events = kBoardEvents},
    {.kind = "MinutesboxEx", .name = "预览分组框EX1", .id = Ids::kPreviewBox, .parent = Ids::kBoard,
     .x = (kMaterialBoardWidth - kPreviewWidth) / 2, .y = (kMaterialBoardHeight - kPreviewHeight) / 2,
     .width = kPreviewWidth, .height = kPreviewHeight, .visible = false, .properties = kUntitledBoxProperties},
    {.kind = "MinutesboxEx", .name = "右边分组框EX", .id = Ids::kRightGroup, .x = kRightX, .y = kTop, .width = 479,
     .height = kGroupHeight, .properties = kRightGroupProperties},
    {.kind = "MinutesboxEx", .name = "内容分组框EX4", .id = Ids::kViewport, .parent = Ids::kRightGroup, .x = 8, .y = 22,
     .width = 463, .height = kViewportHeight, .properties = kUntitledBoxProperties},
    {.kind = "MinutesboxEx", .name = "内容分组框EX2", .id = Ids::kContent, .parent = Ids::kViewport, .x = 0, .y = 0,
     .width = 556, .height = 556, .properties = kUntitledBoxProperties},
    {.kind = "LabelEx", .name = "参数编辑_模版标签", .id = Ids::kLabelTemplate, .parent = Ids::kContent, .x = 14, .y = 8,
     .width = 128, .height = 32, .visible = false, .events = kPanelLabelEvents},
    {.kind = "EditboxEx", .name = "参数编辑_模版编辑框EX", .id = Ids::kEditTemplate, .parent = Ids::kContent, .x = 14,
     .y = 64, .width = 344, .height = 32, .visible = false, .events = kPanelEditEvents},
    {.kind = "ComboboxEx", .name = "参数编辑_模版组合框EX", .id = Ids::kComboTemplate, .parent = Ids::kContent, .x = 14,
     .y = 120, .width = 344, .height = 32, .visible = false, .events = kPanelComboEvents},
    {.kind = "SlideButtonEx", .name = "参数编辑_模版滑动按钮", .id = Ids::kSlideTemplate, .parent = Ids::kContent,
     .x = 14, .y = 176, .width = 64, .height = 32, .visible = false, .events = kPanelSlideEvents},
    {.kind = "ButtonEx", .name = "参数编辑_模版按钮Ex", .id = Ids::kButtonTemplate, .parent = Ids::kContent, .x = 14,
     .y = 232, .width = 100, .height = 32, .text = "默认皮肤按钮", .visible = false, .events = kPanelButtonEvents},
    {.kind = "ScrollbarEx", .name = "滚动条EX1", .id = Ids::kScrollBar, .parent = Ids::kRightGroup, .x = 451, .y = 22,
     .width = 20, .height = kViewportHeight, .events = kPanelScrollEvents},
    {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = Ids::kCommandBar, .x = kMiddleX, .y = kTop + kGroupHeight + 8,
     .width = kWidth - kMiddleX - kGap, .height = 36, .events = kCommandEvents},
}};

// The kind buttons have no text. Their third field carries the kind, and the window titles them at
// run time. The frame kinds go on one bar and the shape kinds on the other.
constexpr std::array<ToolbarButtonLayout, 4> kFrameKindButtons{{{"", -2, 12}, {"", -2, 13}, {"", -2, 22}, {"", -2, 23}}};
constexpr std::array<ToolbarButtonLayout, 8> kShapeKindButtons{
    {{"", -2, 0}, {"", -2, 2}, {"", -2, 3}, {"", -2, 4}, {"", -2, 5}, {"", -2, 102}, {"", -2, 103}, {"", -2, 104}}};
// The twelve commands in bar order. The hidden placeholder stands before 确定 and 取消, the only two
// given 100 as their second field; the rest keep that field's default.
constexpr std::array<ToolbarButtonLayout, 12> kCommandButtons{{
    {"保存到文件"},
    {"从文件选择"},
    {"复制"},
    {"粘贴"},
    {"导出图片"},
    {"选择图片"},
    {"从图片选择器选择"},
    {"从图标库选择"},
    {"生成文本图片"},
    {"占位", kToolbarButtonHidden},
    {"确定", 100},
    {"取消", 100},
}};

// Seventeen: four of the edit template, four of the drop-down, three of the slide button, four of
// the button, one of the label and the scroll bar's.
constexpr std::array<std::string_view, 17> kGridEventNames{
    "内容滚动条Ex_进度位置改变", "模版编辑框Ex_内容被改变", "模版组合框Ex_列表被选择", "模版按钮Ex_鼠标左键单击",
    "模版按钮Ex_焦点事件",       "模版滑动按钮Ex_焦点事件", "模版编辑框Ex_焦点事件",   "模版组合框Ex_焦点事件",
    "模版按钮Ex_滚轮事件",       "模版滑动按钮Ex_滚轮事件", "模版编辑框Ex_滚轮事件",   "模版组合框Ex_滚轮事件",
    "模版标签Ex_滚轮事件",       "模版按钮Ex_键盘事件",     "模版滑动按钮Ex_键盘事件", "模版编辑框Ex_键盘事件",
    "模版组合框Ex_键盘事件"};

}  // namespace

// The unfitted layout. It uses kControls directly, so it never reflects a smaller work area; a
// smaller size needs FitMaterialEditorLayout.
const framework::WindowLayout kMaterialEditorLayout{
    .id = Ids::kWindow,
    .name = "MaterialEditorWindow",
    .title = "素材编辑器",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kControls,
};

const std::span<const ToolbarButtonLayout> kMaterialFrameKindButtons = kFrameKindButtons;
const std::span<const ToolbarButtonLayout> kMaterialShapeKindButtons = kShapeKindButtons;
const std::span<const ToolbarButtonLayout> kMaterialCommandButtons = kCommandButtons;
// The favourites bar reuses the library toolbar's buttons, which is why the left group is sized
// for that toolbar.
const std::span<const ToolbarButtonLayout> kMaterialFavouritesButtons = kLibraryToolbarButtons;

// Returns the file-scope table, so the span stays valid for the life of the program.
std::span<const std::string_view> MaterialGridEventNames() { return kGridEventNames; }

// Works out how much is missing across and down, caps each at what the board can give, then goes
// through a copy of the table once. Each control is changed by its id, so a control with no case
// keeps its design values.
MaterialEditorFit FitMaterialEditorLayout(int32_t area_width, int32_t area_height) {
  // This is 0 when the area is at least 1600 wide and at most 677 - 440 = 237. For example, an
  // area 1366 wide gives 234. An area narrower than 1363 still gets a window 1363 wide, wider than
  // the area.
  const int32_t across = std::clamp(kWidth - area_width, 0, kMaterialBoardWidth - kMaterialBoardSmallestWidth);
  // This runs from 0 to 483 - 320 = 163. For example, an area 600 high gives down = 77, and any
  // area under 514 gets a window 514 high.
  const int32_t down = std::clamp(kHeight - area_height, 0, kMaterialBoardHeight - kMaterialBoardSmallestHeight);
  // The vector copy lets the loop change positions without touching the constant kControls.
  MaterialEditorFit fit{kWidth - across, kHeight - down, {kControls.begin(), kControls.end()}};
  for (ControlLayout& c : fit.controls) {
    switch (c.id) {
      // The title bar spans the window, so it narrows by the full amount.
      case Ids::kTitleBar:
        c.width -= across;
        break;
      case Ids::kFrameKindBar:
      case Ids::kShapeKindBar:
        // A narrower board leaves its kind buttons short of room: the bars then take the group's
        // whole width but 4 on either side.
        if (across > 0) {
          // With across = 234, the bar gets x = 4 and width 677 + 8 - 234 = 451, inside a middle
          // group 693 - 234 = 459 wide. That leaves 4 on either side.
          c.x = 4;
          c.width += 8;
        }
        // When across is 0 the bar keeps x = 8 and its design width, as in kControls.
        c.width -= across;
        break;
      case Ids::kMiddleGroup:
      // The group and the board lose the same amounts, so the board keeps its 8 margin on each
      // side.
      case Ids::kBoard:
        c.width -= across;
        c.height -= down;
        break;
      // The box is centred again on the fitted board. With across 234 and down 77, x = (443 - 400)
      // / 2 = 21 and y = (406 - 300) / 2 = 53.
      case Ids::kPreviewBox:
        c.x = (kMaterialBoardWidth - across - kPreviewWidth) / 2;
        c.y = (kMaterialBoardHeight - down - kPreviewHeight) / 2;
        break;
      // The right group moves left with the middle group's right edge and keeps its 479 width.
      // With across 234 it starts at 883.
      case Ids::kRightGroup:
        c.x -= across;
        c.height -= down;
        break;
      // These controls span their group's height, so they only get shorter. The scroll bar's x is
      // inside the right group, so it moves with the group.
      case Ids::kLeftGroup:
      case Ids::kFavouritesTree:
      case Ids::kViewport:
      case Ids::kScrollBar:
        c.height -= down;
        break;
      // With down 77 and across 234, the bar goes to y = 633 - 77 = 556 and its width becomes 1176
      // - 234 = 942, so it still runs under the middle and right groups.
      case Ids::kCommandBar:
        c.y -= down;
        c.width -= across;
        break;
      // The favourites bar, the content box and the templates keep their design sizes. The content
      // box stays 556 square inside a smaller viewport.
      default:
        break;
    }
  }
  return fit;
}

}  // namespace lumo::forms
