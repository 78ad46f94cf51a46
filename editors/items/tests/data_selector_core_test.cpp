// The data selector's platform-free parts: its layout, the second copy's arguments, and how the
// clipboard's answer of the nested edit is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/clipboard_data.h"
#include "editors/items/nested_edit_answer.h"
#include "forms/data_selector_window.h"

namespace lumo::editors {
namespace {

// Its backslashes must be doubled wherever a test writes the clipboard's JSON by hand, which
// JsonTag does.
constexpr char kDataFile[] = "C:\\temp\\lmo1A2B.tmp";

// A tag as a JSON string's content: its backslashes escaped.
std::string JsonTag(const std::string& tag) {
  std::string escaped;
  // For example, C:\temp becomes C:\\temp; every other character is copied as it is.
  for (char c : tag) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

TEST(DataSelectorCoreTest, LayoutIsSoundWithTheNamedControls) {
  const framework::WindowLayout& layout = forms::kDataSelectorLayout;
  // An empty list of problems means the layout passes the framework's checks.
  EXPECT_EQ(framework::CheckWindowLayout(layout), std::vector<std::string>{});
  EXPECT_EQ(layout.width, 980);
  EXPECT_EQ(layout.height, 600);
  EXPECT_EQ(layout.title, "数据选择器");
  bool label_found = false;
  for (const auto& control : layout.controls) {
    // Only the label is checked; if no control has this name, label_found stays false and the test
    // fails.
    if (control.name != "参数编辑_模版标签") continue;
    label_found = true;
    EXPECT_EQ(control.width, 520);
    EXPECT_EQ(control.height, 400);
    EXPECT_EQ(control.text, forms::kDataSelectorOpeningText);
    ASSERT_EQ(control.events.size(), 1u);
    EXPECT_EQ(control.events[0].event, 6);  // double click
  }
  EXPECT_TRUE(label_found);
  // Three lines, each ended by CR LF.
  EXPECT_EQ(std::string(forms::kDataSelectorOpeningText),
            "检测到当前需求编辑器被递归调用\r\n请先设计好数据存储在左侧目录内供选择\r\n"
            "或双击此处打开新进程设计后导出到剪辑版在左下角从剪辑版导入\r\n");
  // Buttons whose width is kToolbarButtonHidden take no room; both lists keep layout order, so the
  // order is checked as well.
  std::vector<std::string> shown, hidden;
  for (const auto& button : forms::kDataSelectorButtons) {
    (button.width == forms::kToolbarButtonHidden ? hidden : shown).emplace_back(button.title);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"从文件选择", "保存到文件", "复制", "粘贴", "确定", "取消"}));
  EXPECT_EQ(hidden, (std::vector<std::string>{"收藏配置", "复制命令代码", "占位"}));
}

TEST(DataSelectorCoreTest, SecondCopyGetsTheDataFileEditModeAndTheEditType) {
  EXPECT_EQ(NestedEditArguments(kDataFile, 9), (std::vector<std::string>{kDataFile, "EditMode", "9"}));
  // The edit type is passed as decimal text, sign included, and a path with a space stays one
  // argument.
  EXPECT_EQ(NestedEditArguments("C:\\a b\\c.tmp", -555555)[2], "-555555");
}

TEST(DataSelectorCoreTest, AnswerIsReadOnlyFromTheTagOfThisDataFile) {
  // The trailing zero must come back as well, since the ok case expects all four bytes.
  const std::vector<uint8_t> bytes{1, 2, 3, 0};
  const std::string file = kDataFile;
  // Each case gives the clipboard text (nullopt meaning no text), the kind expected and the bytes
  // expected for a selector of type ListDataEx.
  struct Case {
    std::string name;
    std::optional<std::string> clipboard;
    NestedAnswerKind kind;
    std::optional<std::vector<uint8_t>> value;
  } cases[] = {
      {"no text", std::nullopt, NestedAnswerKind::kNone, std::nullopt},
      {"no json", std::string("ok:") + file, NestedAnswerKind::kNone, std::nullopt},
      {"json array", "[1,2]", NestedAnswerKind::kNone, std::nullopt},
      {"copy without tag", ClipboardDataText("ListDataEx", bytes, ""), NestedAnswerKind::kNone, std::nullopt},
      {"another file", ClipboardDataText("ListDataEx", bytes, "ok:C:\\temp\\other.tmp"), NestedAnswerKind::kNone,
       std::nullopt},
      {"tag of a longer path", ClipboardDataText("ListDataEx", bytes, "ok:" + file + "x"), NestedAnswerKind::kNone,
       std::nullopt},
      {"ok", ClipboardDataText("ListDataEx", bytes, "ok:" + file), NestedAnswerKind::kConfirmed, bytes},
      {"ok with empty data", ClipboardDataText("ListDataEx", {}, "ok:" + file), NestedAnswerKind::kConfirmed,
       std::vector<uint8_t>{}},
      {"ok of another type", ClipboardDataText("TabDataEx", bytes, "ok:" + file), NestedAnswerKind::kConfirmed,
       std::nullopt},
      {"cancel", ClipboardDataText("ListDataEx", bytes, "cancel:" + file), NestedAnswerKind::kCancelled,
       std::nullopt},
      {"ok whose data does not decode",
       R"({"LumoDataType":"ListDataEx","LumoDataTag":")" + JsonTag("ok:" + file) + R"(","LumoData":"!!!!"})",
       NestedAnswerKind::kConfirmed, std::nullopt},
      {"ok without data", R"({"LumoDataType":"ListDataEx","LumoDataTag":")" + JsonTag("ok:" + file) + R"("})",
       NestedAnswerKind::kConfirmed, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case reads against the same data file and the type ListDataEx, so only the clipboard
    // text varies.
    const NestedAnswer answer = ReadNestedAnswer(
        c.clipboard ? std::optional<std::string_view>(*c.clipboard) : std::nullopt, file, "ListDataEx");
    EXPECT_EQ(answer.kind, c.kind);
    // For kCancelled and kNone the value is always nullopt. For kConfirmed it is the bytes, empty
    // bytes, or nullopt when the type differs or the data is unusable.
    EXPECT_EQ(answer.value, c.value);
  }
}

TEST(DataSelectorCoreTest, NoDataFileTakesNoAnswer) {
  const std::string text = ClipboardDataText("ListDataEx", std::vector<uint8_t>{1}, "ok:");
  // With an empty data file, the tag "ok:" would equal "ok:" plus the empty path, so only the
  // empty check in ReadNestedAnswer keeps this kNone.
  EXPECT_EQ(ReadNestedAnswer(text, "", "ListDataEx").kind, NestedAnswerKind::kNone);
}

}  // namespace
}  // namespace lumo::editors
