// The skin rows of a parameter panel with the nested skin editor plugged in as the program plugs
// it, on real engine controls: the row's button opens the nested skin editor on the row's value,
// "确定" there makes the edited skin the value and "取消" keeps it; a cursor-set element edited
// from that editor opens the nested item-list window; closing a skin editor takes the material and
// picture editors opened over it. The windows are driven through the automation channel from
// inside their modal loops.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/engine_entries.h"
#include "dispatch/edit_frame.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "editors/params/framework_panel_port.h"
#include "editors/params/param_edit_panel.h"
#include "editors/params/param_panel_layout.h"
#include "editors/items/item_list_editor_window.h"
#include "editors/values/picture_property_editor.h"
#include "editors/params/row_pickers.h"
#include "editors/params/tests/param_rows.h"
#include "forms/item_list_editor_window.h"
#include "forms/material_editor_window.h"
#include "forms/param_edit_panel.h"
#include "forms/picture_property_editor.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skineditor/skin_editor_windows.h"
#include "testing/form_window_test.h"
#include "testing/modal_steps.h"

namespace lumo::skineditor {
namespace {

using editors::Bytes;
using editors::FormControl;
using editors::testing::MakeRow;
using forms::ParamEditPanelIds;
using lumo::testing::PumpMessages;

constexpr int32_t kNestedSkin = forms::kNestedSkinEditorIds.window;
constexpr int32_t kNestedItems = forms::kNestedItemEditorIds.window;
constexpr int32_t kMaterial = forms::MaterialEditorIds::kWindow;
constexpr int32_t kPicture = forms::PicturePropertyEditorIds::kWindow;
constexpr int kNestedSkinOk = 7, kNestedSkinCancel = 8, kItemsOk = 7, kMaterialPickPicture = 6;

using lumo::testing::ModalStep;

// The automation requests the steps sent that were not taken, by their control.
struct StepRequests {
  std::vector<std::string> failed;
} step_requests;

// An automation request to this process, sent once `window` is open.
ModalStep Ask(int32_t window, std::vector<std::string> request) {
  return lumo::testing::WhenLoaded(window, [request = std::move(request)] {
    auto client = framework::AutomationClient::Connect(GetCurrentProcessId(), 20000);
    const auto answer = client ? client->Request(request) : std::nullopt;
    if (!answer || answer->empty() || (*answer)[0] != "ok") step_requests.failed.push_back(request[2]);
  });
}

ModalStep PressCommand(int32_t window, int32_t bar, int index) {
  return Ask(window, {"press", std::to_string(window), std::to_string(bar), "0", std::to_string(index)});
}
ModalStep SkinCommand(int index) { return PressCommand(kNestedSkin, forms::kNestedSkinEditorIds.command_bar, index); }
ModalStep ItemsCommand(int index) {
  return Ask(kNestedItems, {"press", std::to_string(kNestedItems), "辅助功能工具条EX7", "0", std::to_string(index)});
}
// A double click on the element's icon edits it.
ModalStep EditElement(int item) {
  return Ask(kNestedSkin, {"press", std::to_string(kNestedSkin), std::to_string(forms::kNestedSkinEditorIds.icon_list),
                           "6", std::to_string(item)});
}

// Closes the nested skin editor, as the end of the edit would, once `window` is open over it.
ModalStep CloseSkinEditorOver(int32_t window) {
  return lumo::testing::WhenLoaded(window, [] { framework::DestroyFormWindow(kNestedSkin); });
}

// Runs `body` with the steps; a step that never comes closes every window they drive.
void RunSteps(std::deque<ModalStep> steps, const std::function<void()>& body) {
  step_requests.failed.clear();
  const lumo::testing::ModalStepsOutcome outcome = lumo::testing::RunModalSteps(std::move(steps), body, [] {
    for (int32_t window : {kPicture, kMaterial, kNestedItems, kNestedSkin}) framework::DestroyFormWindow(window);
  });
  PumpMessages();
  EXPECT_TRUE(outcome.ok()) << outcome;
  EXPECT_TRUE(step_requests.failed.empty()) << step_requests.failed.front();
}

int32_t Int32At(const Bytes& bytes, size_t offset) {
  int32_t value = 0;
  if (offset + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

// The windows the rows open, owned here as the program's registry owns them.
editors::PicturePropertyEditor picture_window;
editors::NestedItemEditorWindow nested_item_window;
SkinEditorWindows skin_editors;

class SkinRowPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterEditorWindow(EditorKind::kPicture, picture_window.Plug());
      PlugSkinEditorWindows(&skin_editors);
      editors::PlugNestedItemListEditor(&nested_item_window);
      return true;
    }();
    (void)registered;
    lumo::testing::StartFrameworkWithEngine();
    ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
    row_editors_.skin = [](std::span<const uint8_t> skin) { return OpenNestedSkinEditor(skin, nullptr); };
    editors::PlugRowEditors(&row_editors_);
    port_.screenHeight = [] { return 600; };
    framework::HandlerMap handlers;
    for (std::string_view name : forms::ParamPanelEventNames())
      handlers.emplace(std::string(name), [this, name](const framework::EventArgs& e) -> std::optional<int32_t> {
        return panel_->DispatchRowEvent(name, e.args[0], e.args[1], e.args[2], e.args[3]);
      });
    panel_ = std::make_unique<editors::ParamEditPanel>(
        port_, editors::PanelOwner{}, editors::MakeRowPickers([this] { return framework::WindowHandle(window_); }));
    window_ = framework::OpenWindow(forms::kParamPanelTestLayout, handlers);
    ASSERT_NE(window_, 0);
    auto at = [this](int32_t id) { return FormControl{window_, id}; };
    panel_->SetPanelGeometry({at(ParamEditPanelIds::kViewport), at(ParamEditPanelIds::kContent), at(ParamEditPanelIds::kScrollBar),
                              at(ParamEditPanelIds::kLabelTemplate), at(ParamEditPanelIds::kButtonTemplate),
                              at(ParamEditPanelIds::kSlideTemplate), at(ParamEditPanelIds::kEditTemplate),
                              at(ParamEditPanelIds::kComboTemplate)},
                             editors::kMaterialEditor);
    // A box (the pending notice) is answered and recorded, so that a missing window fails the
    // test instead of waiting.
    framework::SetMessageBoxAnswerer([this](const framework::MessageBoxRequest& r) {
      boxes_.push_back(r.text);
      return IDOK;
    });
    PumpMessages();
  }
  void TearDown() override {
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
    framework::SetMessageBoxAnswerer({});
    editors::PlugRowEditors(nullptr);
    if (framework::IsWindowLoaded(window_)) framework::DestroyFormWindow(window_);
    PumpMessages();
  }

  // Presses the row's button with the steps queued for the windows it opens; answers the row's
  // value once the picker has returned.
  Bytes Pick(int32_t row, std::deque<ModalStep> steps) {
    RunSteps(std::move(steps), [&] {
      framework::RaiseControlEvent(window_, panel_->FindButtonClone(editors::RowTag(row, 2)).control, 0, {});
    });
    EXPECT_FALSE(framework::IsWindowLoaded(kNestedSkin));
    return panel_->rows[static_cast<size_t>(row - 1)].value;
  }

  editors::FrameworkPanelPort port_;
  editors::RowEditors row_editors_;
  std::unique_ptr<editors::ParamEditPanel> panel_;
  int32_t window_ = 0;
  std::vector<std::string> boxes_;
};

// A kind code alone loads as the empty skin of that kind (24 elements of the dialog box, 1680
// bytes packed): "确定" hands that skin to the row, "取消" leaves the value, on both skin rows.
TEST_F(SkinRowPickerTest, ConfirmedNestedEditSetsTheValueCancelledKeepsIt) {
  const Bytes kind_only{0xBC, 0x02, 0, 0};
  for (const char* kind : {"皮肤", "控制钮皮肤"}) {
    SCOPED_TRACE(kind);
    panel_->BuildParamRows({MakeRow(kind, kind_only)}, 0, 0);
    PumpMessages();
    EXPECT_EQ(Pick(1, {SkinCommand(kNestedSkinCancel)}), kind_only);
    const Bytes confirmed = Pick(1, {SkinCommand(kNestedSkinOk)});
    EXPECT_EQ(confirmed.size(), 1680u);
    EXPECT_EQ(Int32At(confirmed, 20), 700);
    EXPECT_EQ(Pick(1, {SkinCommand(kNestedSkinCancel)}), confirmed) << "a cancel keeps the confirmed value";
  }
}

// Elements 3 ("窗口光标", a cursor set) and 4 ("窗口控制按钮", control buttons) of a dialog-box skin
// are edited in the nested item-list window, also from a skin editor that a row of an item-list
// edit opened; its "确定" puts the window's bytes into the element as a picture.
TEST_F(SkinRowPickerTest, CursorSetAndControlButtonElementsOpenTheNestedItemWindow) {
  for (const int item : {2, 3}) {
    SCOPED_TRACE(item);
    panel_->BuildParamRows({MakeRow("皮肤", Bytes{0xBC, 0x02, 0, 0})}, 0, 0);
    PumpMessages();
    const Bytes skin = Pick(1, {EditElement(item), ItemsCommand(kItemsOk), SkinCommand(kNestedSkinOk)});
    EXPECT_EQ(Int32At(skin, 20), 700);
    EXPECT_EQ(Int32At(skin, 24), 1) << "one picture";
    for (int element = 0; element < 24; ++element)
      EXPECT_EQ(Int32At(skin, 240 + element * 60), element == item ? 0 : -1) << "element " << element + 1;
  }
}

// Closing the skin editor while its element is being edited takes the material editor, and the
// picture editor opened from it, with it; the row keeps its value.
TEST_F(SkinRowPickerTest, ClosingTheSkinEditorClosesTheMaterialAndPictureEditors) {
  const Bytes window_kind{0xE8, 0x03, 0, 0};  // kind 1000: element 1 ("背景") is a material
  panel_->BuildParamRows({MakeRow("皮肤", window_kind)}, 0, 0);
  PumpMessages();
  for (const bool picture_editor : {false, true}) {
    SCOPED_TRACE(picture_editor);
    std::deque<ModalStep> steps{EditElement(0)};
    if (picture_editor) {
      steps.push_back(PressCommand(kMaterial, forms::MaterialEditorIds::kCommandBar, kMaterialPickPicture));
      steps.push_back(CloseSkinEditorOver(kPicture));
    } else {
      steps.push_back(CloseSkinEditorOver(kMaterial));
    }
    EXPECT_EQ(Pick(1, std::move(steps)), window_kind);
    EXPECT_FALSE(framework::IsWindowLoaded(kMaterial));
    EXPECT_FALSE(framework::IsWindowLoaded(kPicture));
  }
}

// Docked in the edit frame the skin editor is a child window and owns nothing: closing it while an
// element is in the material editor still closes that editor. A plain window stands for the frame.
TEST(SkinEditorClosingTest, DockedSkinEditorTakesItsMaterialEditor) {
  lumo::testing::StartFrameworkWithEngine();
  ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
  PlugSkinEditorWindows(&skin_editors);
  RegisterEditorWindow(EditorKind::kSkin, MainSkinEditor().Plug());
  const int32_t frame = framework::OpenWindow(forms::kParamPanelTestLayout, {});
  ASSERT_NE(frame, 0);
  constexpr int32_t kMain = forms::kSkinEditorIds.window;
  (void)OpenSkinEditor(std::vector<uint8_t>{0xE8, 0x03, 0, 0}, true, kEditTypeSkin, nullptr);
  ASSERT_TRUE(lumo::testing::PumpUntil([] { return framework::IsWindowLoaded(kMain); }, 60000));
  MakeChildOf(framework::WindowHandle(kMain), framework::WindowHandle(frame));
  bool steps_done = false;
  RunSteps({Ask(kMain, {"press", std::to_string(kMain), std::to_string(forms::kSkinEditorIds.icon_list), "6", "0"}),
            lumo::testing::WhenLoaded(kMaterial, [] { framework::DestroyFormWindow(kMain); }),
            lumo::testing::Do([&] { steps_done = true; })},
           [&] {
             EXPECT_TRUE(lumo::testing::PumpUntil(
                 [&] { return steps_done && !framework::IsWindowLoaded(kMain) && !framework::IsWindowLoaded(kMaterial); },
                 60000));
           });
  EXPECT_FALSE(framework::IsWindowLoaded(kMaterial));
  framework::DestroyFormWindow(frame);
  PumpMessages();
}

}  // namespace
}  // namespace lumo::skineditor
