// The real-input tour of the edit frame in the modes without a host: the text editor docked in
// the stand-alone frame of a file-mode or edit-mode edit, a digit typed into its box with a real
// key and "确定" or "取消" clicked for real; the effect is the file, or the answer the copy of the
// program that waits finds on the clipboard (edit mode).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/abi/control_properties.h"
#include "forms/text_property_editor.h"
#include "platform/framework/services.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"

namespace lumo::designer {
namespace {

// The text editor's "确定" and "取消" by their places on its command toolbar.
int ButtonIndex(std::string_view title) {
  for (size_t i = 0; i < forms::kTextEditorButtons.size(); ++i) {
    if (forms::kTextEditorButtons[i].title == title) return static_cast<int>(i);
  }
  return -1;
}

struct FrameCase {
  const char* name;
  bool edit_mode;  // else file mode
  const char* button;
};

const FrameCase kFrameCases[] = {
    {"FileModeOk", false, "确定"},
    {"FileModeCancel", false, "取消"},
    {"EditModeOk", true, "确定"},
    {"EditModeCancel", true, "取消"},
};

// "ab" as the engine keeps a text, and "ab1" once the digit is typed at its end.
const std::vector<uint8_t> kBefore{'a', 0, 'b', 0, 0, 0};
const std::vector<uint8_t> kTyped{'a', 0, 'b', 0, '1', 0, 0, 0};

class EditFrameTour : public ::testing::TestWithParam<FrameCase> {};

TEST_P(EditFrameTour, TheButtonEndsTheEdit) {
  const FrameCase& c = GetParam();
  DesignerHost host;
  const std::string path = host.data_file() + ".txt";
  ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
  ASSERT_TRUE(framework::SetClipboardText("before"));
  if (c.edit_mode) {
    ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "2"}));
  } else {
    ASSERT_TRUE(host.StartProgram(Program(), {path}));
  }
  auto client = Connect(host.process_id());
  const std::string window = std::to_string(forms::TextPropertyEditorIds::kWindow);
  ASSERT_TRUE(ClickControl(client, host.process_id(), window, "编辑框EX1"));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return HasFocus(client, window, std::to_string(forms::TextPropertyEditorIds::kTextBox)); },
                                      kEndToEndWaitMs));
  ASSERT_TRUE(PressKeys({VK_END, '1'}));
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return client.Sync(kEndToEndWaitMs) && client.GetProperty(0, "编辑框EX1", props::EditboxEx::kContentCp936) == "ab1"; },
      kEndToEndWaitMs));
  ClipboardWatch clipboard;
  ASSERT_TRUE(ClickControlPart(client, host.process_id(), window, "辅助功能工具条EX7", ButtonIndex(c.button)));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  const bool ok = std::string_view(c.button) == "确定";
  if (c.edit_mode) {
    const std::string expected = std::string(R"({"LumoDataType":"txt","LumoDataTag":")") + (ok ? "ok:" : "cancel:") +
                                 JsonEscaped(path) + R"(","LumoData":")" + (ok ? "YQBiADEAAAA=" : "") + R"("})";
    EXPECT_EQ(clipboard.WaitForText(expected, kEndToEndWaitMs), expected);
  }
  EXPECT_EQ(framework::ReadFileBytes(path), ok ? kTyped : kBefore);
  framework::DeleteFileAt(path);
}

INSTANTIATE_TEST_SUITE_P(Modes, EditFrameTour, ::testing::ValuesIn(kFrameCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumo::designer
