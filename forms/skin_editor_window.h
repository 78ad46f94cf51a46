// The skin editors (edit type 3): the library tree on the left, the element icons in the middle
// with the thumbnail test box under them, the extra parameters on the right and the command
// toolbar below. The nested skin editor has the same layout under its own control numbers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct SkinEditorIds {
  int32_t window;
  int32_t test_box;        // "测试分组框EX1"
  int32_t icon_list;       // "图标列表框EX1"
  int32_t middle_group;    // "中间布局分组框EX"
  int32_t value_list;      // "超级列表框EX1"
  int32_t library_group;   // "左边布局分组框EX1"
  int32_t library_tree;    // "树形列表框EX1"
  int32_t library_bar;     // "项目管理工具条EX1"
  int32_t command_bar;     // "辅助功能工具条EX7"
  int32_t title_bar;       // "窗口EX1"
};

inline constexpr SkinEditorIds kSkinEditorIds{369180690, 369180692, 369180693, 369180694, 369180696,
                                              369180697, 369180698, 369180699, 369180700, 369180701};
inline constexpr SkinEditorIds kNestedSkinEditorIds{370287691, 370287692, 370287693, 370287694, 370287695,
                                                    370287696, 370287697, 370287698, 370287699, 370287700};

extern const lumo::framework::WindowLayout kSkinEditorLayout;
extern const lumo::framework::WindowLayout kNestedSkinEditorLayout;
extern const std::span<const ToolbarButtonLayout> kSkinEditorButtons;        // ten, "关闭预览" fifth
extern const std::span<const ToolbarButtonLayout> kNestedSkinEditorButtons;  // nine, no preview switch

// The icon list's width and item spacing: the icon geometry depends on them.
inline constexpr int32_t kSkinIconListWidth = 776;
inline constexpr int32_t kSkinIconListHeight = 560;
inline constexpr int32_t kSkinIconSpacing = 0;
inline constexpr int32_t kSkinValueListWidth = 285;

// A skin editor window fitted to a work area of the given size: its own layout where that fits;
// else the icon list gives up what is missing across and every list what is missing down, down to
// the smallest size its layout allows. The title bar, the value column and the command bar keep
// their places along the window's edges, so they stay whole on the area.
struct SkinEditorFit {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<lumo::framework::ControlLayout> controls;
};
SkinEditorFit FitSkinEditorLayout(const lumo::framework::WindowLayout& layout, int32_t area_width,
                                  int32_t area_height);

}  // namespace lumo::forms
