// Every product window the program opens, in the program itself: each layout event must name a
// handler of its window's table, or its control would do nothing (a renamed handler). The program
// notes each event it could not bind; the test channel's "unbound" reads them. One CTest entry per
// window and the windows it opens from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/abi/control_properties.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/web_picture_editor.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;
using Steps = std::function<bool(framework::AutomationClient&)>;

std::string Id(int32_t id) { return std::to_string(id); }

// The skin editor's kind chooser from "新建皮肤", closed with its "取消"; then the nested skin
// editor on element 1, closed with its "取消".
bool OpenSkinEditorsWindows(framework::AutomationClient& client) {
  constexpr int kSkinNew = 5, kNestedCancel = 8;
  const auto& chooser = forms::kSkinKindChooserIds;
  const auto& nested = forms::kNestedSkinEditorIds;
  const std::string selected = std::to_string(props::IcoListboxEx::kSelectedItem);
  return PressCommand(client, kSkinNew) &&
         AskUntilOk(client, {"get", Id(chooser.window), Id(chooser.kind_list), selected}) &&
         PressThenWait(client, {"press", Id(chooser.window), Id(chooser.cancel_button), "0"}) &&
         PressThenWait(client, {"press", "0", "图标列表框EX1", "6", "0"}) &&
         AskUntilOk(client, {"get", Id(nested.window), Id(nested.icon_list), selected}) &&
         PressThenWait(client, {"press", Id(nested.window), Id(nested.command_bar), "0", std::to_string(kNestedCancel)});
}

// The web picture editor "在线图标库" from the picture editor's icon library button.
bool OpenWebPictureEditor(framework::AutomationClient& client) {
  using Ids = forms::WebPictureEditorIds;
  return PressCommand(client, kPictureIconLibrary) && AskUntilOk(client, {"rect", Id(Ids::kWindow), Id(Ids::kToolbar)});
}

// "宋体" 12 bold: the face in UTF-16LE zero-filled to 64 bytes, size, style, mode and parameters.
Bytes SimSun12Bold() {
  Bytes blob(84, 0);
  const uint8_t face[] = {0x8B, 0x5B, 0x53, 0x4F};
  std::copy(std::begin(face), std::end(face), blob.begin());
  blob[64] = 12;
  blob[68] = 1;
  return blob;
}

struct ProductWindow {
  const char* name;
  std::string extension;  // what file mode opens the value by; empty: edit mode with `edit_type`
  int32_t edit_type;
  Bytes value;
  Steps more;  // opens the windows reached from this one
};

std::vector<ProductWindow> ProductWindows() {
  const ItemWindowSample& item = kItemWindowSamples[0];
  return {
      {"TextEditor", ".txt", 2, kEngineText, {}},
      {"PictureAndWebPictureEditors", "", 1, {0x89, 'P', 'N', 'G', 1, 2, 3}, OpenWebPictureEditor},
      {"SkinEditorsAndKindChooser", ".SkinEx", 3, {0xBC, 0x02, 0, 0}, OpenSkinEditorsWindows},
      {"FontEditor", ".FontEx", 4, SimSun12Bold(), {}},
      {"LayoutEditor", ".LayoutEx", 25, {}, {}},
      {"CharFormatEditor", ".CharFormatEx", 13, {}, {}},
      {"ParaFormatEditor", ".ParaFormatEx", 14, {}, {}},
      {"WebContentEditor", ".WebPageEx", 11, {}, {}},
      {"AttributeEditor", ".AttrEx", 15, {}, {}},
      {"ItemListEditor", ".CtrlBtnEx", item.edit_type, golden::Hex(item.sample), {}},
  };
}

// The events the program could not bind so far.
std::vector<std::string> UnboundEvents(framework::AutomationClient& client) {
  const auto answer = client.Request({"unbound"});
  if (!AnsweredOk(answer)) return {"no answer to \"unbound\""};
  return {answer->begin() + 1, answer->end()};
}

class UnboundHandlersEndToEndTest : public ::testing::TestWithParam<ProductWindow> {};

TEST_P(UnboundHandlersEndToEndTest, EveryLayoutEventHasItsHandler) {
  const ProductWindow& window = GetParam();
  DesignerHost host;
  const std::string path = host.data_file() + window.extension;
  ASSERT_TRUE(framework::WriteFileBytes(path, window.value)) << path << ", error " << GetLastError();
  const bool started =
      window.extension.empty() ? host.StartProgram(Program(), {path, "EditMode", std::to_string(window.edit_type)})
                               : host.StartProgram(Program(), {path});
  ASSERT_TRUE(started) << "error " << GetLastError();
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
