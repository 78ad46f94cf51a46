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
#include "testing/data_selector_steps.h"

namespace lumo::skineditor {
namespace {

using Bytes = std::vector<uint8_t>;
using SelectorIds = forms::DataSelectorIds;

constexpr int32_t kPasteButton = 3;
constexpr int32_t kOkButton = 7;
constexpr int32_t kCancelButton = 8;
using Step = lumo::testing::ModalStep;

// The skin editors under test, owned here as the program's registry owns them.
SkinEditorWindows skin_editors;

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
  PlugSkinEditorWindows(&skin_editors);
  lumo::testing::StartDataSelectorOver(EditorKind::kSkin, MainSkinEditor().Plug());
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
    lumo::testing::RunSelectorSteps(
        forms::kSkinEditorIds.window,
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
