// The item-list editor window in the real program under Wine, driven by the designer stand-in in
// host mode: "确定" without a change, one change made through the window, and "取消".
#include <gtest/gtest.h>

#include <string>

#include "dispatch/clipboard_data.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
constexpr int kOkButton = 7;
constexpr int kPasteButton = 3;
constexpr int kCancelButton = 8;

std::string Program() { return ProgramFolder() + "lumo\\LumoAttributeEditor_lumo.exe"; }

// Host mode on the host window for the edit type (a negative control kind names the edit type).
bool StartHostEdit(DesignerHost& host, int32_t edit_type) {
  EditRequest request;
  request.command = kEditCommandStart;
  request.control_kind = -edit_type;
  request.parent_window = static_cast<int32_t>(reinterpret_cast<intptr_t>(host.window()));
  request.host_flag = 1;
  if (!host.WriteCommand(request) || !host.StartHostMode(Program())) return false;
  if (!DesignerHost::PumpUntil([&] { return host.announcements() >= 1; }, kWaitMs)) return false;
  PostMessageW(host.link_window(), kHostLinkRunCommand, 0, 0);
  return true;
}

framework::AutomationClient Connect(DWORD pid) {
  auto client = framework::AutomationClient::Connect(pid, kWaitMs);
  if (!client) throw std::runtime_error("no automation channel");
  return std::move(*client);
}

// Sends the request until the control is there and takes it.
bool Ask(framework::AutomationClient& client, const std::vector<std::string>& request) {
  return DesignerHost::PumpUntil(
      [&] {
        auto answer = client.Request(request);
        return answer && !answer->empty() && (*answer)[0] == "ok";
      },
      kWaitMs);
}

bool PressCommand(framework::AutomationClient& client, int index) {
  return Ask(client, {"press", "0", "辅助功能工具条EX7", "0", std::to_string(index)});
}

std::optional<EditDone> WaitForResult(DesignerHost& host) {
  if (!DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs)) return std::nullopt;
  return host.edits_done()[0];
}

void EndHostMode(DesignerHost& host) {
  RemovePropW(host.window(), kHostRunningProperty);
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
}

void OkWithoutAChange(const ItemWindowSample& param) {
  const std::vector<uint8_t> sample = golden::Hex(param.sample);
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(sample));
  ASSERT_TRUE(StartHostEdit(host, param.edit_type));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(PressCommand(client, kOkButton));
  const auto done = WaitForResult(host);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->wparam, 1u);
  EXPECT_EQ(done->lparam, 0);
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(sample));
  EndHostMode(host);
}

void ChangeThenOk(const ItemWindowSample& param) {
  const std::vector<uint8_t> sample = golden::Hex(param.sample);
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(sample));
  ASSERT_TRUE(StartHostEdit(host, param.edit_type));
  auto client = Connect(host.process_id());
  // The item clicked in the tree (its event 0), then "新增", the item toolbar's first button.
  ASSERT_TRUE(Ask(client, {"select", "0", "编辑项目树形列表框EX", std::to_string(param.chosen_item)}));
  ASSERT_TRUE(Ask(client, {"select", "0", "编辑项目工具条EX1", "0"}));
  ASSERT_TRUE(PressCommand(client, kOkButton));
  const auto done = WaitForResult(host);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->wparam, 1u);
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(golden::Hex(param.changed)));
  EndHostMode(host);
}

void ChangeThenCancel(const ItemWindowSample& param) {
  const std::vector<uint8_t> sample = golden::Hex(param.sample);
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(sample));
  ASSERT_TRUE(StartHostEdit(host, param.edit_type));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(Ask(client, {"select", "0", "编辑项目树形列表框EX", std::to_string(param.chosen_item)}));
  ASSERT_TRUE(Ask(client, {"select", "0", "编辑项目工具条EX1", "0"}));
  ASSERT_TRUE(PressCommand(client, kCancelButton));
  const auto done = WaitForResult(host);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->wparam, 0u);
  EXPECT_EQ(done->lparam, 0);
  EXPECT_EQ(host.ReadData(), sample);
  EndHostMode(host);
}

TEST(ItemListEndToEndTest, OkWithoutAChangeKeepsTheBytesAndReportsConfirmed) {
  for (const ItemWindowSample& sample : kItemWindowSamples) {
    SCOPED_TRACE(sample.edit_type);
    OkWithoutAChange(sample);
  }
}

TEST(ItemListEndToEndTest, ChangeThroughTheWindowGivesTheGoldenBytes) {
  for (const ItemWindowSample& sample : kItemWindowSamples) {
    SCOPED_TRACE(sample.edit_type);
    ChangeThenOk(sample);
  }
}

TEST(ItemListEndToEndTest, CancelAfterAChangeLeavesTheFileAndReportsCancelled) {
  for (const ItemWindowSample& sample : kItemWindowSamples) {
    SCOPED_TRACE(sample.edit_type);
    ChangeThenCancel(sample);
  }
}

// "粘贴" takes only a value of the window's own type: another type's leaves the value as it was.
TEST(ItemListEndToEndTest, PasteTakesOnlyAValueOfTheWindowsType) {
  const ItemWindowSample& list = kItemWindowSamples[0];
  ASSERT_EQ(list.edit_type, 9);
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
    ASSERT_TRUE(StartHostEdit(host, 9));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(PressCommand(client, kPasteButton));
    ASSERT_TRUE(PressCommand(client, kOkButton));
    const auto done = WaitForResult(host);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->wparam, 1u);
    EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(expected));
    EndHostMode(host);
  }
}

}  // namespace
}  // namespace lumo::designer
