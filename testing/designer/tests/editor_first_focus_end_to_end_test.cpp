// After the load every editor window's first control has the keyboard focus: with no click, a
// real key sent through the system's input queue reaches it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "engine/abi/control_properties.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;

// The name of the control that has the keyboard focus now ("" when none has).
std::string FocusedControl(framework::AutomationClient& client) {
  const auto answer = client.Request({"focus"});
  return answer && answer->size() >= 4 && (*answer)[0] == "ok" ? (*answer)[3] : std::string();
}

void PressKey(WORD key) {
  for (DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    ASSERT_EQ(SendInput(1, &input, sizeof(input)), 1u);
  }
}

std::string Read(framework::AutomationClient& client, const std::string& control, int property) {
  return client.GetProperty(0, control, property).value_or("?");
}

Bytes ListSample() {
  for (const auto& sample : kItemWindowSamples) {
    if (sample.edit_type == 9) return golden::Hex(sample.sample);
  }
  return {};
}

TEST(EditorFirstFocusEndToEndTest, TheFirstControlTakesARealKeyAfterTheLoad) {
  constexpr int kText = props::EditboxEx::kContentCp936;
  struct Case {
    const char* extension;  // file mode opens the value by it
    Bytes value;
    const char* control;  // the editor's first control
    WORD key;
    int property;  // what the key changes, read before and after
  } cases[] = {
      {".txt", {'a', 0, 'b', 0, 0, 0}, "编辑框EX1", 'Q', kText},
      {".FontEx", {}, "字体名称编辑框EX5", 'Q', kText},
      {".LayoutEx", {}, "左边编辑框EX1", '7', kText},
      {".CharFormatEx", {}, "编辑框EX1", 'Q', kText},
      {".WebPageEx", {}, "模式组合框EX", VK_DOWN, props::ComboboxEx::kContentCp936},
      {".AttrEx", {}, "模式组合框EX", VK_DOWN, props::ComboboxEx::kContentCp936},
      {".ListDataEx", ListSample(), "编辑项目树形列表框EX", VK_DOWN, props::TreeListEx::kSelectedItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    DesignerHost host;
    const std::string path = host.data_file() + c.extension;
    ASSERT_TRUE(framework::WriteFileBytes(path, c.value));
    ASSERT_TRUE(host.StartProgram(Program(), {path}));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(AskUntilOk(client, {"get", "0", c.control, "0"}));
    ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
    EXPECT_EQ(FocusedControl(client), c.control);
    const std::string before = Read(client, c.control, c.property);
    // As in the skin editor's keyboard test: under Wine the input queue then reaches the program.
    SetForegroundWindow(host.window());
    PressKey(c.key);
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return Read(client, c.control, c.property) != before; }, kEndToEndWaitMs))
        << before;
    framework::DeleteFileAt(path);
  }
}

}  // namespace
}  // namespace lumo::designer
