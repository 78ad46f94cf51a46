// Pop-up commands through the binding: the combo box's drop list on a form control, a menu,
// message and input boxes answered from another process through the framework's automation
// channel, and a timer that deletes itself, through the built engine module.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "common/text/wide_text.h"
#include "demos/forms/controls_demo_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/tests/automation_tool_request.h"
#include "testing/form_window_test.h"

namespace lumo {
namespace {

using Ids = forms::ControlsDemoWindowIds;

using framework::testing::AutomationToolRequest;
using framework::testing::BoxWatchdog;
using framework::testing::PumpUntil;

// Each test starts the framework with the engine, checks that one engine entry is bound, starts a
// thread timer running BoxWatchdog, and opens the controls demo window.
class PopupCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lumo::testing::StartFrameworkWithEngine();
    ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
    // With a null window, SetTimer makes a thread timer and returns its id, which TearDown kills.
    watchdog_ = SetTimer(nullptr, 0, framework::testing::kBoxWatchdogMs, BoxWatchdog);
    window_ = framework::OpenWindow(forms::kControlsDemoWindowLayout, {});
    ASSERT_NE(window_, 0);
  }
  void TearDown() override {
    KillTimer(nullptr, watchdog_);
    // The window is destroyed only if it is still loaded.
    if (framework::IsWindowLoaded(window_)) framework::DestroyFormWindow(window_);
  }
  int32_t window_ = 0;
  UINT_PTR watchdog_ = 0;
};

TEST_F(PopupCommandsTest, ComboBoxDropList) {
  const ControlRef combo{window_, Ids::kComboboxEx};
  const int32_t before = GetItemCount_DownlistEx_ComboboxEx(combo);
  // Inserting at -1 appends the item, so its index equals the count before. The 77 is the item
  // data read back below.
  const int32_t index = InsertItemA_DownlistEx_ComboboxEx(combo, -1, 1, 77, 0, "微软雅黑", int32_t(0xFF000000), 24);
  EXPECT_EQ(index, before);
  EXPECT_EQ(GetItemCount_DownlistEx_ComboboxEx(combo), before + 1);
  EXPECT_EQ(GetItemData_DownlistEx_ComboboxEx(combo, index), 77);
  EXPECT_EQ(GetItemTitleA_DownlistEx_ComboboxEx(combo, index), "微软雅黑");
  // GetItemTitle answers UTF-16 bytes: 4 characters at 2 bytes each, plus a 2-byte terminator,
  // make 10.
  EXPECT_EQ(GetItemTitle_DownlistEx_ComboboxEx(combo, index).size(), 10u) << "four characters and the terminator";
}

int32_t LUMO_ENGINE_CALL OnMenuItem(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }

TEST_F(PopupCommandsTest, MenuItemsKeepTheirTitles) {
  // The menu is made with three empty byte blocks and OnMenuItem as its routine.
  const int32_t menu = Create_MenuEx(16, 16, std::vector<uint8_t>{}, std::vector<uint8_t>{}, std::vector<uint8_t>{},
                                     255, &OnMenuItem, 0);
  ASSERT_NE(menu, 0);
  const int32_t item = InsertItem_MenuEx(menu, 0, -1, 0, 0, "删除元素", int32_t(0xFFC5C5C5), int32_t(0xFFC5C5C5),
                                         100, 35, false, 0);
  ASSERT_NE(item, 0);
  EXPECT_EQ(GetItemTitle_MenuEx(menu, item), "删除元素");
  // menu + 1 was never issued as a handle, so the title read through it is empty.
  EXPECT_EQ(GetItemTitle_MenuEx(menu + 1, item), "") << "a handle the engine did not issue";
}

TEST_F(PopupCommandsTest, MessageBoxAnsweredThroughTheAutomationChannel) {
  // The request has another process press the button titled "取消" once the box shows. Finish is
  // expected to answer 0.
  AutomationToolRequest press({"answer", "取消"});
  // The buttons are listed with "&&" between them. Pressing the second one makes MsgBox_Ex answer
  // 1.
  EXPECT_EQ(MsgBox_Ex(std::vector<uint8_t>{}, "提示", std::vector<uint8_t>{}, "确认删除这个文件吗?", "确定&&取消"), 1);
  EXPECT_EQ(press.Finish(), 0u);
}

TEST_F(PopupCommandsTest, InputBoxWritesThePressedButtonThroughAFullAddress) {
  // pressed starts at -5 so that a written 0 can be told apart from no write.
  int32_t pressed = -5;
  // This request types "素材目录" and presses the first button. The box answers the typed text and
  // writes 0 through the address.
  AutomationToolRequest type({"answer", "确定", "素材目录"});
  EXPECT_EQ(InputBox_Ex(std::vector<uint8_t>{}, "新建目录", std::vector<uint8_t>{}, "请输入目录名称", "确定&&取消", 0,
                        "新目录", 0, "", 0, false, &pressed),
            "素材目录");
  EXPECT_EQ(type.Finish(), 0u);
  EXPECT_EQ(pressed, 0);

  // Pressing the second button gives empty text and writes 1.
  AutomationToolRequest cancel({"answer", "取消"});
  EXPECT_EQ(InputBox_Ex(std::vector<uint8_t>{}, "新建目录", std::vector<uint8_t>{}, "请输入目录名称", "确定&&取消", 0,
                        "新目录", 0, "", 0, false, &pressed),
            "");
  EXPECT_EQ(cancel.Finish(), 0u);
  EXPECT_EQ(pressed, 1);
}

// The codes the timer routine was called with.
struct TimerLog {
  // The log is global because the engine calls the routine through a plain function pointer with
  // no captures.
  std::vector<int32_t> codes;
} timer_log;
int32_t LUMO_ENGINE_CALL DeleteOnFirstTick(int32_t timer, int32_t code, int32_t, int32_t, int32_t, EngineAddress) {
  timer_log.codes.push_back(code);
  // The routine deletes its own timer when called with code 1, from inside that call.
  if (code == 1) DeleteTimerEx(timer);
  return 0;
}

TEST_F(PopupCommandsTest, ATimerDeletesItselfInItsFirstTick) {
  timer_log.codes.clear();
  const int32_t timer = CreateTimerEx(30, 30, &DeleteOnFirstTick, 0, false, false, 32);
  ASSERT_NE(timer, 0);
  // The test waits up to 10000 ms for two calls, then pumps 200 ms more so that any further tick
  // would be logged.
  ASSERT_TRUE(PumpUntil([] { return timer_log.codes.size() >= 2; }, 10000));
  PumpUntil([] { return false; }, 200);
  // Exactly -1 then 1 shows that no tick arrived after the timer deleted itself.
  EXPECT_EQ(timer_log.codes, (std::vector<int32_t>{-1, 1}));
  DeleteTimerEx(timer);  // already deleted: nothing
}

}  // namespace
}  // namespace lumo
