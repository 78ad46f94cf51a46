// The rich-text format, web-content and extended-attribute editors end to end under Wine, one
// CTest entry per value kind and case (each a program start of its own, so they run side by side).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/abi/control_properties.h"
#include "platform/framework/services.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

// Command toolbar indexes shared by the three windows (the format editor lacks the two hidden
// buttons between "粘贴" and "占位", so its OK and Cancel sit lower).
constexpr int kValueSave = 0, kValueCopy = 2, kValuePaste = 3;
int OkIndex(int32_t edit_type) { return edit_type == 13 || edit_type == 14 ? 5 : 7; }
int CancelIndex(int32_t edit_type) { return OkIndex(edit_type) + 1; }

std::vector<uint8_t> Le32(std::initializer_list<int32_t> values) {
  std::vector<uint8_t> bytes;
  for (int32_t v : values)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return bytes;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Values already in the form the editors write.
std::vector<uint8_t> CharFormat() {
  auto bytes = Join({Le32({116, static_cast<int32_t>(0xF800003F), 1, 240, 0, 255}), std::vector<uint8_t>(92, 0)});
  bytes[26] = 'A';     // face name "A"
  bytes[90] = 0xBC;    // wWeight 700
  bytes[91] = 0x02;
  bytes[114] = 3;      // bRevAuthor
  return bytes;
}
std::vector<uint8_t> ParaFormat() {
  auto bytes = Join({Le32({188, static_cast<int32_t>(0x8001003F)}), std::vector<uint8_t>(180, 0)});
  bytes[24] = 3;   // wAlignment
  bytes[32] = 72;  // rgxTabs[1]
  return bytes;
}
std::vector<uint8_t> WebContent() {
  return Join({Le32({1, 1, 4}), {'a', 0, 0, 0}, Le32({6}), {'b', 0, 'c', 0, 0, 0}, Le32({1})});
}
std::vector<uint8_t> Attributes() { return AttributesSample(); }

// A value kind: its edit type, its window's title, a value in the form its editor writes.
struct ValueKind {
  const char* name;
  int32_t edit_type;
  const wchar_t* title;
  std::vector<uint8_t> value;
};

std::vector<ValueKind> ValueKinds() {
  return {{"CharFormat", 13, L"配置编辑窗口", CharFormat()},
          {"ParaFormat", 14, L"配置编辑窗口", ParaFormat()},
          {"WebContent", 11, L"起始页编辑", WebContent()},
          {"Attributes", 15, L"扩展属性编辑", Attributes()}};
}

// A case's own name, for its CTest entry.
constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

struct WindowSearch {
  std::wstring title;
  HWND found = nullptr;
};
BOOL CALLBACK CollectByTitle(HWND child, LPARAM out) {
  auto* search = reinterpret_cast<WindowSearch*>(out);
  wchar_t title[32] = {};
  GetWindowTextW(child, title, 32);
  if (search->title != title) return TRUE;
  search->found = child;
  return FALSE;
}

// The editor window inside the host, once it is there.
HWND WaitForEditor(DesignerHost& host, const wchar_t* title) {
  WindowSearch search{title};
  DesignerHost::PumpUntil(
      [&] {
        EnumChildWindows(host.window(), CollectByTitle, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      kEndToEndWaitMs);
  return search.found;
}

class ValueEditorsEndToEndTest : public ::testing::TestWithParam<ValueKind> {
 protected:
  // "取消", or closing the window, ends the edit as cancelled and leaves the data file alone.
  void CancelOrClose(bool close) {
    const ValueKind& c = GetParam();
    DesignerHost host;
    const std::vector<uint8_t> before{1, 2, 3};
    ASSERT_TRUE(host.WriteData(before));
    ASSERT_TRUE(StartHostEdit(host, -c.edit_type));
    auto client = Connect(host.process_id());
    HWND editor = WaitForEditor(host, c.title);
    ASSERT_TRUE(editor);
    if (close) {
      PostMessageW(editor, WM_CLOSE, 0, 0);
    } else {
      ASSERT_TRUE(PressCommand(client, CancelIndex(c.edit_type)));
    }
    ASSERT_TRUE(WaitForEditDone(host));
    EXPECT_EQ(host.edits_done()[0].wparam, 0u);
    EXPECT_EQ(host.edits_done()[0].lparam, 0);
    EXPECT_EQ(host.ReadData(), before);
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  }
};

// Docked in the frame; OK on a value in normal form rewrites it byte for byte and posts (1, 0).
TEST_P(ValueEditorsEndToEndTest, DockedAndOkWithoutChangesKeepsTheBytes) {
  const ValueKind& c = GetParam();
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(c.value));
  ASSERT_TRUE(StartHostEdit(host, -c.edit_type));
  auto client = Connect(host.process_id());
  HWND editor = WaitForEditor(host, c.title);
  ASSERT_TRUE(editor);
  wchar_t parent_title[8] = {};
  GetWindowTextW(GetParent(editor), parent_title, 8);
  EXPECT_EQ(std::wstring(parent_title), L".");  // the edit frame
  ASSERT_TRUE(PressCommand(client, OkIndex(c.edit_type)));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(host.edits_done()[0].lparam, 0);
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(c.value));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

TEST_P(ValueEditorsEndToEndTest, CancelLeavesTheFile) { CancelOrClose(false); }

TEST_P(ValueEditorsEndToEndTest, CloseLeavesTheFile) { CancelOrClose(true); }

INSTANTIATE_TEST_SUITE_P(Kinds, ValueEditorsEndToEndTest, ::testing::ValuesIn(ValueKinds()), kCaseName);

// Values the editors show in their own way: the older web-content text, modes no item carries.
struct ShownModeCase {
  const char* name;
  int32_t edit_type;
  std::vector<uint8_t> value;
  std::string shown_mode;
  std::vector<uint8_t> stored;
};

std::vector<uint8_t> Utf16(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  for (char16_t ch : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(ch), static_cast<uint8_t>(ch >> 8)});
  return bytes;
}

std::vector<uint8_t> AttributesInMode(uint8_t mode) {
  auto attributes = Attributes();
  attributes[32] = mode;
  return attributes;
}

std::vector<ShownModeCase> ShownModeCases() {
  return {
      {"WebContentOlderText", 11, Utf16(u"a\r\nb\r\n1"), "1.文件路径",
       Join({Le32({1, 1, 4}), {'a', 0, 0, 0}, Le32({4}), {'b', 0, 0, 0}, Le32({1})})},
      {"WebContentUnknownMode", 11, Join({Le32({1, 1, 0, 0, 7})}), "0.网页地址", Le32({1, 1, 0, 0, 0})},
      {"WebContentSource", 11, Join({Le32({1, 1, 0, 0, 2})}), "2.网页源码", Le32({1, 1, 0, 0, 2})},
      {"WebContentEmpty", 11, {}, "0.网页地址", Le32({1, 1, 0, 0, 0})},
      {"AttributesUnknownMode", 15, AttributesInMode(9), "0.自绘扩展_组件", AttributesInMode(0)},
      {"AttributesWebSource", 15, Attributes(), "4.网页扩展_源码及BaseUrl", Attributes()},
  };
}

class ValueEditorShownModeTest : public ::testing::TestWithParam<ShownModeCase> {};

TEST_P(ValueEditorShownModeTest, ShownModeAndTheCurrentFormOnOk) {
  const ShownModeCase& c = GetParam();
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(c.value));
  ASSERT_TRUE(StartHostEdit(host, -c.edit_type));
  auto client = Connect(host.process_id());
  EXPECT_EQ(EditorProperty(client, "模式组合框EX", props::ComboboxEx::kContentCp936), c.shown_mode);
  ASSERT_TRUE(PressCommand(client, OkIndex(c.edit_type)));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(c.stored));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

INSTANTIATE_TEST_SUITE_P(Values, ValueEditorShownModeTest, ::testing::ValuesIn(ShownModeCases()),
                         kCaseName);

// Copy puts the value under the type's name; paste takes only a value of that type, an empty one
// too; the save dialog proposes the date and time with the type's extension.
struct ClipboardCase {
  const char* name;
  int32_t edit_type;
  std::string type_name;
  std::vector<uint8_t> value;
  std::vector<uint8_t> empty_shown;  // what an empty value shows and OK then stores
};

std::vector<ClipboardCase> ClipboardCases() {
  return {
      {"CharFormat", 13, "CharFormatEx", CharFormat(),
       Join({Le32({116, static_cast<int32_t>(0xF800003F)}), std::vector<uint8_t>(108, 0)})},
      {"WebContent", 11, "WebPageEx", WebContent(), Le32({1, 1, 0, 0, 0})},
      {"Attributes", 15, "AttrEx", Attributes(),
       golden::Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 04 00 00 00"
                   "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                   "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                   "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                   "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")},
  };
}

// The beginning of the type's clipboard text, up to its data.
std::string ClipboardHead(const ClipboardCase& c) {
  return R"({"LumoDataType":")" + c.type_name + R"(","LumoDataTag":"","LumoData":")";
}

class ValueEditorClipboardTest : public ::testing::TestWithParam<ClipboardCase> {
 protected:
  // Pastes `clipboard` into the editor on the case's value and confirms, both clicked for real:
  // answers what was stored.
  std::vector<uint8_t> PastedAndConfirmed(const std::string& clipboard) {
    const ClipboardCase& c = GetParam();
    DesignerHost host(kShowingHostWidth, kShowingHostHeight);
    EXPECT_TRUE(host.WriteData(c.value));
    // The clipboard is set before the program starts.
    EXPECT_TRUE(framework::SetClipboardText(clipboard));
    if (!StartHostEdit(host, -c.edit_type)) {
      ADD_FAILURE() << "the edit did not start";
      return {};
    }
    auto client = Connect(host.process_id());
    EXPECT_TRUE(ClickCommand(client, host.process_id(), kValuePaste));
    EXPECT_TRUE(ClickCommand(client, host.process_id(), OkIndex(c.edit_type)));
    if (!WaitForEditDone(host)) {
      ADD_FAILURE() << "the edit did not end";
      return {};
    }
    EXPECT_EQ(host.edits_done()[0].wparam, 1u);
    std::vector<uint8_t> stored = host.ReadData();
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
    return stored;
  }
};

TEST_P(ValueEditorClipboardTest, CopyAndSaveUseTheTypesName) {
  const ClipboardCase& c = GetParam();
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(c.value));
  const std::string saved = framework::NewTemporaryFileName("out");
  framework::DeleteFileAt(saved);  // a new file: the save does not ask about replacing it
  ScriptedDialogs dialogs(saved + "\n");
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ClipboardWatch clipboard;
  ASSERT_TRUE(StartHostEdit(host, -c.edit_type));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(PressCommand(client, kValueCopy));
  ASSERT_TRUE(PressCommand(client, kValueSave));
  ASSERT_TRUE(PressCommand(client, OkIndex(c.edit_type)));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  // The copy as the program left it on the clipboard (its one change since the watch began).
  const std::string copied = ClipboardHead(c);
  const std::optional<std::string> text =
      clipboard.WaitFor([&](const std::string& t) { return t.starts_with(copied); }, kEndToEndWaitMs);
  EXPECT_TRUE(text && text->starts_with(copied)) << text.value_or("nothing readable");
  EXPECT_EQ(golden::ToHex(framework::ReadFileBytes(saved).value_or(std::vector<uint8_t>{})), golden::ToHex(c.value));

  const auto requests = dialogs.Requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_GE(requests[0].size(), 7u);
  EXPECT_EQ(requests[0][0], "save");
  EXPECT_EQ(requests[0][2], "保存到文件");
  EXPECT_TRUE(requests[0][3].ends_with("." + c.type_name)) << requests[0][3];
  EXPECT_NE(requests[0][3].find("日"), std::string::npos) << requests[0][3];
  EXPECT_EQ(requests[0][6], c.type_name);
  framework::DeleteFileAt(saved);
}

// Data of another type changes nothing.
TEST_P(ValueEditorClipboardTest, PasteOfAnotherTypeChangesNothing) {
  EXPECT_EQ(golden::ToHex(PastedAndConfirmed(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})")),
            golden::ToHex(GetParam().value));
}

// An empty value of the type is pasted as it is and shows as the editor's empty record.
TEST_P(ValueEditorClipboardTest, EmptyValueOfTheTypeIsPasted) {
  EXPECT_EQ(golden::ToHex(PastedAndConfirmed(ClipboardHead(GetParam()) + R"("})")),
            golden::ToHex(GetParam().empty_shown));
}

INSTANTIATE_TEST_SUITE_P(Types, ValueEditorClipboardTest, ::testing::ValuesIn(ClipboardCases()),
                         kCaseName);

// A format text that does not parse (a stray "42" typed for real after the closing brace, with no
// Enter): "复制", "保存到文件" and "确定", each clicked for real, say where the text stops in one box
// and leave the editor open; nothing is copied, saved or handed back, and "取消" then ends the edit
// with the value as it was.
TEST(RichFormatEditorEndToEndTest, TextThatDoesNotParseIsSaidSoAndNothingLeaves) {
  DesignerHost host(kShowingHostWidth, kShowingHostHeight);
  ASSERT_TRUE(host.WriteData(CharFormat()));
  const std::string saved = framework::NewTemporaryFileName("out");
  framework::DeleteFileAt(saved);
  ScriptedDialogs dialogs(saved + "\n");
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ASSERT_TRUE(StartHostEdit(host, -13));
  auto client = Connect(host.process_id());
  const int content = props::EditboxEx::kContentCp936;
  const std::optional<std::string> shown = EditorProperty(client, "编辑框EX1", content);
  ASSERT_TRUE(shown && shown->ends_with("}")) << shown.value_or("(no text)");
  ASSERT_TRUE(ClickControl(client, host.process_id(), "0", "编辑框EX1"));
  {
    KeyHeld ctrl(VK_CONTROL);
    ASSERT_TRUE(ctrl.held());
    ASSERT_TRUE(PressKeys({VK_END}));
    ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
  }
  ASSERT_TRUE(PressKeys({'4', '2'}));
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return EditorProperty(client, "编辑框EX1", content) == *shown + "42"; }, kEndToEndWaitMs))
      << EditorProperty(client, "编辑框EX1", content).value_or("(no text)");
  // The "4" stands after the last line's text.
  const size_t line_start = shown->rfind('\n') == std::string::npos ? 0 : shown->rfind('\n') + 1;
  const std::string place = "第 " + std::to_string(std::count(shown->begin(), shown->end(), '\n') + 1) + " 行第 " +
                            std::to_string(shown->size() - line_start + 1) + " 列";
  for (const int command : {kValueCopy, kValueSave, OkIndex(13)}) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(ClickCommand(client, host.process_id(), command));
    const auto boxes = WaitForBoxes(client);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "格式文本不是有效的 JSON 对象，无法读取：" + place + "。请改正后再试。");
    ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return WaitForBoxes(client, 1, 100).empty(); }, kEndToEndWaitMs));
    EXPECT_EQ(EditorProperty(client, "编辑框EX1", content), *shown + "42") << "the editor stays as it was";
  }
  EXPECT_TRUE(host.edits_done().empty());
  EXPECT_EQ(framework::GetClipboardText().value_or(""), "before");
  EXPECT_FALSE(framework::FileExists(saved));
  EXPECT_TRUE(dialogs.Requests().empty());
  ASSERT_TRUE(ClickCommand(client, host.process_id(), CancelIndex(13)));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 0u);
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(CharFormat()));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

// File mode opens a saved format in the format editor, so OK writes a format, not a skin.
struct FileModeCase {
  const char* name;
  const char* extension;
  int32_t edit_type;
  std::vector<uint8_t> value;
};

class ValueEditorFileModeTest : public ::testing::TestWithParam<FileModeCase> {};

TEST_P(ValueEditorFileModeTest, OpensSavedFormatsInTheFormatEditor) {
  const FileModeCase& c = GetParam();
  DesignerHost host;
  const std::string path = host.data_file() + c.extension;
  ASSERT_TRUE(StartFileModeEdit(host, path, c.value));
  auto client = Connect(host.process_id());
  const auto text = EditorProperty(client, "编辑框EX1", props::EditboxEx::kContentCp936);
  EXPECT_TRUE(text.value_or("").starts_with("{\r\n\t\"cbSize\":")) << text.value_or("nothing");
  ASSERT_TRUE(PressCommand(client, OkIndex(c.edit_type)));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(golden::ToHex(framework::ReadFileBytes(path).value_or(std::vector<uint8_t>{})), golden::ToHex(c.value));
  framework::DeleteFileAt(path);
}

INSTANTIATE_TEST_SUITE_P(Formats, ValueEditorFileModeTest,
                         ::testing::Values(FileModeCase{"CharFormat", ".CharFormatEx", 13, CharFormat()},
                                           FileModeCase{"ParaFormat", ".ParaFormatEx", 14, ParaFormat()}),
                         kCaseName);

}  // namespace
}  // namespace lumo::designer
