// Times "新增" of an item on a super list of 1,000 and of 10,000 rows with the tree shown in a
// real tree list (the built engine module under Windows or wine64): the new column gives every
// row a cell, in the model and in the control. Prints the medians of repeated runs and how the
// time grows with 10x the rows (goal: at most 12x). A measuring program, not a test.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "binding/commands.h"
#include "demos/forms/controls_demo_window.h"
#include "itemdata/item_data_editor.h"
#include "itemeditor/item_tree_list_view.h"
#include "platform/framework/framework.h"
#include "testing/win_bench_window.h"

namespace {
using namespace lumo;
using Ids = forms::ControlsDemoWindowIds;
using itemdata::ItemDataEditor;

void Act(ItemDataEditor& e, int32_t item, int32_t code) {
  e.ChooseTreeItem(item);
  e.RunToolbarButton(code - 1);
}

// Two columns with a cell element attribute each, and `rows` rows, packed.
std::vector<uint8_t> SuperListValue(int32_t rows) {
  ItemDataEditor e;
  e.EditType = 16;
  e.SetupDataKind();
  e.LoadItemData({});
  for (int32_t i = 0; i < 2; ++i) Act(e, e.Tree.NextSibling(0), itemdata::kAdd);
  for (int32_t i = 0; i < 2; ++i) {
    int32_t item = e.Tree.FirstChild(e.Tree.NextSibling(0));
    for (int32_t k = 0; k < i; ++k) item = e.Tree.NextSibling(item);
    Act(e, e.Tree.NextSibling(item + 1), itemdata::kAdd);
  }
  const int32_t row_table = e.Tree.NextSibling(e.Tree.NextSibling(0));
  for (int32_t r = 0; r < rows; ++r) Act(e, row_table, itemdata::kAdd);
  return e.CommitItemData().value();
}

double MedianMilliseconds(int32_t window, int32_t rows) {
  const std::vector<uint8_t> value = SuperListValue(rows);
  std::vector<double> times;
  for (int run = 0; run < 5; ++run) {
    ItemDataEditor e;
    itemeditor::ItemTreeListView view(e, {window, Ids::kTreeListEx}, {window, Ids::kToolbarEx});
    e.InitItemEditor({window, Ids::kTreeListEx}, {window, Ids::kToolbarEx}, 16, {}, 1);
    e.LoadItemData(value);
    const int32_t item_table = e.Tree.NextSibling(0);
    e.ChooseTreeItem(item_table);
    times.push_back(testing::TimeOf([&] { e.RunToolbarButton(0); }));
  }
  return testing::Median(times);
}

}  // namespace

int main() {
  const int32_t window = testing::OpenBenchWindow();
  if (window == 0) return 1;
  const double small = MedianMilliseconds(window, 1000), large = MedianMilliseconds(window, 10000);
  std::printf("add item, shown: 1000 rows %.2f ms, 10000 rows %.2f ms (medians of 5)\n", small, large);
  std::printf("10x the rows costs %.2fx the time (limit 12x)%s\n", large / small, large / small <= 12.0 ? "" : "  OVER");
  framework::DestroyFormWindow(window);
  return 0;
}
