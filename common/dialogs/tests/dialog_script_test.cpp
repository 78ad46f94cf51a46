/*
 * Checks line taking from the script, "|"-separated path lists, the strict six-field font line and
 * the tab-separated log lines.
 */
#include "common/dialogs/dialog_script.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(DialogScript, TakesLinesInOrder) {
  // The CR LF end, the bare LF and the unterminated last line each give one line; after them
  // nothing is left.
  std::string script = "C:\\a.txt\r\n\nlast";
  EXPECT_EQ(TakeScriptLine(script), "C:\\a.txt");
  EXPECT_EQ(TakeScriptLine(script), "");
  EXPECT_EQ(TakeScriptLine(script), "last");
  EXPECT_EQ(TakeScriptLine(script), std::nullopt);
}

TEST(DialogScript, SeveralPathsJoinedByCrLf) {
  EXPECT_EQ(PathsFromScriptLine("C:\\x\\a.png|C:\\x\\b.png"), "C:\\x\\a.png\r\nC:\\x\\b.png");
  EXPECT_EQ(PathsFromScriptLine("C:\\x\\a.png"), "C:\\x\\a.png");
  EXPECT_EQ(PathsFromScriptLine(""), "");
}

TEST(DialogScript, FontLines) {
  const auto font = FontFromScriptLine("微软雅黑|12|1|0|0|1");
  ASSERT_TRUE(font);
  EXPECT_EQ(*font, (FontChoice{.bold = true, .underline = true, .size = 12, .face = "微软雅黑"}));
  // Each of these cancels: one field, an empty line, five fields, a size that is no number, an
  // empty face and seven fields.
  for (const char* cancel : {"cancel", "", "宋体|9|0|0|0", "宋体|x|0|0|0|0", "|9|0|0|0|0", "宋体|9|0|0|0|0|0"}) {
    EXPECT_EQ(FontFromScriptLine(cancel), std::nullopt) << cancel;
  }
}

TEST(DialogScript, RequestsAsLogLines) {
  // Empty texts still take their field, so the initial file, folder and extension show as nothing
  // between tabs.
  EXPECT_EQ(DescribeRequest(OpenFileRequest{.title = "选择文件", .filter = "a|*.a", .file_must_exist = true}),
            "open\t0\t选择文件\t\ta|*.a\t\t\t0\t1\t0\t0");
  EXPECT_EQ(DescribeRequest(FontRequest{.face = "宋体", .point_size = 12, .bold = true}),
            "font\t宋体\t12\t0\t1\t0\t0\t0");
}

}  // namespace
}  // namespace lumo
