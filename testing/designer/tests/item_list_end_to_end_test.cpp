// The item-list editor window in the real program under Wine, driven by the designer stand-in in
// host mode: for every item edit type "确定" without a change, one change made through the window,
// and "取消"; "粘贴" of the window's own type and of others; Ctrl+S in a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "dispatch/clipboard_data.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/screenshot_step.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
constexpr int kOkButton = 7;
constexpr int kPasteButton = 3;
constexpr int kCancelButton = 8;

std::optional<EditDone> WaitForResult(DesignerHost& host) {
  if (!WaitForEditDone(host)) return std::nullopt;
  return host.edits_done()[0];
}

// What a test does in the window before it presses a command button; false when a step failed.
using WindowActions = std::function<bool(framework::AutomationClient&)>;

const ItemWindowSample& ListSample() { return ItemWindowSampleOf(9); }

// A key held down for real, through the system's input queue, until the end of the scope.
class KeyHeld {
 public:
  explicit KeyHeld(WORD key) : key_(key) { EXPECT_TRUE(SendKey(key_, false)); }
  ~KeyHeld() { EXPECT_TRUE(SendKey(key_, true)); }
  KeyHeld(const KeyHeld&) = delete;
  KeyHeld& operator=(const KeyHeld&) = delete;

 private:
  WORD key_;
};

// One program start in host mode on the host window, through which edits run one after another.
class HostEditRun {
 public:
  ~HostEditRun() {
    if (started_) {
      EXPECT_EQ(EndHostMode(host_), std::optional<DWORD>(0));
    }
  }
  // Writes the data file, starts the edit of the type, runs the actions, presses the command
  // button, and answers what the host was told (nothing when a step failed) and the data file.
  std::optional<std::pair<EditDone, std::vector<uint8_t>>> Edit(int32_t edit_type, const std::vector<uint8_t>& data,
                                                                const WindowActions& actions, int button) {
    const size_t done_before = host_.edits_done().size();
    if (!host_.WriteData(data)) return std::nullopt;
    const bool running = started_;
    started_ = true;
    if (!StartHostModeEdit(host_, HostEditRequest(-edit_type, host_.window()), running)) return std::nullopt;
    if (!client_) client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    if (!client_) return std::nullopt;
    if (actions && !actions(*client_)) return Failed("the actions in the window");
    if (!PressCommand(*client_, button)) return Failed("press " + std::to_string(button));
    if (!DesignerHost::PumpUntil([&] { return host_.edits_done().size() > done_before; }, kWaitMs))
      return Failed("no answer to the host");
    return std::pair{host_.edits_done()[done_before], host_.ReadData()};
  }

 private:
  static std::nullopt_t Failed(const std::string& step) {
    ADD_FAILURE() << "edit step failed: " << step;
    return std::nullopt;
  }

  DesignerHost host_;
  bool started_ = false;
  std::optional<framework::AutomationClient> client_;
};

// Every item edit type, one case each, in one run of the program each: "确定" without a change
// keeps the bytes and reports (1, 0); one change (the item clicked in the tree, a number typed into
// one of its rows, then "新增" on the item toolbar) and "确定" gives the bytes the editor gives
// alone; the same change and "取消" leaves the file and reports (0, 0).
class ItemTypesEndToEndTest : public ::testing::TestWithParam<size_t> {};

TEST_P(ItemTypesEndToEndTest, UnchangedChangedAndCancelledEdit) {
  const ItemWindowSample& s = kItemWindowSamples[GetParam()];
  SCOPED_TRACE(s.edit_type);
  const std::vector<uint8_t> sample = golden::Hex(s.sample);
  const WindowActions change = [&s](framework::AutomationClient& client) { return MakeSampleChange(client, s, kWaitMs); };
  HostEditRun run;
  const auto unchanged = run.Edit(s.edit_type, sample, {}, kOkButton);
  ASSERT_TRUE(unchanged);
  EXPECT_EQ(unchanged->first.wparam, 1u);
  EXPECT_EQ(unchanged->first.lparam, 0);
  EXPECT_EQ(golden::ToHex(unchanged->second), golden::ToHex(sample));

  const auto changed = run.Edit(s.edit_type, sample, change, kOkButton);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->first.wparam, 1u);
  EXPECT_EQ(golden::ToHex(changed->second), golden::ToHex(golden::Hex(s.changed)));

  const auto cancelled = run.Edit(s.edit_type, sample, change, kCancelButton);
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(cancelled->first.wparam, 0u);
  EXPECT_EQ(cancelled->first.lparam, 0);
  EXPECT_EQ(cancelled->second, sample);
}

INSTANTIATE_TEST_SUITE_P(EveryType, ItemTypesEndToEndTest,
                         ::testing::Range(size_t{0}, std::size(kItemWindowSamples)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return "EditType" + std::to_string(kItemWindowSamples[info.param].edit_type);
                         });

// "粘贴" takes only a value of the window's own type: another type's leaves the value as it was.
TEST(ItemListEndToEndTest, PasteTakesOnlyAValueOfTheWindowsType) {
  const ItemWindowSample& list = ListSample();
  const std::vector<uint8_t> sample = golden::Hex(list.sample);
  const std::vector<uint8_t> changed = golden::Hex(list.changed);
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases{
      {ClipboardDataText("TabDataEx", std::vector<uint8_t>{1, 2, 3}, ""), sample},
      {"plain text", sample},
      {ClipboardDataText("ListDataEx", changed, ""), changed},
  };
  for (const auto& [clipboard, expected] : cases) {
    SCOPED_TRACE(clipboard);
    ASSERT_TRUE(framework::SetClipboardText(clipboard));
    DesignerHost host;
    ASSERT_TRUE(host.WriteData(sample));
    ASSERT_TRUE(StartHostEdit(host, -9));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(PressCommand(client, kPasteButton));
    ASSERT_TRUE(PressCommand(client, kOkButton));
    const auto done = WaitForResult(host);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->wparam, 1u);
    EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(expected));
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  }
}

// An element attribute whose element type is none of the drop-down's choices (99) shows its rows,
// the number as the element-type drop-down's text; "确定" keeps the number.
TEST(ItemListEndToEndTest, ElementTypeOutsideTheChoicesShowsItsRows) {
  const ItemWindowSample& elements = ItemWindowSampleOf(17);
  std::vector<uint8_t> value = golden::Hex(elements.sample);
  // The chosen item's record: 156 bytes, a head of 16 bytes ending in its 7 members, each member
  // a kind, 12 bytes and its int32; the first member is the element type.
  const std::vector<uint8_t> head = golden::Hex("9C 00 00 00 FF C9 9A 3B 0C 00 00 00 00 00 00 00 07 00 00 00");
  const auto record = std::search(value.begin(), value.end(), head.begin(), head.end());
  ASSERT_NE(record, value.end());
  const size_t type_at = static_cast<size_t>(record - value.begin()) + head.size() + 16;
  ASSERT_EQ(value[type_at], 0);
  value[type_at] = 99;
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(value));
  ASSERT_TRUE(StartHostEdit(host, -17));
  auto client = Connect(host.process_id());
  const std::string item = std::to_string(elements.chosen_item);
  ASSERT_TRUE(AskUntilOk(client, {"select", "0", "编辑项目树形列表框EX", item}));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return ItemTreeSelects(client, elements.chosen_item); }, kWaitMs));
  std::optional<RowField> element_type;
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return (element_type = FindRowField(client, 1)).has_value(); }, kWaitMs))
      << "the element type's row is shown";
  const auto text = client.Request({"get", element_type->window, element_type->control,
                                    std::to_string(element_type->text_property)});
  ASSERT_TRUE(AnsweredOk(text) && text->size() >= 2);
  EXPECT_EQ((*text)[1], "99");
  EXPECT_TRUE(FindRowField(client, 7).has_value()) << "the rows of the first choice follow";
  ASSERT_TRUE(PressCommand(client, kOkButton));
  const auto done = WaitForResult(host);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->wparam, 1u);
  const std::vector<uint8_t> stored = host.ReadData();
  ASSERT_GT(stored.size(), type_at);
  EXPECT_EQ(golden::ToHex(stored), golden::ToHex(value));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

// Ctrl+S in a row ends the edit as "确定" does: the change is committed, written and reported
// (1, 0). Ctrl is held for real through SendInput; S comes as the row of the item that "新增" made
// raises a key-down.
TEST(ItemListEndToEndTest, CtrlSInARowEndsTheEditAsOk) {
  const ItemWindowSample& list = ListSample();
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(golden::Hex(list.sample)));
  ASSERT_TRUE(StartHostEdit(host, -9));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(MakeSampleChange(client, list, kWaitMs));
  // "新增" selects the item it made, whose panel then shows.
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !ItemTreeSelects(client, list.chosen_item); }, kWaitMs));
  std::optional<RowField> row;
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return (row = FindRowField(client, 1)).has_value(); }, kWaitMs));
  std::optional<EditDone> done;
  {
    KeyHeld ctrl(VK_CONTROL);
    ASSERT_TRUE(AskUntilOk(client, {"press", row->window, row->control, std::to_string(row->key_event), "256", "0",
                             std::to_string('S'), "0"}));
    done = WaitForResult(host);
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(done->wparam, 1u);
  EXPECT_EQ(done->lparam, 0);
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(golden::Hex(list.changed)));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, opens the item window in file mode on a
// list, a super list with rows and cells, a cursor set and a menu, with the samples' chosen item
// selected, each time writing <name>.ready there and going on once <name>.done exists
// (tools/skin_editor_screenshots.sh items takes the pictures).
TEST(ItemListEndToEndTest, ScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  struct Shot {
    int32_t edit_type;
    std::string extension;  // what file mode opens the type by
    std::string name;
  } shots[] = {{9, ".ListDataEx", "item-window-list"},
               {16, ".SuperListDataEx", "item-window-super-list"},
               {10, ".CurEx", "item-window-cursor-set"},
               {27, ".MenuDataEx", "item-window-menu"}};
  for (const auto& [edit_type, extension, name] : shots) {
    const ItemWindowSample& s = ItemWindowSampleOf(edit_type);
    DesignerHost host;
    const std::string path = host.data_file() + extension;
    ASSERT_TRUE(framework::WriteFileBytes(path, golden::Hex(s.sample)));
    ASSERT_TRUE(host.StartProgram(Program(), {path}));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(AskUntilOk(client, {"select", "0", "编辑项目树形列表框EX", std::to_string(s.chosen_item)}));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return ItemTreeSelects(client, s.chosen_item); }, kWaitMs));
    ASSERT_TRUE(ShootStep(client, host.process_id(), name));
    ASSERT_TRUE(PressCommand(client, kCancelButton));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    framework::DeleteFileAt(path);
  }
}

}  // namespace
}  // namespace lumo::designer
