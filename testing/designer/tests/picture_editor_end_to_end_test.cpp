// The picture editor (edit type 1) end to end under Wine: copy, save, clear and paste.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "testing/clipboard_formats.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

TEST(PictureEditorEndToEndTest, PictureClearedThenConfirmedReturnsTheEmptyBlock) {
  DesignerHost host;
  ASSERT_TRUE((host.WriteData({0x89, 'P', 'N', 'G', 1, 2, 3})));  // no picture: kept as it is until cleared
  const std::string saved = framework::NewTemporaryFileName("out");
  framework::DeleteFileAt(saved);  // a new file: the save does not ask about replacing it
  ScriptedDialogs dialogs(saved + "\n");
  ASSERT_TRUE(StartHostEdit(host, -1));
  auto client = Connect(host.process_id());
  ClipboardWatch clipboard;
  ASSERT_TRUE(PressCommand(client, kPictureCopy));
  const std::string copied = R"({"LumoDataType":"Image","LumoDataTag":"","LumoData":"iVBORwECAw=="})";
  EXPECT_EQ(clipboard.WaitForText(copied, kEndToEndWaitMs), copied);
  ASSERT_TRUE(PressCommand(client, kPictureSave));
  ASSERT_TRUE(PressCommand(client, kPictureClear));
  ASSERT_TRUE(PressCommand(client, kPictureOk));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_TRUE(host.ReadData().empty());
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  // Saved before clearing: the picture's bytes under the date and time, without an extension.
  EXPECT_EQ(framework::ReadFileBytes(saved), std::optional<std::vector<uint8_t>>({0x89, 'P', 'N', 'G', 1, 2, 3}));
  const auto requests = dialogs.Requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_GE(requests[0].size(), 7u);
  EXPECT_TRUE(requests[0][3].ends_with("日") || requests[0][3].ends_with("时") || requests[0][3].ends_with("分") ||
              requests[0][3].ends_with("秒"))
      << requests[0][3];
  EXPECT_EQ(requests[0][6], "");
  framework::DeleteFileAt(saved);
}

// "保存到文件" to a path that cannot be written (its folder is a file) says so, naming the file;
// the value stays.
TEST(PictureEditorEndToEndTest, SaveToAnUnwritableFileShowsAMessage) {
  DesignerHost host;
  const std::vector<uint8_t> picture{0x89, 'P', 'N', 'G', 1, 2, 3};
  ASSERT_TRUE(host.WriteData(picture));
  ScriptedDialogs dialogs(host.data_file() + "\\out.png\n");
  ASSERT_TRUE(StartHostEdit(host, -1));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(PressCommand(client, kPictureSave));
  auto boxes = WaitForBoxes(client);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first, "提示");
  EXPECT_EQ(boxes[0].second, "保存文件失败，文件没有写入。\r\n" + host.data_file() + "\\out.png");
  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  ASSERT_TRUE(PressCommand(client, kPictureOk));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(host.ReadData(), picture);
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

// A clipboard without a picture leaves the value; an empty picture of the type is pasted as it is
// (粘贴 and 确定 clicked for real).
TEST(PictureEditorEndToEndTest, PasteWithoutDataOfTheTypeKeepsThePicture) {
  struct Case {
    const char* clipboard;
    std::vector<uint8_t> stored;
  } cases[] = {
      {R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})", {1, 2, 3}},
      {R"({"LumoDataType":"Image","LumoDataTag":"","LumoData":""})", {}},
  };
  for (const auto& c : cases) {
    DesignerHost host(kShowingHostWidth, kShowingHostHeight);
    ASSERT_TRUE((host.WriteData({1, 2, 3})));
    ASSERT_TRUE(framework::SetClipboardText(c.clipboard));
    ASSERT_TRUE(StartHostEdit(host, -1));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(ClickCommand(client, host.process_id(), kPicturePaste));
    ASSERT_TRUE(ClickCommand(client, host.process_id(), kPictureOk));
    ASSERT_TRUE(WaitForEditDone(host));
    EXPECT_EQ(host.edits_done()[0].wparam, 1u);
    EXPECT_EQ(host.ReadData(), c.stored) << c.clipboard;
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  }
}

}  // namespace
}  // namespace lumo::designer
