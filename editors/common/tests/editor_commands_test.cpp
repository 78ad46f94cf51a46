/*
 * Checks that each of the eleven toolbar titles maps to its own command, and that unknown, empty
 * or nearly matching titles map to kNone.
 */
#include "editors/common/editor_commands.h"

#include <gtest/gtest.h>

namespace lumo::editors {
namespace {

TEST(EditorCommandsTest, ButtonTitlesNameTheirCommandsAndOthersDoNothing) {
  EXPECT_EQ(EditorCommandOfTitle("确定"), EditorCommand::kOk);
  EXPECT_EQ(EditorCommandOfTitle("取消"), EditorCommand::kCancel);
  EXPECT_EQ(EditorCommandOfTitle("保存到文件"), EditorCommand::kSaveToFile);
  EXPECT_EQ(EditorCommandOfTitle("从文件选择"), EditorCommand::kChooseFile);
  EXPECT_EQ(EditorCommandOfTitle("复制"), EditorCommand::kCopy);
  EXPECT_EQ(EditorCommandOfTitle("粘贴"), EditorCommand::kPaste);
  EXPECT_EQ(EditorCommandOfTitle("清空"), EditorCommand::kClear);
  EXPECT_EQ(EditorCommandOfTitle("从图标库选择"), EditorCommand::kIconLibrary);
  EXPECT_EQ(EditorCommandOfTitle("生成文本图片"), EditorCommand::kTextPicture);
  EXPECT_EQ(EditorCommandOfTitle("复制字节集代码"), EditorCommand::kCopyByteCode);
  EXPECT_EQ(EditorCommandOfTitle("复制命令代码"), EditorCommand::kCopyStructCode);
  // The empty title and the title with a trailing space both miss, which shows the lookup is
  // exact. The other two are titles with no command of their own.
  for (const char* title : {"收藏配置", "占位", "", "确定 "}) {
    EXPECT_EQ(EditorCommandOfTitle(title), EditorCommand::kNone) << title;
  }
}

}  // namespace
}  // namespace lumo::editors
