// The automation channel's input requests on a framework window with the test binding: setting a
// property as a user's input would, holding Ctrl and Shift, and the answers of the requests that
// need the engine (menus, item controls, cells) when there is none.
#include <gtest/gtest.h>

#include "common/win/key_state.h"
#include "demos/forms/sample_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/automation_server.h"
#include "platform/framework/standin/tests/automation_tool_request.h"
#include "platform/framework/standin/tests/fake_binding.h"

namespace lumo::framework {
namespace {

using Ids = forms::SampleWindowIds;
using Answer = std::vector<std::string>;

// Each test opens the sample window on the fake binding with the automation channel on. OK presses
// record their arguments into heard_ and the Ctrl/Shift state into keys_. Event 3 of the skin
// button records only into heard_, so keys_ grows on OK presses alone.
class AutomationInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartWithFakeBinding();
    // Set before StartAutomationIfEnabled is called, so that the check right after sees the
    // channel running.
    SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"1");
    StartAutomationIfEnabled();
    ASSERT_TRUE(AutomationRunning());
    HandlerMap handlers{{"OnOkPressed", [this](const EventArgs& args) -> std::optional<int32_t> {
                           heard_.push_back(args);
                           // Read inside the handler, at the moment the press runs, so a hold is
                           // seen only if it still lasts then.
                           keys_.push_back({IsCtrlDown(), IsShiftDown()});
                           return std::nullopt;
                         }}};
    ASSERT_EQ(OpenWindow(forms::kSampleWindowLayout, handlers), Ids::kWindow);
    // Event 3 is the number the set requests below ask to raise.
    ASSERT_TRUE(BindEvent(Ids::kWindow, Ids::kSkinButton, 3, [this](const EventArgs& args) -> std::optional<int32_t> {
      heard_.push_back(args);
      return std::nullopt;
    }));
  }
  void TearDown() override { DestroyFormWindow(Ids::kWindow); }
  // The tests read property 18 back at ints[10] and property 21 at bytes[13] of this host.
  testing::FakeHost& Button() { return *testing::FakeBinding::Get().HostOf(Ids::kWindow, Ids::kSkinButton); }

  std::vector<EventArgs> heard_;
  std::vector<std::pair<bool, bool>> keys_;
};

TEST_F(AutomationInputTest, SetFromAnotherProcessStoresTheValueAndRaisesTheGivenEvent) {
  // Fields are: request, window (0 here resolves to the sample window), control by name, property,
  // value form, value, and event to raise.
  testing::AutomationToolRequest set({"set", "0", "皮肤按钮EX1", "18", "int", "-42", "3"});
  ASSERT_TRUE(set.started());
  EXPECT_EQ(set.Finish(), 0u);
  EXPECT_EQ(Button().ints[10], -42);
  // The event is heard only once messages are pumped after the tool has ended, not inside the
  // request.
  ASSERT_TRUE(testing::PumpUntil([&] { return !heard_.empty(); }, 10000));
  EXPECT_EQ(heard_[0].control_id, Ids::kSkinButton);
  EXPECT_EQ(heard_[0].event, 3);
}

TEST_F(AutomationInputTest, SetTakesAnInt32ATextOrHexBytesAndRefusesWhatDoesNotFit) {
  const struct {
    Answer request;
    Answer answer;
  } cases[] = {
      {{"set", "0", "皮肤按钮EX1", "21", "hex", "00 ff10"},
       {"ok", std::to_string(Ids::kWindow), std::to_string(Ids::kSkinButton)}},
      {{"set", "0", "名称编辑框", "8", "text", "新名称"}, {"ok", std::to_string(Ids::kWindow), std::to_string(Ids::kNameEdit)}},
      {{"set", "0", "没有此控件", "18", "int", "1"}, {"error", "no such control"}},
      {{"set", "12345", "皮肤按钮EX1", "18", "int", "1"}, {"error", "no such control"}},
      {{"set", "0", "皮肤按钮EX1", "21", "hex", "0G"}, {"error", "bad hex bytes"}},
      {{"set", "0", "皮肤按钮EX1", "21", "hex", "abc"}, {"error", "bad hex bytes"}},
      {{"set", "0", "皮肤按钮EX1", "18", "int", "1x"}, {"error", "bad int32"}},
      {{"set", "0", "皮肤按钮EX1", "18", "real", "1"}, {"error", "value form is int, text or hex"}},
      {{"set", "0", "皮肤按钮EX1", "18", "text", "1"}, {"error", "no such property, or a value of another type"}},
      {{"set", "0", "皮肤按钮EX1", "99", "int", "1"}, {"error", "no such property, or a value of another type"}},
      {{"set", "0", "皮肤按钮EX1", "18", "int", "1", "x"}, {"error", "bad event number"}},
      {{"set", "0", "皮肤按钮EX1", "18"}, {"error", "set needs window, control, property, form and value"}},
  };
  // The trace names the control, property and value, so a failing case can be told apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request[2] + " " + c.request[3] + " " + (c.request.size() > 5 ? c.request[5] : ""));
    EXPECT_EQ(ServeAutomationRequest(c.request), c.answer);
  }
  // Spaces between hex digits are skipped ("00 ff10" gives three bytes), and the refused hex cases
  // left this value untouched.
  EXPECT_EQ(Button().bytes[13], (std::vector<uint8_t>{0x00, 0xFF, 0x10}));
  EXPECT_EQ(DescribeProperty(GetProperty(Ids::kWindow, Ids::kNameEdit, 8)), "新名称");
  // Neither kind has a change event of its own, and none was asked for: what runs after the
  // answers is only the press that follows them.
  EXPECT_EQ(ServeAutomationRequest({"press", "0", "确定"}).front(), "ok");
  // Waits on keys_, which only the OK handler fills.
  ASSERT_TRUE(testing::PumpUntil([&] { return !keys_.empty(); }, 10000));
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0].control_id, Ids::kOkButton);
}

TEST_F(AutomationInputTest, HeldKeysAreDownForTheNextRequestOnly) {
  // Both keys must be down while the next request's handler runs.
  EXPECT_EQ(ServeAutomationRequest({"hold", "ctrl", "shift"}), Answer{"ok"});
  EXPECT_EQ(ServeAutomationRequest({"press", "0", "确定"}).front(), "ok");
  ASSERT_TRUE(testing::PumpUntil([&] { return !keys_.empty(); }, 10000));
  EXPECT_EQ(keys_[0], (std::pair{true, true}));
  // The hold is let go after that one request. The second press must then see neither key.
  EXPECT_TRUE(testing::PumpUntil([] { return !IsCtrlDown() && !IsShiftDown(); }, 10000));
  EXPECT_EQ(ServeAutomationRequest({"press", "0", "确定"}).front(), "ok");
  ASSERT_TRUE(testing::PumpUntil([&] { return keys_.size() == 2; }, 10000));
  EXPECT_EQ(keys_[1], (std::pair{false, false}));

  // Only ctrl and shift are accepted, and an empty hold is refused with its usage line.
  EXPECT_EQ(ServeAutomationRequest({"hold", "alt"}), (Answer{"error", "no such key: alt"}));
  EXPECT_EQ(ServeAutomationRequest({"hold"}), (Answer{"error", "hold needs ctrl or shift"}));
}

// The fake binding has no engine, so these requests fail. An unknown control answers "no such
// control" ahead of the kind check, and a short request answers its usage line.
TEST_F(AutomationInputTest, EngineInputRequestsSayWhatIsMissing) {
  const struct {
    Answer request;
    Answer answer;
  } cases[] = {
      {{"choose", "确定"}, {"error", "no open menu or drop list"}},
      {{"choose"}, {"error", "choose needs an entry"}},
      {{"select", "0", "皮肤按钮EX1", "0"}, {"error", "not an item control"}},
      {{"select", "0", "没有此控件", "0"}, {"error", "no such control"}},
      {{"select", "0", "皮肤按钮EX1"}, {"error", "select needs window, control and index"}},
      {{"cell", "0", "皮肤按钮EX1", "0", "1", "12"}, {"error", "not an engine control"}},
      {{"cell", "0", "没有此控件", "0", "1", "12"}, {"error", "no such control"}},
      {{"cell", "0", "皮肤按钮EX1", "0"}, {"error", "cell needs window, control, row, column and text"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request[0]);
    EXPECT_EQ(ServeAutomationRequest(c.request), c.answer);
  }
}

}  // namespace
}  // namespace lumo::framework
