// Times opening the item-list window on a list value (edit type 9) of 10,000 items in the real
// program in host mode, driven by the designer stand-in: from the request (message 10242) until
// the item tree shows every item. Against it, LoadItemData of the same value into a real tree list
// in this process (the built engine module). Runs alternate between the two; the first opening,
// which pays for the program's first window, is shown apart. Prints every run, the medians and
// their ratio (goal: at most 2x). A measuring program under wine64, not a test.
//
// Usage: item_window_open_timing.exe [runs] [items]   (default 7 runs of 10,000 items; with 1 item
// the time left is what opening the window costs whatever the list)
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "binding/commands.h"
#include "demos/forms/controls_demo_window.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "itemdata/engine_record.h"
#include "itemdata/item_data_editor.h"
#include "itemeditor/item_tree_list_view.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/automation_client.h"
#include "platform/framework/standin/automation_server.h"
#include "testing/designer/designer_host.h"
#include "testing/win_bench_window.h"

namespace {
using namespace lumo;
using Clock = testing::BenchClock;
using Ids = forms::ControlsDemoWindowIds;
using itemdata::Bytes;
using itemdata::ItemDataEditor;
using testing::Median;
using testing::Milliseconds;

constexpr int32_t kListEditType = 9;
constexpr int32_t kDefaultItems = 10000;
constexpr DWORD kWaitMs = 120000;
constexpr int kCancelButton = 8;
constexpr char kItemTree[] = "编辑项目树形列表框EX";

ItemDataEditor ListEditor() {
  ItemDataEditor e;
  e.EditType = kListEditType;
  e.SetupDataKind();
  return e;
}

// The packed list value with `count` titled items, in the form the editor writes it back.
Bytes ListValue(int32_t count) {
  Bytes value;
  {
    itemdata::EngineRecord root;
    root.Append(10);
    root.SetInt(0, ListEditor().DataKindCode);
    itemdata::RecordRef items = root.Member(1);
    for (int32_t i = 0; i < count; ++i) {
      itemdata::RecordRef item = items.Member(items.Append());
      item.Append(5);
      item.SetInt(0, i);
      item.SetBin(1, Bytes{});
      const std::string number = std::to_string(i);
      item.SetText(2, itemdata::EngineText(u"项目" + std::u16string(number.begin(), number.end())));
      item.SetInt(3, -16777216);
      item.SetInt(4, 35);
    }
    root.Member(9).Append(2);
    value = root.Pack();
  }
  ItemDataEditor e = ListEditor();
  e.LoadItemData(value);
  return e.PackGenericItemData();
}

// The number of items that the automation channel's "has" finds in the tree list (items inside a
// folded item are not reachable).
int32_t ReachableItems(const std::function<bool(int32_t)>& has, int32_t count) {
  int32_t low = 0, high = count + 1;  // the answer lies in [low, high)
  while (high - low > 1) {
    const int32_t middle = (low + high) / 2;
    (has(middle - 1) ? low : high) = middle;
  }
  return low;
}

// LoadItemData of the value into the demo window's tree list, as the item-list window's editor
// does with its view attached. Answers the time and the number of reachable tree items.
std::pair<double, int32_t> TimeLoad(int32_t window, const Bytes& value) {
  ItemDataEditor e;
  itemeditor::ItemTreeListView view(e, {window, Ids::kTreeListEx}, {window, Ids::kToolbarEx});
  e.InitItemEditor({window, Ids::kTreeListEx}, {window, Ids::kToolbarEx}, kListEditType, {}, 1);
  const double time = testing::TimeOf([&] { e.LoadItemData(value); });
  const auto has = [window](int32_t item) {
    return framework::ServeAutomationRequest({"has", std::to_string(window), "TreeListEx", std::to_string(item)})
               .front() == "ok";
  };
  return {time, ReachableItems(has, GetItemCount_TreeListEx(ControlRef{window, Ids::kTreeListEx}))};
}

// Asks until the condition holds, pumping the host's messages in between.
bool PollUntil(const std::function<bool()>& condition) {
  return designer::DesignerHost::PumpUntil(condition, kWaitMs);
}

// One host-mode program through which the edits run one after another.
class HostedProgram {
 public:
  bool Start(const Bytes& value) {
    if (!host_.WriteData(value) || !WriteRequest() ||
        !host_.StartHostMode(designer::ProgramFolder() + "lumo\\LumoAttributeEditor_lumo.exe"))
      return false;
    if (!PollUntil([&] { return host_.announcements() >= 1; })) return false;
    client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    return client_.has_value();
  }

  ~HostedProgram() {
    RemovePropW(host_.window(), kHostRunningProperty);
    (void)host_.WaitForExit(kWaitMs);
  }

  // Posts the request and answers the time until the tree shows its last item; then cancels the
  // edit and waits for the window to go. Nothing when a step failed.
  std::optional<double> TimeOpen(int32_t tree_items) {
    const size_t done_before = host_.edits_done().size();
    if (!WriteRequest()) return std::nullopt;
    const auto start = Clock::now();
    PostMessageW(host_.link_window(), kHostLinkRunCommand, 0, 0);
    // Asked every 50 ms at most: a program that handles messages while it fills the tree answers
    // in between, and asking without pause would slow it down.
    auto asked = Clock::now() - std::chrono::seconds(1);
    const auto filled = [&] {
      if (Clock::now() - asked < std::chrono::milliseconds(50)) return false;
      asked = Clock::now();
      return ItemShown(tree_items - 1);
    };
    if (!PollUntil(filled)) {
      std::printf("item %d never showed; the program's last answer: %s\n", tree_items - 1, last_answer_.c_str());
      std::printf("the program's tree shows %d items\n",
                  ReachableItems([&](int32_t item) { return ItemShown(item); }, tree_items));
      return std::nullopt;
    }
    const auto end = Clock::now();
    const auto pressed = client_->Request({"press", "0", "辅助功能工具条EX7", "0", std::to_string(kCancelButton)});
    if (!pressed || pressed->empty() || (*pressed)[0] != "ok") return std::nullopt;
    if (!PollUntil([&] { return host_.edits_done().size() > done_before && !ItemShown(0); })) return std::nullopt;
    return Milliseconds(start, end);
  }

 private:
  bool ItemShown(int32_t item) {
    const auto answer = client_->Request({"has", "0", kItemTree, std::to_string(item)}, kWaitMs);
    last_answer_.clear();
    if (answer)
      for (const std::string& field : *answer) last_answer_ += field + " ";
    return answer && !answer->empty() && (*answer)[0] == "ok";
  }

  bool WriteRequest() {
    EditRequest request;
    request.command = kEditCommandStart;
    request.control_kind = -kListEditType;
    request.parent_window = static_cast<int32_t>(reinterpret_cast<intptr_t>(host_.window()));
    request.host_flag = 1;
    return host_.WriteCommand(request);
  }

  designer::DesignerHost host_;
  std::optional<framework::AutomationClient> client_;
  // The program's last answer to "has", for the message when the tree never filled.
  std::string last_answer_;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = testing::RunsFromCommandLine(argc, argv);
  const int32_t window = testing::OpenBenchWindow();
  if (window == 0) return 1;
  const int32_t items = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultItems;
  const Bytes value = ListValue(items);
  const auto [first_load, tree_items] = TimeLoad(window, value);
  std::printf("LoadItemData %.1f ms (%d reachable tree items, value of %zu bytes)\n", first_load, tree_items, value.size());
  if (tree_items <= 0) {
    std::printf("the tree shows no item for %d list items\n", items);
    return 1;
  }

  HostedProgram program;
  if (!program.Start(value)) {
    std::printf("the program did not start in host mode\n");
    return 1;
  }
  const std::optional<double> first = program.TimeOpen(tree_items);
  if (!first) {
    std::printf("the window did not show the value\n");
    return 1;
  }
  std::printf("first opening %.1f ms\n", *first);
  std::vector<double> loads, opens;
  for (int run = 0; run < runs; ++run) {
    const double load = TimeLoad(window, value).first;
    const std::optional<double> open = program.TimeOpen(tree_items);
    if (!open) {
      std::printf("run %d: the window did not show the value\n", run + 1);
      return 1;
    }
    loads.push_back(load);
    opens.push_back(*open);
    std::printf("run %2d  LoadItemData %8.1f ms  window opened %8.1f ms\n", run + 1, load, *open);
  }
  framework::DestroyFormWindow(window);
  const double load = Median(loads), open = Median(opens);
  std::printf("median  LoadItemData %8.1f ms  window opened %8.1f ms (%d runs)\n", load, open, runs);
  std::printf("opening costs %.2fx LoadItemData (limit 2x)%s\n", open / load, open / load <= 2.0 ? "" : "  OVER");
  return 0;
}
