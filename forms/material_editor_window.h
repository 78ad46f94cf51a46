// The material editor: the favourites tree of the material library on the left, the two kind
// toolbars over the drawing board in the middle (the preview box lies on the board), the
// property grid on the right and the command toolbar along the bottom.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct MaterialEditorIds {
  static constexpr int32_t kWindow = 1375802380;
  static constexpr int32_t kTitleBar = 371500101;        // "窗口EX1"
  static constexpr int32_t kLeftGroup = 371500102;       // "左边分组框EX1"
  static constexpr int32_t kFavouritesBar = 371500103;   // "项目管理工具条EX1"
  static constexpr int32_t kFavouritesTree = 371500104;  // "收藏树形列表框EX1"
  static constexpr int32_t kMiddleGroup = 371500105;     // "中间分组框EX"
  static constexpr int32_t kFrameKindBar = 371500106;    // "素材编辑工具条EX1"
  static constexpr int32_t kShapeKindBar = 371500107;    // "素材编辑工具条EX2"
  static constexpr int32_t kBoard = 371500108;           // "画板EX1"
  static constexpr int32_t kPreviewBox = 371500109;      // "预览分组框EX1"
  static constexpr int32_t kRightGroup = 371500110;      // "右边分组框EX"
  static constexpr int32_t kViewport = 371500111;        // "内容分组框EX4"
  static constexpr int32_t kContent = 371500112;         // "内容分组框EX2"
  static constexpr int32_t kScrollBar = 371500113;       // "滚动条EX1"
  static constexpr int32_t kLabelTemplate = 371500114;   // "参数编辑_模版标签"
  static constexpr int32_t kButtonTemplate = 371500115;  // "参数编辑_模版按钮Ex"
  static constexpr int32_t kSlideTemplate = 371500116;   // "参数编辑_模版滑动按钮"
  static constexpr int32_t kEditTemplate = 371500117;    // "参数编辑_模版编辑框EX"
  static constexpr int32_t kComboTemplate = 371500118;   // "参数编辑_模版组合框EX"
  static constexpr int32_t kCommandBar = 371500119;      // "辅助功能工具条EX7"
};

// The board's size: the picture placement depends on it. A screen too small for the window takes
// from the board, down to its smallest size, which still holds the kind toolbars' buttons and the
// preview box.
inline constexpr int32_t kMaterialBoardWidth = 677;
inline constexpr int32_t kMaterialBoardHeight = 483;
inline constexpr int32_t kMaterialBoardSmallestWidth = 440;
inline constexpr int32_t kMaterialBoardSmallestHeight = 320;

extern const lumo::framework::WindowLayout kMaterialEditorLayout;

// The window fitted to a work area of the given size: its own layout where that fits; else the
// board gives up what is missing across and down (to its smallest size), the groups and bars
// around it follow, and the favourites and the grid keep their widths.
struct MaterialEditorFit {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<lumo::framework::ControlLayout> controls;
};
MaterialEditorFit FitMaterialEditorLayout(int32_t area_width, int32_t area_height);
// The kind toolbars' buttons carry the MaterialKind as data; the window titles them by kind.
extern const std::span<const ToolbarButtonLayout> kMaterialFrameKindButtons;
extern const std::span<const ToolbarButtonLayout> kMaterialShapeKindButtons;
extern const std::span<const ToolbarButtonLayout> kMaterialCommandButtons;
extern const std::span<const ToolbarButtonLayout> kMaterialFavouritesButtons;
// The handler names of the grid's template and scroll-bar bindings: each is the event name the
// parameter panel's dispatcher takes.
std::span<const std::string_view> MaterialGridEventNames();

}  // namespace lumo::forms
