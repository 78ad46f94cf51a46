// The item editor's tree replayed into a real tree list of a framework window, through the built
// engine module: after a load and after every action the control holds the model's items.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "demos/forms/controls_demo_window.h"
#include "itemdata/item_data_editor.h"
#include "itemeditor/item_tree_list_view.h"
#include "platform/framework/framework.h"
#include "testing/engine_module_beside.h"
#include "testing/form_window_test.h"

namespace lumo::itemeditor {
namespace {

using Ids = forms::ControlsDemoWindowIds;
using itemdata::ItemDataEditor;

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class ItemTreeListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lumo::testing::StartFrameworkWithEngine();
    ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
    window_ = framework::OpenWindow(forms::kControlsDemoWindowLayout, {});
    ASSERT_NE(window_, 0);
    Pump();
  }
  void TearDown() override {
    if (framework::IsWindowLoaded(window_)) framework::DestroyFormWindow(window_);
    Pump();
  }
  ControlRef Tree() const { return {window_, Ids::kTreeListEx}; }
  ControlRef Toolbar() const { return {window_, Ids::kToolbarEx}; }

  // The control against the model: items, data words, heights, parents, next siblings, element
  // 0's record bytes and number, and the selection.
  std::string Disagreement(const ItemDataEditor& e) const {
    const ControlRef tree = Tree();
    const int32_t engine = ControlGetBindControl(tree);
    if (GetItemCount_TreeListEx(tree) != e.Tree.Count())
      return "count " + std::to_string(GetItemCount_TreeListEx(tree)) + " for " + std::to_string(e.Tree.Count());
    for (int32_t i = 0; i < e.Tree.Count(); ++i) {
      const itemdata::TreeItem& it = *e.Tree.Item(i);
      const std::string at = "item " + std::to_string(i) + ": ";
      if (GetItemData_TreeListEx(tree, i) != it.type) return at + "data";
      if (GetItemSize_TreeListEx(tree, i) != it.height) return at + "height";
      if (GetFatherItem_TreeListEx(tree, i) != e.Tree.Parent(i)) return at + "parent";
      if (GetNextItem_TreeListEx(tree, i) != e.Tree.NextSibling(i)) return at + "next sibling";
      const auto record = ControlGetElemData_Text(engine, 1, i, -1, 0, 4);
      if (!std::holds_alternative<std::vector<uint8_t>>(record) || std::get<std::vector<uint8_t>>(record) != it.record)
        return at + "record bytes";
      const auto number = ControlGetElemData_Text(engine, 1, i, -1, 0, 8);
      if (!std::holds_alternative<int32_t>(number) || std::get<int32_t>(number) != it.number) return at + "number";
    }
    const framework::PropertyValue selection = framework::GetProperty(window_, Ids::kTreeListEx, 16);
    if (e.currentItem >= 0 && selection != framework::PropertyValue(e.currentItem)) return "selection";
    return {};
  }

  int32_t window_ = 0;
};

// A super list value with element attributes, items, cell element attributes, rows and cells.
std::vector<uint8_t> RichSuperList(int32_t items = 3, int32_t rows = 2) {
  ItemDataEditor e;
  e.EditType = 16;
  e.SetupDataKind();
  e.LoadItemData({});
  auto act = [&](int32_t item, int32_t code) {
    e.ChooseTreeItem(item);
    e.RunToolbarButton(code - 1);
  };
  act(0, itemdata::kAdd);
  act(1, itemdata::kAdd);
  for (int32_t i = 0; i < items; ++i) act(e.Tree.NextSibling(0), itemdata::kAdd);
  const int32_t first_item = e.Tree.NextSibling(0) + 1;
  act(e.Tree.NextSibling(first_item + 1), itemdata::kAdd);
  for (int32_t r = 0; r < rows; ++r) act(e.Tree.NextSibling(e.Tree.NextSibling(0)), itemdata::kAdd);
  return e.CommitItemData().value();
}

TEST_F(ItemTreeListViewTest, TheControlHoldsTheModelsItemsAfterLoadAndEveryAction) {
  ItemDataEditor e;
  ItemTreeListView view(e, Tree(), Toolbar());
  e.InitItemEditor({window_, Ids::kTreeListEx}, {window_, Ids::kToolbarEx}, 16, {}, 1);
  EXPECT_EQ(GetButtonCount_ToolbarEx(Toolbar()), 6);
  EXPECT_EQ(GetButtonTitle_ToolbarEx(Toolbar(), 2), "后插");
  e.LoadItemData(RichSuperList());
  ASSERT_GT(e.Tree.Count(), 20);
  ASSERT_EQ(Disagreement(e), "");
  EXPECT_EQ(framework::GetProperty(window_, Ids::kTreeListEx, 23), framework::PropertyValue(15));

  // The bulk upkeep first: a column gives every row a cell, an element attribute every item an
  // element data, a cell element attribute every row's cell of its column an element datum.
  for (int32_t step = 0; step < 3; ++step) {
    const int32_t item_table = e.Tree.NextSibling(0);
    const int32_t reference = step == 0 ? item_table : step == 1 ? 0 : e.Tree.NextSibling(item_table + 2);
    e.ChooseTreeItem(reference);
    e.RunToolbarButton(0);
    ASSERT_EQ(Disagreement(e), "") << "adding under " << reference;
  }

  std::mt19937 random(7);
  for (int32_t step = 0; step < 60; ++step) {
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < e.Tree.Count(); ++i) {
      const int32_t type = e.ItemTypeOf(i);
      if (type != itemdata::kElementData && type != itemdata::kCell && type != itemdata::kCellElementData)
        candidates.push_back(i);
    }
    const int32_t item = candidates[random() % candidates.size()];
    const int32_t code = static_cast<int32_t>(random() % 6) + 1;
    e.ChooseTreeItem(item);
    if (!e.Rows.empty()) e.Rows.back().value = itemdata::Int32Bytes(step);
    e.RunToolbarButton(code - 1);
    ASSERT_EQ(Disagreement(e), "") << "step " << step << ": action " << code << " on " << item;
  }
  ASSERT_TRUE(e.CommitItemData().has_value());
  EXPECT_EQ(Disagreement(e), "");
}

// With many rows or items, one child for each goes to the control as one run of the whole table.
TEST_F(ItemTreeListViewTest, WholeTablesFollowAsOneRun) {
  ItemDataEditor e;
  ItemTreeListView view(e, Tree(), Toolbar());
  e.InitItemEditor({window_, Ids::kTreeListEx}, {window_, Ids::kToolbarEx}, 16, {}, 1);
  e.LoadItemData(RichSuperList(70, 70));
  ASSERT_EQ(Disagreement(e), "");
  for (int32_t step = 0; step < 3; ++step) {
    const int32_t item_table = e.Tree.NextSibling(0);
    const int32_t reference = step == 0 ? item_table : step == 1 ? 0 : e.Tree.NextSibling(item_table + 2);
    e.ChooseTreeItem(reference);
    e.RunToolbarButton(0);
    ASSERT_EQ(Disagreement(e), "") << "adding under " << reference;
  }
  // A new merge table entry after the rows: the run left the groups after it in place.
  e.ChooseTreeItem(e.Tree.NextSibling(e.Tree.NextSibling(e.Tree.NextSibling(0))));
  e.RunToolbarButton(0);
  EXPECT_EQ(Disagreement(e), "");
}

}  // namespace
}  // namespace lumo::itemeditor
