// A tour of the windows with real input through the system's queue, one table per window, each
// case checked by its effect; the automation channel only finds, reads and waits. It begins with
// the item window's key map, pressed with Ctrl held in a parameter row clicked for real.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = kEndToEndWaitMs;
constexpr char kItemTree[] = "编辑项目树形列表框EX";
constexpr int kItemCancelButton = 8;

bool Until(const std::function<bool()>& condition) { return DesignerHost::PumpUntil(condition, kWaitMs); }

// How many items the item tree holds, once what was sent before has run.
int TreeItemCount(framework::AutomationClient& client) {
  if (!client.Sync(kWaitMs)) return -1;
  int count = 0;
  while (AnsweredOk(client.Request({"has", "0", kItemTree, std::to_string(count)}))) ++count;
  return count;
}

// What a key of the item editor's key map does to the tree.
enum class TreeEffect { kOneMore, kOneLess };

struct ItemKeyCase {
  const char* name;
  WORD key;  // pressed with Ctrl held
  TreeEffect effect;
};

constexpr ItemKeyCase kItemKeyCases[] = {
    {"CtrlEnterInsertsBefore", VK_RETURN, TreeEffect::kOneMore},
    {"CtrlPlusInsertsAfter", VK_ADD, TreeEffect::kOneMore},
    {"CtrlDeleteDeletes", VK_DELETE, TreeEffect::kOneLess},
    {"CtrlMinusDeletes", VK_SUBTRACT, TreeEffect::kOneLess},
    {"CtrlDashDeletes", VK_OEM_MINUS, TreeEffect::kOneLess},
};

class ItemWindowKeyTour : public ::testing::TestWithParam<ItemKeyCase> {};

// The list sample's chosen item selected, its first row clicked for real, then Ctrl and the key
// pressed for real; the tree shows the key's effect, and "取消" leaves the value as it came.
TEST_P(ItemWindowKeyTour, TheKeyActsFromAClickedRow) {
  const ItemKeyCase& c = GetParam();
  const ItemWindowSample& list = *std::find_if(std::begin(kItemWindowSamples), std::end(kItemWindowSamples),
                                               [](const auto& s) { return s.edit_type == 9; });
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(golden::Hex(list.sample)));
  ASSERT_TRUE(StartHostModeEdit(host, HostEditRequest(-list.edit_type, host.window())));
  auto client = Connect(host.process_id());
  const std::string item = std::to_string(list.chosen_item);
  ASSERT_TRUE(Until([&] { return AnsweredOk(client.Request({"select", "0", kItemTree, item})); }));
  ASSERT_TRUE(Until([&] { return ItemTreeSelects(client, list.chosen_item); }));
  std::optional<RowField> row;
  ASSERT_TRUE(Until([&] { return (row = FindRowField(client, 1)).has_value(); }));
  const int before = TreeItemCount(client);
  ASSERT_GT(before, 0);
  ASSERT_TRUE(ClickControl(client, host.process_id(), row->window, row->control));
  ASSERT_TRUE(Until([&] { return HasFocus(client, row->window, row->control); }));
  {
    KeyHeld ctrl(VK_CONTROL);
    ASSERT_TRUE(ctrl.held());
    ASSERT_TRUE(PressKeys({c.key}));
    ASSERT_TRUE(client.Sync(kWaitMs));
  }
  switch (c.effect) {
    case TreeEffect::kOneMore: EXPECT_TRUE(Until([&] { return TreeItemCount(client) > before; })); break;
    case TreeEffect::kOneLess: EXPECT_TRUE(Until([&] { return TreeItemCount(client) < before; })); break;
  }
  ASSERT_TRUE(PressCommand(client, kItemCancelButton));
  ASSERT_TRUE(Until([&] { return !host.edits_done().empty(); }));
  EXPECT_EQ(host.edits_done()[0].wparam, 0u);
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(golden::Hex(list.sample)));
  RemovePropW(host.window(), kHostRunningProperty);
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
}

INSTANTIATE_TEST_SUITE_P(KeyMap, ItemWindowKeyTour, ::testing::ValuesIn(kItemKeyCases),
                         [](const ::testing::TestParamInfo<ItemKeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumo::designer
