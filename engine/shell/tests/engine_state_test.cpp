// One reset for the whole engine: after it no control, timer, menu or drop list answers any more,
// the shell's settings are as a fresh load finds them, and the engine makes new ones at once
// without giving a stale handle back its meaning.
#include <windows.h>

#include <gtest/gtest.h>

#include "engine/abi/control_kinds.h"
#include "engine/abi/internal_function_codes.h"
#include "engine/abi/popups_exports.h"
#include "engine/abi/shell_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/win/control_window.h"
#include "engine/core/web_view_paths.h"
#include "engine/popups/engine_timers.h"
#include "engine/popups/popup_lists.h"
#include "engine/popups/win/popups_install.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/shell/win/engine_state.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

constexpr int32_t kNeverDueMs = 3'600'000;

class EngineStateTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    InstallControlWindows();
    InstallPopups();
  }
};

int32_t MakeTimer() { return CreateTimerEx(kNeverDueMs, kNeverDueMs, 0, 0, 0, 0, 0); }

TEST_F(EngineStateTest, ResetLeavesTheEngineAsAFreshLoadFindsIt) {
  const int32_t parent = MakeHosted("PictureBoxEx", {.width = 100, .height = 80});
  const int32_t child = MakeHosted("PictureBoxEx", {.left = 5, .top = 5, .width = 20, .height = 20, .parent = parent});
  SetFocusControl(child);
  const int32_t timer = MakeTimer();
  const int32_t menu = CreatePopupList(kKindMenu);
  ASSERT_NE(FindControl(child), nullptr);
  ASSERT_TRUE(EngineTimerAlive(timer));
  ASSERT_NE(FindPopupList(menu), nullptr);
  CallInternalFunction_Ex(kInternalSetDesignMode, 1, 0, 0, 0);
  CallInternalFunction_Ex(kInternalAlternativeValue, 77, 0, 0, 9);
  SetWebViewLibraryPaths(u"C:\\a\\node.dll", u"C:\\b\\node.dll");
  ASSERT_EQ(CallInternalFunction_Ex(kInternalDesignMode, 0, 0, 0, 0), 1);
  ASSERT_TRUE(AlternativeMessageHandling());

  ResetEngineState();

  EXPECT_EQ(FindControl(parent), nullptr);
  EXPECT_EQ(FindControl(child), nullptr);
  EXPECT_EQ(FocusControl(), 0);
  EXPECT_FALSE(EngineTimerAlive(timer));
  EXPECT_EQ(FindPopupList(menu), nullptr);
  EXPECT_EQ(CallInternalFunction_Ex(kInternalDesignMode, 0, 0, 0, 0), 0);
  EXPECT_FALSE(AlternativeMessageHandling());
  EXPECT_EQ(AlternativeMessageValue(), 0);
  EXPECT_TRUE(WebViewLibraryPath(0).empty());
  EXPECT_TRUE(WebViewLibraryPath(1).empty());

  // The engine goes on: new objects work, and the old handles still name nothing.
  const int32_t again = MakeHosted("PictureBoxEx", {.width = 30, .height = 30});
  const int32_t timer_again = MakeTimer();
  const int32_t menu_again = CreatePopupList(kKindMenu);
  EXPECT_NE(FindControl(again), nullptr);
  EXPECT_TRUE(EngineTimerAlive(timer_again));
  EXPECT_NE(FindPopupList(menu_again), nullptr);
  EXPECT_EQ(FindControl(parent), nullptr);
  EXPECT_FALSE(EngineTimerAlive(timer));
  EXPECT_EQ(FindPopupList(menu), nullptr);
  DeleteTimerEx(timer_again);
  DestroyPopupList(menu_again);
}

}  // namespace
}  // namespace lumo::engine
