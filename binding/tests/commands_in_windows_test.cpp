// The program's way into the engine: binding commands on the form controls of a framework
// window, whose hosts carry real engine controls: the built engine module, bound by name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <variant>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "demos/forms/controls_demo_window.h"
#include "platform/framework/framework.h"
#include "testing/form_window_test.h"

namespace lumo {
namespace {

using Ids = forms::ControlsDemoWindowIds;

// Each test opens the controls demo layout afresh. Form pairs the fixture's window_ with a control
// id. Engine passes that pair to ControlGetBindControl.
class CommandsInWindowsTest : public testing::FormWindowTest {
 protected:
  void SetUp() override {
    OpenForm(forms::kControlsDemoWindowLayout);
  }
  ControlRef Form(int32_t control) const { return {window_, control}; }
  // The engine control as the binding command finds it.
  int32_t Engine(int32_t control) const { return ControlGetBindControl(Form(control)); }
};

// Every listed form control must resolve to a nonzero engine control whose width is positive.
TEST_F(CommandsInWindowsTest, FormControlsReachTheirEngineControls) {
  for (int32_t id : {Ids::kToolbarEx, Ids::kTreeListEx, Ids::kIcoListboxEx, Ids::kSuperListboxEx,
                     Ids::kAdvancedFormEx, Ids::kPieChartEx, Ids::kDrawPanelEx}) {
    EXPECT_NE(Engine(id), 0) << id;
    EXPECT_GT(ControlGetWidth(Engine(id)), 0) << id;
  }
  // A control the window does not have calls nothing.
  EXPECT_EQ(GetButtonCount_ToolbarEx(Form(9999)), 0);
}

// Deleting at index -1 removes every button, as the last two lines show, so the counts start from
// an empty toolbar. Button data 8 is read back at index 1, and only index 1 is selected.
TEST_F(CommandsInWindowsTest, Toolbar) {
  const ControlRef toolbar = Form(Ids::kToolbarEx);
  DeleteButton_ToolbarEx(toolbar, -1);
  InsertButton_ToolbarEx(toolbar, -1, 1, 0, "加粗", int32_t(0xFF000000), -2, 0, 1, false, false);
  InsertButton_ToolbarEx(toolbar, -1, 8, 0, "删除线", int32_t(0xFF000000), -2, 0, 1, false, false);
  EXPECT_EQ(GetButtonCount_ToolbarEx(toolbar), 2);
  EXPECT_EQ(GetButtonData_ToolbarEx(toolbar, 1), 8);
  EXPECT_EQ(GetButtonTitle_ToolbarEx(toolbar, 0), "加粗");
  SetButtonTitle_ToolbarEx(toolbar, 0, "倾斜");
  EXPECT_EQ(GetButtonTitle_ToolbarEx(toolbar, 0), "倾斜");
  SetButtonSelected_ToolbarEx(toolbar, 1, true);
  EXPECT_EQ(GetButtonSelected_ToolbarEx(toolbar, 1), 1);
  EXPECT_EQ(GetButtonSelected_ToolbarEx(toolbar, 0), 0);
  DeleteButton_ToolbarEx(toolbar, -1);
  EXPECT_EQ(GetButtonCount_ToolbarEx(toolbar), 0);
}

// The tree is emptied first. After the two inserts, the test expects a count of 3, with two next
// sub-items under root. Deleting at -1 with 1 brings the count back to 0.
TEST_F(CommandsInWindowsTest, TreeListWithAPathElement) {
  const ControlRef tree = Form(Ids::kTreeListEx);
  DeleteItem_TreeListEx(tree, -1, 1);
  const int32_t root = InsertItemA_TreeListEx(tree, -1, 1, 70000, 0, "素材库", 0, 100, 20, 8, 1, 0);
  const int32_t child = InsertItemA_TreeListEx(tree, root, 2, 70001, 0, "图片", 0, 100, 20, 8, 1, 0);
  EXPECT_EQ(GetItemCount_TreeListEx(tree), 3);
  EXPECT_EQ(GetFatherItem_TreeListEx(tree, child), root);
  EXPECT_EQ(GetNextSubItemCount_TreeListEx(tree, root), 2);
  EXPECT_EQ(GetItemData_TreeListEx(tree, child), 70001);

  // Every item carries a text element holding its path (the library tree's way).
  const int32_t engine_tree = Engine(Ids::kTreeListEx);
  // The text element is set up on the engine control number itself rather than on a ControlRef.
  // The data is written and read back with kind 4, and the A form returns it as system text.
  ControlInsertElem(engine_tree, 1, -1, -1, 1);
  ControlSetElemAttribute_Text(engine_tree, 1, -1, -1, 0);
  ControlSetElemDataA_Text(engine_tree, 1, child, -1, 0, 4, 0, 0, "C:\\素材\\图片", 0);
  EXPECT_EQ(std::get<std::string>(ControlGetElemDataA_Text(engine_tree, 1, child, -1, 0, 4)), "C:\\素材\\图片");

  DeleteItem_TreeListEx(tree, -1, 1);
  EXPECT_EQ(GetItemCount_TreeListEx(tree), 0);
}

// A single insert with count 3 answers 0 and leaves three items. Item 2 keeps the data 42 that was
// set on it.
TEST_F(CommandsInWindowsTest, IconListAndSuperList) {
  const ControlRef icons = Form(Ids::kIcoListboxEx);
  DeleteItem_IcoListboxEx(icons, -1, -1);
  EXPECT_EQ(InsertItemA_IcoListboxEx(icons, -1, 3, 5, 0, "元素", int32_t(0xFFC5C5C5)), 0);
  EXPECT_EQ(GetItemCount_IcoListboxEx(icons), 3);
  SetItemData_IcoListboxEx(icons, 2, 42);
  EXPECT_EQ(GetItemData_IcoListboxEx(icons, 2), 42);
  DeleteItem_IcoListboxEx(icons, -1, -1);
  EXPECT_EQ(GetItemCount_IcoListboxEx(icons), 0);

  const ControlRef list = Form(Ids::kSuperListboxEx);
  DeleteItem_SuperListboxEx(list, -1, -1);
  // Two columns are inserted before the rows. Inserting with count 2 gives two items; the title
  // and font-colour calls only need to return.
  InsertColumnA_SuperListboxEx(list, -1, 1, 0, "附加参数", int32_t(0xFFC5C5C5), 140, 140, 140);
  InsertColumnA_SuperListboxEx(list, -1, 1, 0, "参数值", int32_t(0xFFC5C5C5), 60, -60, -60);
  InsertItem_SuperListboxEx(list, -1, 2, 0, 24);
  EXPECT_EQ(GetItemCount_SuperListboxEx(list), 2);
  SetItemTitleA_SuperListboxEx(list, 1, 1, "12");
  SetItemFontColor_SuperListboxEx(list, -1, -1, int32_t(0xFFC5C5C5));
  DeleteItem_SuperListboxEx(list, -1, -1);
  EXPECT_EQ(GetItemCount_SuperListboxEx(list), 0);
}

// The table is not emptied first, so the test records the starting count. Inserting three rows at
// -1 answers the first new row index, which equals that count. The merge spans from row to row + 2
// in column 0.
TEST_F(CommandsInWindowsTest, Table) {
  const ControlRef table = Form(Ids::kAdvancedFormEx);
  const int32_t before = GetItemCount_AdvancedFormEx(table);
  InsertColumn_AdvancedFormEx(table, -1, 2, 80);
  const int32_t row = InsertItem_AdvancedFormEx(table, -1, 3, 0, 24);
  EXPECT_EQ(row, before);
  EXPECT_EQ(GetItemCount_AdvancedFormEx(table), before + 3);
  SetItemTitle_AdvancedFormEx(table, row, 0, 0, 0, "合并");
  MergeCell_AdvancedFormEx(table, row, 0, row + 2, 0);
}

TEST_F(CommandsInWindowsTest, ChartsAndDrawingBoard) {
  const ControlRef pie = Form(Ids::kPieChartEx);
  SetGraphCount_PieChartEx(pie, 3);
  EXPECT_EQ(GetGraphCount_PieChartEx(pie), 3);
  SetGraphAttr_PieChartEx(pie, 0, 0, int32_t(0xFFFF0000));
  SetGraphValue_PieChartEx(pie, 0, 50);
  SetGraphCount_BarChartEx(Form(Ids::kBarChartEx), 2);
  EXPECT_EQ(GetGraphCount_BarChartEx(Form(Ids::kBarChartEx)), 2);
  SetGraphCount_CurveChartEx(Form(Ids::kCurveChartEx), 4);
  EXPECT_EQ(GetGraphCount_CurveChartEx(Form(Ids::kCurveChartEx)), 4);
  SetGraphValue_CandleChartEx(Form(Ids::kCandleChartEx), 0, 0, 10, 20, 5, 25);
  // A count the chart does not take changes nothing.
  SetGraphCount_PieChartEx(pie, 65);
  EXPECT_EQ(GetGraphCount_PieChartEx(pie), 3);

  const ControlRef board = Form(Ids::kDrawPanelEx);
  // The drawing board answers 1 for graphics data 1. The clear, draw and update calls that follow
  // only need to return.
  EXPECT_EQ(GetGraphicsData_DrawPanelEx(board, 1), 1);
  Clear_DrawPanelEx(board, 0, 0.0f, 0.0f, -1.0f, -1.0f);
  DrawRect_DrawPanelEx(board, 2.0f, 2.0f, 20.0f, 10.0f, 150, 1, int32_t(0xFFFF0000), 0);
  DrawLine_DrawPanelEx(board, 0.0f, 0.0f, 30.0f, 30.0f, 0, 2, int32_t(0xFF0000FF));
  Update_DrawPanelEx(board, 0.0f, 0.0f, -1.0f, -1.0f);
  // Charts' commands on another kind do nothing.
  EXPECT_EQ(GetGraphCount_PieChartEx(board), 0);
}

}  // namespace
}  // namespace lumo
