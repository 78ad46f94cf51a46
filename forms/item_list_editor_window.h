// The item-list editor windows ("项目编辑"): the library tree on the left, the parameter panel in
// the middle, the item tree with its toolbar on the right and the command toolbar along the
// bottom. The top-level window and the nested one share the layout; their control numbers differ
// by one offset.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct ItemListEditorIds {
  int32_t window;
  int32_t library_group;    // "左边分组框EX1"
  int32_t library_toolbar;  // "项目管理工具条EX1"
  int32_t library_tree;     // "树形列表框EX1"
  int32_t combo_template;   // "参数编辑_模版组合框EX"
  int32_t scroll_bar;       // "滚动条EX1"
  int32_t viewport;         // "分组框EX4"
  int32_t button_template;  // "参数编辑_模版按钮Ex"
  int32_t slide_template;   // "参数编辑_模版滑动按钮"
  int32_t edit_template;    // "参数编辑_模版编辑框EX"
  int32_t label_template;   // "参数编辑_模版标签"
  int32_t content;          // "内容分组框EX"
  int32_t panel_group;      // "分组框EX3"
  int32_t item_toolbar;     // "编辑项目工具条EX1"
  int32_t item_group;       // "右边分组框EX1"
  int32_t command_bar;      // "辅助功能工具条EX7"
  int32_t item_tree;        // "编辑项目树形列表框EX"
  int32_t title_bar;        // "窗口EX1"
};

inline constexpr ItemListEditorIds ItemListIdsFrom(int32_t window, int32_t first) {
  return {window,     first,      first + 1,  first + 2,  first + 3,  first + 4,  first + 5,
          first + 6,  first + 7,  first + 8,  first + 9,  first + 10, first + 11, first + 12,
          first + 13, first + 14, first + 15, first + 16};
}
inline constexpr ItemListEditorIds kItemListEditorIds = ItemListIdsFrom(1375802370, 369180646);
inline constexpr ItemListEditorIds kNestedItemEditorIds = ItemListIdsFrom(1375802371, 370288300);

extern const lumo::framework::WindowLayout kItemListEditorLayout;
extern const lumo::framework::WindowLayout kNestedItemEditorLayout;
// The command toolbar's buttons, in order.
extern const std::span<const ToolbarButtonLayout> kItemListEditorButtons;

}  // namespace lumo::forms
