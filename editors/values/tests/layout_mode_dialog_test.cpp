// The position-mode dialog with the real engine controls, driven through the automation channel
// from a second thread while PickLayoutMode runs its modal loop on this one.
#include <gtest/gtest.h>

#include <future>
#include <set>

#include "binding/hosts/control_hosts.h"
#include "dispatch/webview/tests/screen_capture.h"
#include "editors/values/layout_mode_dialog.h"
#include "engine/abi/control_properties.h"
#include "forms/layout_position_boxes.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/form_window_test.h"

namespace lumo::editors {
namespace {

constexpr DWORD kWaitMs = 60000;

using Driver = std::function<void(framework::AutomationClient&)>;

// Opens the dialog on `word`, lets `drive` work it from another thread, answers the word back.
int32_t PickDriven(int32_t word, const Driver& drive) {
  lumo::testing::StartFrameworkWithEngine();
  auto driver = std::async(std::launch::async, [&] {
    auto client = framework::AutomationClient::Connect(GetCurrentProcessId(), kWaitMs);
    if (!client) return;
    // The dialog is there once its OK button answers.
    const DWORD start = GetTickCount();
    while (!client->GetProperty(0, "确认按钮1", 20) && GetTickCount() - start < kWaitMs) Sleep(20);
    drive(*client);
  });
  const int32_t result = PickLayoutMode(word, nullptr);
  driver.get();
  return result;
}

// The dialog as it shows on the screen, written to build/screenshots/layout_mode_dialog.png.
void SaveScreenshot() {
  HWND dialog = FindWindowW(nullptr, L"布局编辑器");
  RECT rect{};
  if (!dialog || !test::DrawnWindowRect(dialog, &rect)) return;
  EXPECT_TRUE(test::WriteScreenPng(rect, test::ScreenshotPath(L"layout_mode_dialog.png")));
}

std::set<std::string> Ticked(framework::AutomationClient& client) {
  std::set<std::string> names;
  for (const auto& box : forms::kPositionBoxes) {
    if (client.GetProperty(0, box.name, props::ChoiceboxEx::kTicked) == "1") names.emplace(box.name);
  }
  return names;
}

void Tick(framework::AutomationClient& client, std::string_view name, bool ticked) {
  auto answer = client.Request({"set", "0", std::string(name), std::to_string(props::ChoiceboxEx::kTicked), "int",
                                ticked ? "1" : "0", "-"});
  EXPECT_TRUE(answer && !answer->empty() && (*answer)[0] == "ok") << name;
}

TEST(LayoutModeDialogTest, OpensWithTheWordsBoxesAndTheirBitsAsTags) {
  std::set<std::string> ticked;
  std::optional<std::string> tag, absolute_tag;
  const int32_t result = PickDriven(4 | 2, [&](framework::AutomationClient& client) {
    ticked = Ticked(client);
    tag = client.GetProperty(0, "左边_万分比_选择框EX4", props::ChoiceboxEx::kTagNumber);
    absolute_tag = client.GetProperty(0, "高度_绝对宽度选择框EX16", props::ChoiceboxEx::kTagNumber);
    SaveScreenshot();
    EXPECT_TRUE(client.Press("取消按钮2"));
  });
  EXPECT_EQ(ticked, (std::set<std::string>{"左边_居右选择框EX", "左边_万分比_选择框EX4", "顶边_居上选择框EX",
                                           "宽度_绝对选择框EX", "高度_绝对宽度选择框EX16"}));
  EXPECT_EQ(tag, "4");
  EXPECT_EQ(absolute_tag, "0");
  EXPECT_EQ(result, 4 | 2);
}

TEST(LayoutModeDialogTest, OkAnswersTheTickedBoxesAndCancelOrCloseTheInput) {
  struct Case {
    const char* what;
    int32_t input;
    Driver drive;
    int32_t expected;
  } cases[] = {
      {"nothing ticked", 4 | 2,
       [](framework::AutomationClient& client) {
         for (const auto& box : forms::kPositionBoxes) Tick(client, box.name, false);
         EXPECT_TRUE(client.Press("确认按钮1"));
       },
       0},
      {"changed then cancelled", 32768 | 4,
       [](framework::AutomationClient& client) {
         Tick(client, "宽度_相对父宽选择框EX", true);
         EXPECT_TRUE(client.Press("取消按钮2"));
       },
       32768 | 4},
      {"ok loses unknown bits", 32768 | 4 | 1024,
       [](framework::AutomationClient& client) {
         Tick(client, "高度_相对父高度选择框EX14", true);
         EXPECT_TRUE(client.Press("确认按钮1"));
       },
       4 | 1024 | 256},
      {"closed", 8,
       [](framework::AutomationClient& client) {
         Tick(client, "顶边_居下选择框EX", true);
         // Closed by its close box: posted to the dialog from this thread.
         HWND dialog = FindWindowW(nullptr, L"布局编辑器");
         ASSERT_TRUE(dialog);
         PostMessageW(dialog, WM_CLOSE, 0, 0);
       },
       8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PickDriven(c.input, c.drive), c.expected);
  }
}

}  // namespace
}  // namespace lumo::editors
