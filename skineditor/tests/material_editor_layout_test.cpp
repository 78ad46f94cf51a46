#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>

#include "forms/material_editor_window.h"
#include "forms/param_edit_panel.h"
#include "skin/material_fields.h"

namespace lumo::forms {
namespace {

const framework::ControlLayout& Named(std::string_view name) {
  const auto& controls = kMaterialEditorLayout.controls;
  auto it = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.name == name; });
  EXPECT_NE(it, controls.end()) << name;
  return *it;
}

// The controls by number; each lies inside its parent, or the window of the given size (the
// grid's content box is scrolled inside its viewport).
std::map<int32_t, const framework::ControlLayout*> ExpectEachInsideItsParent(
    std::span<const framework::ControlLayout> controls, int32_t window_width, int32_t window_height) {
  std::map<int32_t, const framework::ControlLayout*> by_id;
  for (const auto& control : controls) by_id[control.id] = &control;
  for (const auto& control : controls) {
    if (control.name == "内容分组框EX2") continue;
    const int32_t width = control.parent ? by_id.at(control.parent)->width : window_width;
    const int32_t height = control.parent ? by_id.at(control.parent)->height : window_height;
    EXPECT_GE(control.x, 0) << control.name;
    EXPECT_GE(control.y, 0) << control.name;
    EXPECT_LE(control.x + control.width, width) << control.name;
    EXPECT_LE(control.y + control.height, height) << control.name;
  }
  return by_id;
}

// Every control lies inside its parent (the grid's content box is scrolled inside its viewport);
// the board keeps the size the picture placement is computed for, with the preview box on it.
TEST(MaterialEditorLayout, TheWindowIsSoundAndTheBoardKeepsItsSize) {
  const auto& layout = kMaterialEditorLayout;
  EXPECT_EQ(framework::CheckWindowLayout(layout), std::vector<std::string>{});
  ExpectEachInsideItsParent(layout.controls, layout.width, layout.height);
  const auto& board = Named("画板EX1");
  EXPECT_EQ(board.kind, "DrawPanelEx");
  EXPECT_EQ(board.width, 677);
  EXPECT_EQ(board.height, 483);
  const auto& preview = Named("预览分组框EX1");
  EXPECT_EQ(preview.parent, board.id);
  EXPECT_FALSE(preview.visible);
  EXPECT_EQ(Named("收藏树形列表框EX1").kind, "TreeListEx");
  for (std::string_view name : {"参数编辑_模版标签", "参数编辑_模版按钮Ex", "参数编辑_模版滑动按钮",
                                "参数编辑_模版编辑框EX", "参数编辑_模版组合框EX"}) {
    EXPECT_FALSE(Named(name).visible) << name;
    EXPECT_EQ(Named(name).parent, Named("内容分组框EX2").id) << name;
  }
}

// Fitted to a work area, the window keeps its own layout where it fits and otherwise shrinks to
// the area by the board alone, down to the board's smallest size: every control stays inside its
// parent, the side panels keep their widths and the preview box stays centred on the board.
TEST(MaterialEditorLayout, FittedToAWorkAreaTheBoardGivesUpTheRoom) {
  struct Case {
    int32_t area_width, area_height, width, height, board_width, board_height;
  };
  const Case cases[] = {
      {1920, 1040, 1600, 677, 677, 483},  // room enough: the layout itself
      {1600, 677, 1600, 677, 677, 483},
      {1366, 728, 1366, 677, 443, 483},   // 1366 x 768 with a taskbar
      {1280, 680, 1363, 677, 440, 483},   // narrower than the board's smallest allows: it stops there
      {1366, 600, 1366, 600, 443, 406},
      {800, 400, 1363, 514, 440, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area_width) + " x " + std::to_string(c.area_height));
    const MaterialEditorFit fit = FitMaterialEditorLayout(c.area_width, c.area_height);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    ASSERT_EQ(fit.controls.size(), kMaterialEditorLayout.controls.size());
    const auto by_id = ExpectEachInsideItsParent(fit.controls, fit.width, fit.height);
    const auto& board = *by_id.at(MaterialEditorIds::kBoard);
    EXPECT_EQ(board.width, c.board_width);
    EXPECT_EQ(board.height, c.board_height);
    EXPECT_EQ(by_id.at(MaterialEditorIds::kLeftGroup)->width, Named("左边分组框EX1").width);
    EXPECT_EQ(by_id.at(MaterialEditorIds::kRightGroup)->width, Named("右边分组框EX").width);
    EXPECT_EQ(by_id.at(MaterialEditorIds::kRightGroup)->x + Named("右边分组框EX").width + 4, fit.width);
    // The kind bars hold their eight buttons (28 characters of 12 pixels, 12 around each, 2 apart).
    for (const int32_t bar : {MaterialEditorIds::kFrameKindBar, MaterialEditorIds::kShapeKindBar})
      EXPECT_GE(by_id.at(bar)->width, 2 + 8 * 12 + 28 * 12 + 7 * 2);
    const auto& preview = *by_id.at(MaterialEditorIds::kPreviewBox);
    EXPECT_EQ(preview.x, (board.width - preview.width) / 2);
    EXPECT_EQ(preview.y, (board.height - preview.height) / 2);
  }
}

TEST(MaterialEditorLayout, KindButtonsCarryEveryOfferedKindOnce) {
  const std::vector<int32_t> frames{12, 13, 22, 23}, shapes{0, 2, 3, 4, 5, 102, 103, 104};
  std::vector<int32_t> frame_data, shape_data;
  for (const auto& b : kMaterialFrameKindButtons) frame_data.push_back(b.data);
  for (const auto& b : kMaterialShapeKindButtons) shape_data.push_back(b.data);
  EXPECT_EQ(frame_data, frames);
  EXPECT_EQ(shape_data, shapes);
  for (int32_t kind : frame_data) EXPECT_FALSE(skin::MaterialKindTitle(kind).empty()) << kind;
  for (int32_t kind : shape_data) EXPECT_FALSE(skin::MaterialKindTitle(kind).empty()) << kind;
}

TEST(MaterialEditorLayout, ToolbarsListTheirCommandsInOrder) {
  std::vector<std::string_view> titles;
  for (const auto& b : kMaterialCommandButtons) titles.push_back(b.title);
  EXPECT_EQ(titles, (std::vector<std::string_view>{"保存到文件", "从文件选择", "复制", "粘贴", "导出图片", "选择图片",
                                                   "从图片选择器选择", "从图标库选择", "生成文本图片", "占位", "确定",
                                                   "取消"}));
  titles.clear();
  for (const auto& b : kMaterialFavouritesButtons) titles.push_back(b.title);
  EXPECT_EQ(titles, (std::vector<std::string_view>{"刷新", "导入到同级", "导入到子级", "建目录到同级", "建目录到子级", "删除"}));
}

// Seventeen grid bindings, each named by an event name the panel dispatches, each once; the
// content box's wheel is not among them.
TEST(MaterialEditorLayout, GridBindingsAreTheSeventeenForwardedEventNames) {
  std::multiset<std::string_view> bound;
  for (const auto& control : kMaterialEditorLayout.controls) {
    if (control.name.starts_with("参数编辑_") || control.name == "滚动条EX1" || control.name == "内容分组框EX2") {
      for (const auto& event : control.events) bound.insert(event.handler);
    }
  }
  const auto names = MaterialGridEventNames();
  EXPECT_EQ(bound, std::multiset<std::string_view>(names.begin(), names.end()));
  EXPECT_EQ(bound.size(), 17u);
  const auto dispatched = ParamPanelEventNames();
  for (std::string_view name : names) {
    EXPECT_NE(std::find(dispatched.begin(), dispatched.end(), name), dispatched.end()) << name;
  }
}

}  // namespace
}  // namespace lumo::forms
