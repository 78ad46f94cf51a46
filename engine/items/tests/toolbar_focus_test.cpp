// A real click on a toolbar leaves the keyboard focus with the control that had it, as the
// system's own toolbars do (wine64, real input through the system's queue).
#include "engine/abi/control_messages.h"
#include "engine/items/win/item_views.h"
#include "testing/engine_test_window.h"
#include "testing/real_input_queue.h"

namespace lumo::engine {
namespace {

int toolbar_presses = 0;

int32_t LUMO_ENGINE_CALL CountPresses(int32_t, int32_t code, int32_t, int32_t, int32_t, int32_t) {
  if (code == kEventLeftDown) ++toolbar_presses;
  return 0;
}

class ToolbarFocusTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    InstallItemViews();
  }
};

TEST_F(ToolbarFocusTest, AClickOnAToolbarLeavesTheFocusInTheEditBox) {
  SetForegroundWindow(top_);
  const int32_t edit = MakeHosted("EditboxEx", {.left = 20, .top = 20, .width = 200, .height = 30});
  const int32_t toolbar =
      MakeHosted("ToolbarEx", {.left = 20, .top = 80, .width = 300, .height = 40, .callback = &CountPresses});
  HWND field = GetWindow(hosts_[edit], GW_CHILD);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(test_input::ClickMiddleOf(field));
  ASSERT_TRUE(test_input::ServeUntil([&] { return GetFocus() == field; }));
  ASSERT_TRUE(test_input::ClickMiddleOf(hosts_[toolbar]));
  ASSERT_TRUE(test_input::ServeUntil([] { return toolbar_presses > 0; }));
  EXPECT_EQ(GetFocus(), field);
}

}  // namespace
}  // namespace lumo::engine
