// The skin editor's opened answer, in this process on the built engine module: what it notes at
// open is what an unchanged "确定" then hands back, so an edit compares like with like. Bytes that
// are no whole skin (a damaged skin, bytes of no skin form) are kept and answered as they came; a
// whole skin, a kind code and the empty value of a file that could not be read answer the skin
// the editor packs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/bytes/kept_original.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "skineditor/skin_editor_windows.h"
#include "testing/form_window_test.h"
#include "testing/empty_dialog_skin.h"
#include "testing/golden_bytes.h"
#include "testing/modal_steps.h"

namespace lumo::skineditor {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr int32_t kOkButton = 8;

// The skin editors under test, owned here as the program's registry owns them.
SkinEditorWindows skin_editors;

TEST(SkinEditorOpenedAnswerTest, OpenedAnswerIsWhatAnUnchangedConfirmHandsBack) {
  lumo::testing::StartFrameworkWithEngine();
  PlugSkinEditorWindows(&skin_editors);
  RegisterEditorWindow(EditorKind::kSkin, MainSkinEditor().Plug());
  const Bytes dialog = lumo::testing::EmptyDialogSkin();
  ASSERT_EQ(dialog.size(), 1680u);
  const Bytes cut(dialog.begin(), dialog.end() - 1);
  const Bytes no_skin{'n', 'o', 't', ' ', 'a', ' ', 's', 'k', 'i', 'n', '!'};
  struct Case {
    const char* what;
    Bytes input;
    bool damaged;  // said so in one box at open, and answered as it came
    std::optional<Bytes> answer;  // the packed skin, when it is known here
  } cases[] = {
      {"a kind code", {0xBC, 0x02, 0, 0}, false, dialog},
      {"a whole skin", dialog, false, dialog},
      {"a skin cut by one byte", cut, true, cut},
      {"bytes of no skin form", no_skin, true, no_skin},
      {"the empty value of a file that could not be read", {}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> boxes;
    const framework::MessageBoxAnswerer before = framework::SetMessageBoxAnswerer([&](const auto& box) {
      boxes.push_back(box.text);
      return IDOK;
    });
    std::optional<Bytes> opened;
    Bytes result;
    const lumo::testing::ModalStepsOutcome outcome = lumo::testing::RunModalSteps(
        {lumo::testing::WhenLoaded(forms::kSkinEditorIds.window,
                                   [&] {
                                     opened = HandoffOf(EditorKind::kSkin).opened_answer;
                                     framework::RaiseControlEvent(forms::kSkinEditorIds.window,
                                                                  forms::kSkinEditorIds.command_bar, 0,
                                                                  {kOkButton, 0, 0, 0});
                                   })},
        [&] { result = OpenSkinEditor(c.input, false, kEditTypeSkin, nullptr); },
        [] { framework::DestroyFormWindow(forms::kSkinEditorIds.window); });
    framework::SetMessageBoxAnswerer(before);
    ASSERT_TRUE(outcome.ok()) << outcome;
    EXPECT_EQ(boxes, c.damaged ? std::vector<std::string>{kDamagedValueText} : std::vector<std::string>{})
        << "one box at open, no question at an unchanged confirm";
    ASSERT_TRUE(opened);
    EXPECT_EQ(golden::ToHex(*opened), golden::ToHex(result));
    if (c.answer) {
      EXPECT_EQ(golden::ToHex(result), golden::ToHex(*c.answer));
    }
    EXPECT_FALSE(ChangedFromOpened(HandoffOf(EditorKind::kSkin), result));
  }
}

}  // namespace
}  // namespace lumo::skineditor
