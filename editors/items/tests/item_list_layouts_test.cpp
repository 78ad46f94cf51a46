/*
 * Checks the layout tables of the item list editor window and the nested item editor window. Both
 * must hold the same 17 controls, numbered from different first numbers, with the kinds, parents,
 * visibility and window size given here. The first window must place its groups left to right with
 * the command toolbar below them. Both windows must bind 18 panel events, and the button table
 * must hold 9 entries with "确定" and "取消" at indexes 7 and 8, the indexes the nested editor test
 * presses on "辅助功能工具条EX7".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "forms/item_list_editor_window.h"
#include "forms/param_edit_panel.h"

namespace lumo::forms {
namespace {

// One row per control; an empty parent marks a control placed directly on the window.
struct Expected {
  std::string_view name;
  std::string_view kind;
  int32_t offset;  // from the first control's number
  std::string_view parent;
};

// The numbers come from each window's first number: 滚动条EX1 at offset 4 is 369180646 + 4 =
// 369180650 in the first window and 370288304 in the nested one.
constexpr Expected kTable[] = {
    {"左边分组框EX1", "MinutesboxEx", 0, ""},
    {"项目管理工具条EX1", "ToolbarEx", 1, "左边分组框EX1"},
    {"树形列表框EX1", "TreeListEx", 2, "左边分组框EX1"},
    {"参数编辑_模版组合框EX", "ComboboxEx", 3, "内容分组框EX"},
    {"滚动条EX1", "ScrollbarEx", 4, "分组框EX3"},
    {"分组框EX4", "MinutesboxEx", 5, "分组框EX3"},
    {"参数编辑_模版按钮Ex", "ButtonEx", 6, "内容分组框EX"},
    {"参数编辑_模版滑动按钮", "SlideButtonEx", 7, "内容分组框EX"},
    {"参数编辑_模版编辑框EX", "EditboxEx", 8, "内容分组框EX"},
    {"参数编辑_模版标签", "LabelEx", 9, "内容分组框EX"},
    {"内容分组框EX", "MinutesboxEx", 10, "分组框EX4"},
    {"分组框EX3", "MinutesboxEx", 11, ""},
    {"编辑项目工具条EX1", "ToolbarEx", 12, "右边分组框EX1"},
    {"右边分组框EX1", "MinutesboxEx", 13, ""},
    {"辅助功能工具条EX7", "ToolbarEx", 14, ""},
    {"编辑项目树形列表框EX", "TreeListEx", 15, "右边分组框EX1"},
    {"窗口EX1", "WindowEx", 16, ""},
};

// Linear search that returns the first control with the name, or nullptr.
const framework::ControlLayout* Find(const framework::WindowLayout& layout, std::string_view name) {
  for (const auto& c : layout.controls)
    if (c.name == name) return &c;
  return nullptr;
}

// A top-level control's parent id finds no control here, so its parent name compares as empty.
const framework::ControlLayout* FindId(const framework::WindowLayout& layout, int32_t id) {
  for (const auto& c : layout.controls)
    if (c.id == id) return &c;
  return nullptr;
}

TEST(ItemListLayoutsTest, BothWindowsHoldTheSeventeenControlsWithTheirNumbersKindsAndContainment) {
  for (const auto& [layout, first] : {std::pair{&kItemListEditorLayout, 369180646},
                                      std::pair{&kNestedItemEditorLayout, 370288300}}) {
    SCOPED_TRACE(layout->name);
    // An empty list means the layout check reported no problems.
    EXPECT_EQ(framework::CheckWindowLayout(*layout), std::vector<std::string>{});
    EXPECT_EQ(layout->title, "项目编辑");
    EXPECT_EQ(layout->width, 1250);
    EXPECT_EQ(layout->height, 600);
    ASSERT_TRUE(layout->position.has_value());
    EXPECT_EQ(layout->position->x, 50);
    EXPECT_EQ(layout->position->y, 50);
    // With 17 controls and each of the 17 rows found by name, every control is covered once the
    // names are distinct.
    ASSERT_EQ(layout->controls.size(), 17u);
    for (const Expected& e : kTable) {
      const auto* c = Find(*layout, e.name);
      ASSERT_NE(c, nullptr) << e.name;
      EXPECT_EQ(c->id, first + e.offset) << e.name;
      EXPECT_EQ(c->kind, e.kind) << e.name;
      const auto* parent = FindId(*layout, c->parent);
      EXPECT_EQ(parent ? parent->name : std::string_view(), e.parent) << e.name;
      // The templates are hidden; everything else shows and lies inside the window.
      EXPECT_EQ(c->visible, e.parent != "内容分组框EX") << e.name;
      // Only top-level controls are checked against the window's 1250 by 600 size.
      if (c->parent == 0) {
        EXPECT_LE(c->x + c->width, layout->width) << e.name;
        EXPECT_LE(c->y + c->height, layout->height) << e.name;
      }
    }
    EXPECT_EQ(Find(*layout, "参数编辑_模版按钮Ex")->text, "默认皮肤按钮");
  }
}

// Checks only the first window: each group's right edge must not pass the next group's left edge,
// and the toolbar's top must not be above either group's bottom.
TEST(ItemListLayoutsTest, LibraryLeftPanelMiddleItemsRightCommandsBelow) {
  const auto& l = kItemListEditorLayout;
  const auto* library = Find(l, "左边分组框EX1");
  const auto* panel = Find(l, "分组框EX3");
  const auto* items = Find(l, "右边分组框EX1");
  const auto* commands = Find(l, "辅助功能工具条EX7");
  EXPECT_LE(library->x + library->width, panel->x);
  EXPECT_LE(panel->x + panel->width, items->x);
  EXPECT_GE(commands->y, items->y + items->height);
  EXPECT_GE(commands->y, panel->y + panel->height);
}

// Counts every event whose handler is one of the panel's event names, so two events on one control
// count twice.
TEST(ItemListLayoutsTest, PanelBindingsAreTheEventNamesAndBothWindowsBindAlike) {
  const auto names = ParamPanelEventNames();
  for (const auto* layout : {&kItemListEditorLayout, &kNestedItemEditorLayout}) {
    size_t panel_bindings = 0;
    for (const auto& c : layout->controls)
      for (const auto& e : c.events)
        if (std::find(names.begin(), names.end(), e.handler) != names.end()) ++panel_bindings;
    EXPECT_EQ(panel_bindings, 18u) << layout->name;
  }
  EXPECT_EQ(kItemListEditorButtons.size(), 9u);
  EXPECT_EQ(kItemListEditorButtons[7].title, "确定");
  EXPECT_EQ(kItemListEditorButtons[8].title, "取消");
}

}  // namespace
}  // namespace lumo::forms
