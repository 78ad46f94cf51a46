// After the load every editor window's first control takes the user's keys with no click, and
// takes them again after another window was in front: a real key press, sent through the system's
// input queue, arrives in that control.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/abi/control_properties.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ListSample() {
  for (const auto& sample : kItemWindowSamples) {
    if (sample.edit_type == 9) return golden::Hex(sample.sample);
  }
  return {};
}

// The edit boxes show a typed "7" in their text; the combo boxes take it into their field; the
// tree list moves its selection to another item.
struct FirstControl {
  const char* extension;  // file mode opens the value by it
  Bytes value;
  const char* control;  // the editor's first control
  WORD key;
  int32_t property;  // what the key changes
};

const FirstControl kText{".txt", {'a', 0, 'b', 0, 0, 0}, "编辑框EX1", '7', props::EditboxEx::kContentCp936};
const FirstControl kWebContent{".WebPageEx", {}, "模式组合框EX", '7', props::ComboboxEx::kContentCp936};

FirstControl ItemList() {
  return {".ListDataEx", ListSample(), "编辑项目树形列表框EX", VK_DOWN, props::TreeListEx::kSelectedItem};
}

// Opens the case's editor in file mode, lets `before_typing` do what a user does before typing
// (given the test's host window and the editor's top-level window), presses the key for real and
// reads back that the first control took it.
void TypeIntoFirstControl(const FirstControl& c, const std::function<void(HWND host, HWND editor)>& before_typing) {
  DesignerHost host;
  const std::string path = host.data_file() + c.extension;
  ASSERT_TRUE(StartFileModeEdit(host, path, c.value));
  auto client = Connect(host.process_id());
  const std::vector<std::string> get = {"get", "0", c.control, std::to_string(c.property)};
  ASSERT_TRUE(AskUntilOk(client, get));
  ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
  const auto shown = [&]() -> std::optional<std::string> {
    const auto answer = client.Request(get);
    if (!answer || answer->size() < 2 || (*answer)[0] != "ok") return std::nullopt;
    return (*answer)[1];
  };
  const std::optional<std::string> before = shown();
  ASSERT_TRUE(before.has_value());
  // The window the user just started is the one in front, so the system's keys go to it.
  HWND editor = ProgramWindowShowing(client, c.control, host.process_id());
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return GetForegroundWindow() == editor; }, kEndToEndWaitMs));
  before_typing(host.window(), editor);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
  ASSERT_TRUE(PressKeys({c.key}));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return shown() != before; }, kEndToEndWaitMs))
      << c.control << " still shows " << *before;
  ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
  if (c.key != VK_DOWN) {
    const std::string after = shown().value_or("");
    EXPECT_NE(after.find('7'), std::string::npos) << c.control << " shows " << after;
    EXPECT_EQ(after.size(), before->size() + 1) << c.control << " shows " << after;
  }
  framework::DeleteFileAt(path);
}

TEST(EditorFirstFocusEndToEndTest, ARealKeyAfterTheLoadReachesTheFirstControl) {
  const FirstControl cases[] = {
      kText,
      {".FontEx", {}, "字体名称编辑框EX5", '7', props::EditboxEx::kContentCp936},
      {".LayoutEx", {}, "左边编辑框EX1", '7', props::EditboxEx::kContentCp936},
      {".CharFormatEx", {}, "编辑框EX1", '7', props::EditboxEx::kContentCp936},
      kWebContent,
      {".AttrEx", {}, "模式组合框EX", '7', props::ComboboxEx::kContentCp936},
      ItemList(),
  };
  for (const FirstControl& c : cases) {
    SCOPED_TRACE(c.extension);
    TypeIntoFirstControl(c, [](HWND, HWND) {});
  }
}

// Another program's window comes to the front and the editor is brought back: the control that
// had the keyboard takes it again (an edit box's typing field, a combo box's field, a tree list).
TEST(EditorFirstFocusEndToEndTest, ARealKeyAfterTheEditorCameBackToTheFrontReachesTheFirstControl) {
  for (const FirstControl& c : {kText, kWebContent, ItemList()}) {
    SCOPED_TRACE(c.extension);
    TypeIntoFirstControl(c, [](HWND host, HWND editor) {
      ASSERT_TRUE(BringToFront(host));
      ASSERT_TRUE(BringToFront(editor));
    });
  }
}

}  // namespace
}  // namespace lumo::designer
