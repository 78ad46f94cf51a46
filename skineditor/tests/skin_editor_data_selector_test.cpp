// The data selector over the open skin editor, in this process on the built engine module: a second
// skin edit while the skin editor's window is open goes through the launcher to the selector,
// modally over that window, for the skin type. What the selector hands back is the second edit's
// answer; the skin editor's own edit goes on untouched. The windows are driven by steps that run
// on a timer inside their modal loops.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/library_folder.h"
#include "editors/items/data_selector_window.h"
#include "forms/data_selector_window.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "skineditor/skin_editor_windows.h"
#include "testing/engine_module_beside.h"

namespace lumo::skineditor {
namespace {

using Bytes = std::vector<uint8_t>;
using SelectorIds = forms::DataSelectorIds;

constexpr int32_t kPasteButton = 3;
constexpr int32_t kOkButton = 7;
constexpr int32_t kCancelButton = 8;
constexpr ULONGLONG kDeadlineMs = 60000;

// The windows under test, owned here as the program's registry owns them.
SkinEditorWindows skin_editors;
editors::DataSelectorWindow data_selector;

void StartOnce() {
  static const bool started = [] {
    testing::InstallEngineModuleBesideProgram();
    hosts::RegisterControlHosts();
    framework::RunFramework([] { framework::QuitMessageLoop(0); });
    PlugSkinEditorWindows(&skin_editors);
    RegisterEditorWindow(EditorKind::kSkin, MainSkinEditor().Plug());
    RegisterDataSelector(data_selector.Plug());
    return true;
  }();
  (void)started;
}

// Steps run one after another on a timer tick; a step answers false to be tried again on the next
// tick. Past the deadline every window is destroyed, so that every modal loop ends.
using Step = std::function<bool()>;
std::deque<Step> g_steps;
ULONGLONG g_deadline = 0;
bool g_timed_out = false;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
  if (GetTickCount64() > g_deadline) {
    g_timed_out = true;
    g_steps.clear();
    framework::DestroyFormWindow(SelectorIds::kWindow);
    framework::DestroyFormWindow(forms::kSkinEditorIds.window);
    return;
  }
  if (g_steps.empty()) return;
  Step step = std::move(g_steps.front());
  g_steps.pop_front();
  if (!step()) g_steps.push_front(std::move(step));
}

void RunWithSteps(std::deque<Step> steps, const std::function<void()>& body) {
  g_steps = std::move(steps);
  g_timed_out = false;
  g_deadline = GetTickCount64() + kDeadlineMs;
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, RunNextStep);
  body();
  KillTimer(nullptr, timer);
  EXPECT_FALSE(g_timed_out) << "a step waited past the deadline";
  EXPECT_TRUE(g_steps.empty());
}

Step Press(int32_t index) {
  return [index] {
    framework::RaiseControlEvent(SelectorIds::kWindow, SelectorIds::kCommandBar, 0, {index, 0, 0, 0});
    return true;
  };
}

// A new skin of kind 700, as the skin editor takes four bytes of a kind.
const Bytes kSkinInput{0xBC, 0x02, 0, 0};

// The second edit opened over the skin editor: "确定" after a paste of a skin hands back the
// pasted skin, "取消" after the same paste the second edit's input. The selector belongs to the
// skin window and disables it while it runs; the skin editor's edit is not ended by it.
TEST(SkinEditorDataSelectorTest, SecondSkinEditOverTheOpenSkinEditorGoesToTheSelector) {
  StartOnce();
  ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
  const Bytes pasted{0x53, 0x4B, 0x01, 0x02};
  const Bytes second_input{7, 7, 7};
  const std::string type_name = EditTypeInfo(kEditTypeSkin, kEditTypeName, LibraryFolder());
  for (const auto& [button, expected] : {std::pair{kOkButton, pasted}, std::pair{kCancelButton, second_input}}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(framework::SetClipboardText(ClipboardDataText(type_name, pasted, "")));
    std::optional<Bytes> second_result;
    std::optional<Bytes> first_result;
    HWND skin_window = nullptr;
    RunWithSteps(
        {[&] {
           if (!MainSkinEditor().Loaded()) return false;
           skin_window = framework::WindowHandle(forms::kSkinEditorIds.window);
           second_result = OpenSkinEditor(second_input, false, kEditTypeSkin, nullptr);
           return true;
         },
         [] { return framework::IsWindowLoaded(SelectorIds::kWindow); },
         [&] {
           EXPECT_EQ(GetWindow(framework::WindowHandle(SelectorIds::kWindow), GW_OWNER), skin_window);
           EXPECT_FALSE(IsWindowEnabled(skin_window));
           EXPECT_EQ(DataSelector().edit_type, kEditTypeSkin);
           EXPECT_EQ(DataSelector().bytes, second_input);
           return true;
         },
         Press(kPasteButton), Press(button),
         [&] {
           if (!second_result) return false;
           EXPECT_TRUE(IsWindowEnabled(skin_window));
           EXPECT_TRUE(MainSkinEditor().Loaded()) << "the skin editor's edit goes on";
           framework::DestroyFormWindow(forms::kSkinEditorIds.window);
           return true;
         }},
        [&] { first_result = OpenSkinEditor(kSkinInput, false, kEditTypeSkin, nullptr); });
    ASSERT_TRUE(second_result);
    EXPECT_EQ(*second_result, expected);
    ASSERT_TRUE(first_result);
    EXPECT_EQ(*first_result, kSkinInput) << "closed without OK: the first edit's input";
    EXPECT_FALSE(framework::IsWindowLoaded(SelectorIds::kWindow));
  }
}

}  // namespace
}  // namespace lumo::skineditor
