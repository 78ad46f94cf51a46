// Every product window the program opens, in the program itself: each layout event must name a
// handler of its window's table, or its control would do nothing (a renamed handler). The program
// notes each event it could not bind; the test channel's "unbound" reads them (the framework's
// own test shows a misnamed handler reported). One CTest entry per window and the windows it
// opens from there: the pickers, nested editors and dialogs, the parameter panel (in the item-list
// and material windows) and the skin editor's gallery. The list follows the editor kinds the
// program's registry plugs in (app/editor_registry.cpp, one window per kind): a kind no entry
// here opens is a failing entry of its own.
//
// The data selector opens only when an edit of the skin or item kind starts while that editor's
// window is open, which a running program never lets happen (a host's second start waits for the
// edit that runs); its window test checks its table in the same way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dispatch/editor_launchers.h"
#include "engine/abi/control_properties.h"
#include "forms/colour_picker_window.h"
#include "forms/control_gallery_window.h"
#include "forms/item_list_editor_window.h"
#include "forms/layout_mode_dialog.h"
#include "forms/material_editor_window.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/text_picture_generator.h"
#include "forms/web_picture_editor.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;
using Client = framework::AutomationClient;
using Steps = std::function<bool(Client&)>;

std::string Id(int32_t id) { return std::to_string(id); }

// Whether a control of the window answers.
bool Shows(Client& client, int32_t window, int32_t control) {
  return AskUntilOk(client, {"rect", Id(window), Id(control)});
}

// Presses a button of the window's command bar, then waits until the window is gone.
bool CloseWith(Client& client, int32_t window, int32_t command_bar, int button) {
  return PressThenWait(client, {"press", Id(window), Id(command_bar), "0", std::to_string(button)},
                       [&] { return !RequestOk(client, {"rect", Id(window), Id(command_bar)}); });
}

// The skin editor's kind chooser from "新建皮肤", closed with its "取消"; the nested skin editor on
// element 1 ("窗口皮肤"), closed with its "取消"; the nested item-list editor on element 3
// ("窗口光标", a cursor set), closed with its "取消".
bool OpenDialogSkinWindows(Client& client) {
  constexpr int kSkinNew = 5, kNestedSkinCancel = 8, kNestedItemCancel = 8;
  const auto& chooser = forms::kSkinKindChooserIds;
  const auto& nested = forms::kNestedSkinEditorIds;
  const auto& nested_items = forms::kNestedItemEditorIds;
  const std::string selected = std::to_string(props::IcoListboxEx::kSelectedItem);
  return PressCommand(client, kSkinNew) &&
         AskUntilOk(client, {"get", Id(chooser.window), Id(chooser.kind_list), selected}) &&
         PressThenWait(client, {"press", Id(chooser.window), Id(chooser.cancel_button), "0"}) &&
         PressThenWait(client, {"press", "0", "图标列表框EX1", "6", "0"}) &&
         AskUntilOk(client, {"get", Id(nested.window), Id(nested.icon_list), selected}) &&
         CloseWith(client, nested.window, nested.command_bar, kNestedSkinCancel) &&
         PressThenWait(client, {"press", "0", "图标列表框EX1", "6", "2"}) &&
         Shows(client, nested_items.window, nested_items.item_tree) &&
         CloseWith(client, nested_items.window, nested_items.command_bar, kNestedItemCancel);
}

// The skin editor's gallery, open with the editor while the preview is on; then the material
// editor from Enter on element 1.
bool OpenGalleryAndMaterialEditor(Client& client) {
  using Material = forms::MaterialEditorIds;
  const std::string visible = std::to_string(framework::kPropVisible);
  return AskUntilOk(client, {"get", Id(forms::ControlGalleryIds::kWindow), "0", visible}) &&
         PressThenWait(client, {"press", Id(forms::kSkinEditorIds.window), "图标列表框EX1", "21", "256", "0", "13", "0"}) &&
         Shows(client, Material::kWindow, Material::kBoard);
}

// The text picture generator from "生成文本图片", closed with its "取消"; then the web picture
// editor "在线图标库" from "从图标库选择".
bool OpenPictureEditorsWindows(Client& client) {
  using Generator = forms::TextPictureGeneratorIds;
  using WebPicture = forms::WebPictureEditorIds;
  constexpr int kGeneratorCancel = 2;
  return PressCommand(client, kPictureTextPicture) && Shows(client, Generator::kWindow, Generator::kCommandBar) &&
         CloseWith(client, Generator::kWindow, Generator::kCommandBar, kGeneratorCancel) &&
         PressCommand(client, kPictureIconLibrary) && Shows(client, WebPicture::kWindow, WebPicture::kToolbar);
}

// The colour picker from the button beside render parameter 2.
bool OpenColourPicker(Client& client) {
  using Picker = forms::ColourPickerIds;
  return RequestOk(client, {"select", "0", "渲染参数2工具条EX5", "0"}) && Shows(client, Picker::kWindow, Picker::kBoard);
}

// The layout mode dialog from the picker button of the sample item's row 2 ("布局模式") in the
// parameter panel.
bool OpenLayoutModeDialog(const ItemWindowSample& sample, Client& client) {
  using Dialog = forms::LayoutModeDialogIds;
  constexpr int kLayoutModeRow = 2;
  const std::string item = std::to_string(sample.chosen_item);
  std::optional<RowButton> button;
  return AskUntilOk(client, {"has", "0", "编辑项目树形列表框EX", item}) &&
         AskUntilOk(client, {"select", "0", "编辑项目树形列表框EX", item}) &&
         DesignerHost::PumpUntil([&] { return ItemTreeSelects(client, sample.chosen_item); }, kEndToEndWaitMs) &&
         DesignerHost::PumpUntil([&] { return (button = FindRowButton(client, kLayoutModeRow)).has_value(); },
                                 kEndToEndWaitMs) &&
         RequestOk(client, {"press", button->window, button->control, "0"}) &&
         Shows(client, Dialog::kWindow, Dialog::kOkButton);
}

const ItemWindowSample& SampleOf(int32_t edit_type) {
  for (const ItemWindowSample& sample : kItemWindowSamples)
    if (sample.edit_type == edit_type) return sample;
  ADD_FAILURE() << "no sample of edit type " << edit_type;
  return kItemWindowSamples[0];
}

struct ProductWindow {
  std::string name;
  EditorKind kind;
  std::string extension;  // what file mode opens the value by; empty: edit mode with `edit_type`
  int32_t edit_type;
  Bytes value;
  Steps more;            // opens the windows reached from this one
  std::string settings;  // a program of its own with this settings file; empty: the deployed one
};

std::vector<ProductWindow> DescribedWindows() {
  constexpr int32_t kElementList = 17;
  const ItemWindowSample& buttons = kItemWindowSamples[0];
  const ItemWindowSample& elements = SampleOf(kElementList);
  const Bytes kDialogSkin{0xBC, 0x02, 0, 0}, kButtonSkin{0x40, 0x06, 0, 0};  // new skins of kinds 700 and 1600
  return {
      {"TextEditor", EditorKind::kText, ".txt", 2, kEngineText, {}, {}},
      {"PictureTextPictureAndWebPictureEditors", EditorKind::kPicture, "", 1, {0x89, 'P', 'N', 'G', 1, 2, 3}, OpenPictureEditorsWindows, {}},
      {"SkinEditorsKindChooserAndNestedItemEditor", EditorKind::kSkin, ".SkinEx", 3, kDialogSkin, OpenDialogSkinWindows, {}},
      {"SkinEditorGalleryAndMaterialEditor", EditorKind::kSkin, ".SkinEx", 3, kButtonSkin, OpenGalleryAndMaterialEditor,
       "[编辑器配置]\r\n皮肤编辑预览=开\r\n"},
      {"FontEditorAndColourPicker", EditorKind::kFont, ".FontEx", 4, SimSun12Bold(), OpenColourPicker, {}},
      {"LayoutEditor", EditorKind::kLayout, ".LayoutEx", 25, {}, {}, {}},
      {"CharFormatEditor", EditorKind::kRichFormat, ".CharFormatEx", 13, {}, {}, {}},
      {"ParaFormatEditor", EditorKind::kRichFormat, ".ParaFormatEx", 14, {}, {}, {}},
      {"WebContentEditor", EditorKind::kWebContent, ".WebPageEx", 11, {}, {}, {}},
      {"AttributeEditor", EditorKind::kAttribute, ".AttrEx", 15, {}, {}, {}},
      {"ItemListEditorAndParameterPanel", EditorKind::kItemData, ".CtrlBtnEx", buttons.edit_type, golden::Hex(buttons.sample), {}, {}},
      {"ElementListEditorAndLayoutModeDialog", EditorKind::kItemData, ".ElemEx", kElementList, golden::Hex(elements.sample),
       [sample = &elements](Client& client) { return OpenLayoutModeDialog(*sample, client); }, {}},
  };
}

// The described windows in the order of the editor kinds the registry plugs in.
std::vector<ProductWindow> ProductWindows() {
  const std::vector<ProductWindow> described = DescribedWindows();
  std::vector<ProductWindow> windows;
  for (int kind = 0; kind < static_cast<int>(EditorKind::kCount); ++kind) {
    const size_t before = windows.size();
    for (const ProductWindow& window : described)
      if (window.kind == static_cast<EditorKind>(kind)) windows.push_back(window);
    if (windows.size() == before)
      windows.push_back({"NoWindowOfEditorKind" + std::to_string(kind), static_cast<EditorKind>(kind), "", -1, {}, {}, {}});
  }
  return windows;
}

// The events the program could not bind so far.
std::vector<std::string> UnboundEvents(Client& client) {
  const auto answer = client.Request({"unbound"});
  if (!AnsweredOk(answer)) return {"no answer to \"unbound\""};
  return {answer->begin() + 1, answer->end()};
}

class UnboundHandlersEndToEndTest : public ::testing::TestWithParam<ProductWindow> {};

TEST_P(UnboundHandlersEndToEndTest, EveryLayoutEventHasItsHandler) {
  const ProductWindow& window = GetParam();
  ASSERT_NE(window.edit_type, -1) << "the registry plugs in an editor kind that no entry of this list opens";
  std::string program = Program();
  if (!window.settings.empty()) {
    const std::string folder = ProgramCopyWithSettings("lumo_unbound_", window.settings);
    ASSERT_FALSE(folder.empty());
    program = folder + "LumoAttributeEditor_lumo.exe";
  }
  DesignerHost host;
  const std::string path = StartValueEdit(host, program, window.extension, window.edit_type, window.value);
  ASSERT_FALSE(path.empty());
  auto client = Connect(host.process_id());
  // The editor is there once its command toolbar answers; the edit frame opened before it.
  ASSERT_TRUE(AskUntilOk(client, {"get", "0", "辅助功能工具条EX7", "0"}));
  if (window.more) {
    EXPECT_TRUE(window.more(client)) << "opening the windows reached from it";
  }
  EXPECT_EQ(UnboundEvents(client), std::vector<std::string>{});
  framework::DeleteFileAt(path);
}

INSTANTIATE_TEST_SUITE_P(Windows, UnboundHandlersEndToEndTest, ::testing::ValuesIn(ProductWindows()),
                         [](const ::testing::TestParamInfo<ProductWindow>& info) { return info.param.name; });

}  // namespace
}  // namespace lumo::designer
