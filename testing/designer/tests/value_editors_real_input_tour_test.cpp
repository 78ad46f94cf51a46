// The real-input tour of the value editors' windows in host mode: the text, picture, rich-text
// format, web content, extended attribute and layout editors. Each case is a real click or key
// sent through the system's queue at a control's place, checked by its effect read through the
// channel; one program start per case, so the cases run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/base64/base64.h"
#include "common/layout/layout_record.h"
#include "common/text/wide_text.h"
#include "dispatch/edit_types.h"
#include "engine/abi/control_properties.h"
#include "forms/extended_attribute_editor.h"
#include "forms/font_property_editor.h"
#include "forms/layout_editor.h"
#include "forms/layout_flex_lists.h"
#include "forms/layout_position_boxes.h"
#include "forms/picture_property_editor.h"
#include "forms/rich_format_config_editor.h"
#include "forms/web_picture_editor.h"
#include "forms/text_property_editor.h"
#include "forms/web_content_editor.h"
#include "platform/framework/services.h"
#include "platform/webview/standin/node_test_hooks.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/designer/value_window_run.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

std::vector<uint8_t> Le32(std::initializer_list<int32_t> values) {
  std::vector<uint8_t> bytes;
  for (int32_t v : values)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return bytes;
}

// Values in the form each editor writes.
std::vector<uint8_t> CharFormat() {
  auto bytes = Le32({116, static_cast<int32_t>(0xF800003F), 1, 240, 0, 255});
  bytes.resize(116, 0);
  bytes[26] = 'A';
  return bytes;
}
// Address "a", base "bc", mode 1.
std::vector<uint8_t> WebContent() {
  auto bytes = Le32({1, 1, 4});
  bytes.insert(bytes.end(), {'a', 0, 0, 0});
  for (uint8_t b : Le32({6})) bytes.push_back(b);
  bytes.insert(bytes.end(), {'b', 0, 'c', 0, 0, 0});
  for (uint8_t b : Le32({1})) bytes.push_back(b);
  return bytes;
}
std::vector<uint8_t> Attributes() { return AttributesSample(); }
// Position mode 4 (left by ratio), left 100, top 200, width 300, height 40, design-hidden.
std::vector<uint8_t> Layout() {
  std::array<int32_t, kLayoutRecordFieldCount> fields{};
  fields[0] = kLayoutLeftPerTenThousand;
  fields[1] = 100;
  fields[2] = 200;
  fields[3] = 300;
  fields[4] = 40;
  fields[5] = 1;
  LayoutRecord record;
  record.SetFields(fields);
  return PackLayoutRecord(record);
}

std::string WindowOf(int32_t id) { return std::to_string(id); }
constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
constexpr int kEditText = props::EditboxEx::kContentCp936;

// One editor of the tour: its edit type, the value it opens and a control that answers once it is open.
struct Editor {
  int32_t edit_type;
  std::vector<uint8_t> (*value)();
  int32_t window;
  const char* probe;
};
std::vector<uint8_t> TextValue() { return EngineTextOf("ab"); }
const Editor kText{2, TextValue, forms::TextPropertyEditorIds::kWindow, "编辑框EX1"};
const Editor kCharFormat{13, CharFormat, forms::RichFormatConfigEditorIds::kWindow, "编辑框EX1"};
const Editor kWebContent{11, WebContent, forms::WebContentEditorIds::kWindow, "地址编辑框EX1"};
const Editor kAttributes{15, Attributes, forms::ExtendedAttributeEditorIds::kWindow, "地址编辑框EX1"};
const Editor kLayout{25, Layout, forms::LayoutEditorIds::kWindow, "左边编辑框EX1"};

// ---- typing fields ----------------------------------------------------------------------

// A typing field clicked for real, End pressed and `typed` typed: the field then reads what it
// read before with `typed` at its end.
struct TypingCase {
  const char* name;
  const Editor* editor;
  const char* field;
  const char* typed;  // digits: the same characters on every keyboard layout
};

const TypingCase kTypingCases[] = {
    {"TextBox", &kText, "编辑框EX1", "12"},
    {"WebAddress", &kWebContent, "地址编辑框EX1", "1"},
    {"WebBaseUrl", &kWebContent, "baseUrl编辑框EX", "2"},
    {"AttributeAddress", &kAttributes, "地址编辑框EX1", "3"},
    {"AttributeBaseUrl", &kAttributes, "baseUrl编辑框EX", "4"},
    {"AttributeParameters", &kAttributes, "初始参数编辑框EX", "5"},
    {"LayoutLeft", &kLayout, "左边编辑框EX1", "7"},
    {"LayoutTop", &kLayout, "顶边编辑框EX2", "8"},
    {"LayoutWidth", &kLayout, "宽度编辑框EX3", "9"},
    {"LayoutHeight", &kLayout, "高度编辑框EX4", "6"},
};

class TypingTour : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingTour, TypedDigitsEndTheFieldsText) {
  const TypingCase& c = GetParam();
  ValueWindowRun run(c.editor->edit_type, c.editor->value(), c.editor->probe);
  ASSERT_TRUE(run.started());
  const std::string window = WindowOf(c.editor->window);
  EXPECT_TRUE(run.TypeAtEnd(window, c.field, c.typed));
}

INSTANTIATE_TEST_SUITE_P(Fields, TypingTour, ::testing::ValuesIn(kTypingCases), kCaseName);

// ---- the layout editor's number boxes ------------------------------------------------------

// The left box (100) clicked for real, its text selected (Ctrl+A) and the keys typed (Ctrl+V
// pastes `pasted`): the box shows `typing` while the typing goes on and `shown` after Enter, and
// "确定" stores `stored` as the left parameter. What shows is what is stored.
struct NumberBoxCase {
  const char* name;
  std::vector<WORD> keys;
  const char* pasted;
  const char* typing;
  const char* shown;
  int32_t stored;
};

const NumberBoxCase kLayoutNumberCases[] = {
    {"Letters", {'1', '2', 'A', 'B'}, "", "12", "12", 12},
    {"LoneMinus", {VK_OEM_MINUS}, "", "-", "0", 0},
    {"Negative", {VK_OEM_MINUS, '3', '4'}, "", "-34", "-34", -34},
    {"Huge", {'9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9'}, "", "999999999", "999999999", 999999999},
    {"PastedText", {'V'}, "12ab", "100", "100", 100},
    {"PastedNumber", {'V'}, "-56", "-56", "-56", -56},
};

class LayoutNumberBoxTour : public ::testing::TestWithParam<NumberBoxCase> {};

TEST_P(LayoutNumberBoxTour, TheBoxShowsWhatItStores) {
  const NumberBoxCase& c = GetParam();
  if (*c.pasted) {
    ASSERT_TRUE(framework::SetClipboardText(c.pasted));
  }
  ValueWindowRun run(kLayout.edit_type, kLayout.value(), kLayout.probe);
  ASSERT_TRUE(run.started());
  const std::string window = WindowOf(kLayout.window), box = "左边编辑框EX1";
  constexpr int kText = props::EditboxEx::kContentCp936;
  ASSERT_TRUE(run.ClickAndType(window, box, {}));
  {
    KeyHeld ctrl(VK_CONTROL);
    ASSERT_TRUE(ctrl.held());
    ASSERT_TRUE(PressKeys({'A'}));
    if (*c.pasted) {
      ASSERT_TRUE(PressKeys({'V'}));
    }
    ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  }
  if (!*c.pasted) {
    for (WORD key : c.keys) ASSERT_TRUE(PressKeys({key}));
  }
  EXPECT_TRUE(run.Becomes(window, box, kText, c.typing)) << run.Get(window, box, kText).value_or("nothing");
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  EXPECT_TRUE(run.Becomes(window, box, kText, c.shown)) << run.Get(window, box, kText).value_or("nothing");
  ASSERT_TRUE(run.ClickPart(window, "辅助功能工具条EX7", forms::ToolbarButtonIndex(forms::kLayoutEditorButtons, "确定")));
  const std::optional<EditDone> done = run.Result();
  ASSERT_TRUE(done && done->wparam == 1);
  LayoutRecord record;
  UnpackLayoutRecord(run.host().ReadData(), record);
  EXPECT_EQ(record.left, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Typed, LayoutNumberBoxTour, ::testing::ValuesIn(kLayoutNumberCases), kCaseName);

// Tab and Shift+Tab move the focus from box to box of the layout editor, as typed for real.
TEST(LayoutTabTour, TabMovesThroughTheNumberBoxes) {
  ValueWindowRun run(kLayout.edit_type, kLayout.value(), kLayout.probe);
  ASSERT_TRUE(run.started());
  const std::string window = WindowOf(kLayout.window);
  const auto focused = [&](int32_t id) {
    return DesignerHost::PumpUntil([&] { return HasFocus(run.client(), window, std::to_string(id)); }, kEndToEndWaitMs);
  };
  ASSERT_TRUE(run.ClickAndType(window, "左边编辑框EX1", {}));
  for (int32_t id : {forms::LayoutEditorIds::kTopBox, forms::LayoutEditorIds::kWidthBox, forms::LayoutEditorIds::kHeightBox}) {
    ASSERT_TRUE(PressKeys({VK_TAB}));
    EXPECT_TRUE(focused(id)) << "Tab did not reach " << id;
  }
  KeyHeld shift(VK_SHIFT);
  ASSERT_TRUE(shift.held());
  ASSERT_TRUE(PressKeys({VK_TAB}));
  EXPECT_TRUE(focused(forms::LayoutEditorIds::kWidthBox)) << "Shift+Tab did not go back";
}

// The format editor's text: a real edit of the number of "cbSize" in its second line (the top
// reached with Page Up, then Down, End and Left before the comma).
TEST(RichFormatTypingTour, KeysEditTheFormatText) {
  ValueWindowRun run(kCharFormat.edit_type, kCharFormat.value(), kCharFormat.probe);
  ASSERT_TRUE(run.started());
  const std::string window = WindowOf(kCharFormat.window);
  ASSERT_TRUE(run.ClickAndType(window, "编辑框EX1", {VK_PRIOR, VK_PRIOR, VK_PRIOR, VK_HOME, VK_DOWN, VK_END,
                                                      VK_LEFT, '0'}));
  EXPECT_TRUE(run.Becomes(window, "编辑框EX1", kEditText, [](const std::string& text) {
    return text.find("\"cbSize\":1160,") != std::string::npos;
  }));
}

// ---- drop-downs -------------------------------------------------------------------------

// A drop-down's arrow clicked for real opens its list; Home or End, then Enter, choose its first
// or last entry, which the drop-down then shows.
struct DropDownCase {
  const char* name;
  const Editor* editor;
  const char* list;
  WORD key;
  const char* entry;
};

const DropDownCase kDropDownCases[] = {
    {"WebMode", &kWebContent, "模式组合框EX", VK_END, "2.网页源码及BaseUrl"},
    {"AttributeMode", &kAttributes, "模式组合框EX", VK_HOME, "0.自绘扩展_组件"},
    {"LayoutChildMode", &kLayout, "子级布局模式组合框EX", VK_END, "1.弹性布局器"},
    {"LayoutMainAxis", &kLayout, "主轴方向组合框EX", VK_END, "3.从下往上"},
    {"LayoutWrap", &kLayout, "容许多行组合框EX", VK_END, nullptr},
    {"LayoutForcedBreak", &kLayout, "强制换行组合框EX", VK_END, nullptr},
};

class DropDownTour : public ::testing::TestWithParam<DropDownCase> {};

TEST_P(DropDownTour, ArrowThenAKeyAndEnterChooseAnEntry) {
  const DropDownCase& c = GetParam();
  ValueWindowRun run(c.editor->edit_type, c.editor->value(), c.editor->probe);
  ASSERT_TRUE(run.started());
  const std::string window = WindowOf(c.editor->window);
  const std::optional<std::string> before = run.Get(window, c.list, props::ComboboxEx::kContentCp936);
  ASSERT_TRUE(before);
  if (c.entry) {
    ASSERT_NE(*before, c.entry);
  }
  ASSERT_TRUE(run.Click(window, c.list, 8));
  // The list runs its own loop while it is open: the keys reach it once it shows.
  ASSERT_TRUE(PressKeys({c.key, VK_RETURN}));
  EXPECT_TRUE(run.Becomes(window, c.list, props::ComboboxEx::kContentCp936, [&](const std::string& shown) {
    return c.entry ? shown == c.entry : shown != *before;
  }));
}

INSTANTIATE_TEST_SUITE_P(Lists, DropDownTour, ::testing::ValuesIn(kDropDownCases), kCaseName);

// ---- check boxes ------------------------------------------------------------------------

// Each check box of a row of the layout editor clicked for real, in turn: each click turns that
// box's tick over.
struct TickRowCase {
  const char* name;
  std::vector<std::string> boxes;
};

std::vector<TickRowCase> TickRowCases() {
  std::vector<TickRowCase> rows{{"Left", {}}, {"Top", {}}, {"Width", {}}, {"Height", {}}, {"CustomAndHidden", {}}};
  for (const forms::PositionBox& box : forms::kPositionBoxes) rows[static_cast<size_t>(box.row)].boxes.emplace_back(box.name);
  rows.back().boxes.emplace_back("设计隐藏选择框EX20");
  return rows;
}

class TickTour : public ::testing::TestWithParam<TickRowCase> {};

TEST_P(TickTour, EachClickTurnsTheTickOver) {
  ValueWindowRun run(kLayout.edit_type, kLayout.value(), kLayout.probe);
  ASSERT_TRUE(run.started());
  const std::string window = WindowOf(kLayout.window);
  for (const std::string& box : GetParam().boxes) {
    SCOPED_TRACE(box);
    const std::optional<std::string> before = run.Get(window, box, props::ChoiceboxEx::kTicked);
    ASSERT_TRUE(before);
    ASSERT_TRUE(run.Click(window, box));
    EXPECT_TRUE(run.Becomes(window, box, props::ChoiceboxEx::kTicked, *before == "1" ? "0" : "1"));
  }
}

INSTANTIATE_TEST_SUITE_P(LayoutRows, TickTour, ::testing::ValuesIn(TickRowCases()), kCaseName);

// ---- the command toolbar ----------------------------------------------------------------

// The editors on the common window skeleton, each with a second value in the form it writes
// (`other`, which a file, a paste or the library makes the value and "确定" then hands back byte for
// byte), and the titles of its command toolbar ("辅助功能工具条EX7").
struct CommandEditor {
  const char* name;
  Editor editor;
  std::vector<uint8_t> (*other)();
  std::span<const forms::ToolbarButtonLayout> buttons;
};

std::vector<uint8_t> OtherText() { return EngineTextOf("xyz"); }
std::vector<uint8_t> Picture() { return {1, 2, 3}; }
std::vector<uint8_t> OtherPicture() { return {4, 5, 6, 7}; }
std::vector<uint8_t> OtherCharFormat() {
  auto bytes = CharFormat();
  bytes[26] = 'B';
  return bytes;
}
std::vector<uint8_t> OtherWebContent() {
  auto bytes = WebContent();
  bytes[bytes.size() - 4] = 2;  // the mode, the last int32
  return bytes;
}
std::vector<uint8_t> OtherAttributes() {
  auto bytes = Attributes();
  bytes[32] = 1;  // member 0, the mode
  return bytes;
}
std::vector<uint8_t> OtherLayout() {
  auto bytes = Layout();
  bytes[4] = 50;  // left
  return bytes;
}
std::vector<uint8_t> OtherFont() {
  auto blob = SimSun12Bold();
  blob[64] = 20;
  return blob;
}

std::vector<CommandEditor> CommandEditors() {
  return {
      {"Text", kText, OtherText, forms::kTextEditorButtons},
      {"Picture", {1, Picture, forms::PicturePropertyEditorIds::kWindow, "图片框EX1"}, OtherPicture,
       forms::kPictureEditorButtons},
      {"CharFormat", kCharFormat, OtherCharFormat, forms::kRichFormatEditorButtons},
      {"WebContent", kWebContent, OtherWebContent, forms::kWebContentEditorButtons},
      {"Attributes", kAttributes, OtherAttributes, forms::kAttributeEditorButtons},
      {"Layout", kLayout, OtherLayout, forms::kLayoutEditorButtons},
      {"Font", {4, SimSun12Bold, forms::FontPropertyEditorIds::kWindow, "字体大小编辑框EX1"}, OtherFont, forms::kFontEditorButtons},
  };
}

// One shown button of one editor's command toolbar.
struct CommandCase {
  std::string name;
  CommandEditor editor;
  int index;
  std::string title;
};

std::vector<CommandCase> CommandCases() {
  std::vector<CommandCase> cases;
  const std::pair<std::string_view, const char*> names[] = {
      {"保存到文件", "Save"}, {"从文件选择", "Choose"}, {"复制", "Copy"}, {"粘贴", "Paste"}, {"清空", "Clear"},
      {"从图标库选择", "IconLibrary"}, {"生成文本图片", "TextPicture"}, {"复制字节集代码", "CopyByteCode"},
      {"复制命令代码", "CopyCommandCode"}, {"确定", "Ok"}, {"取消", "Cancel"}};
  for (const CommandEditor& editor : CommandEditors()) {
    for (size_t i = 0; i < editor.buttons.size(); ++i) {
      const forms::ToolbarButtonLayout& button = editor.buttons[i];
      if (button.width == forms::kToolbarButtonHidden) continue;
      std::string name = "Unknown" + std::to_string(i);
      for (const auto& [title, english] : names) {
        if (button.title == title) name = english;
      }
      cases.push_back({std::string(editor.name) + name, editor, static_cast<int>(i), std::string(button.title)});
    }
  }
  return cases;
}

std::string ClipboardValue(int32_t edit_type, const std::vector<uint8_t>& value) {
  return R"({"LumoDataType":")" + EditTypeInfo(edit_type, kEditTypeName, "") + R"(","LumoDataTag":"","LumoData":")" +
         Base64Text(value) + R"("})";
}

class CommandTour : public ::testing::TestWithParam<CommandCase> {};

// Each shown button of the command toolbar clicked for real; what it did is read from the host's
// data file (after "确定", clicked for real too), a file, the clipboard or the windows open.
TEST_P(CommandTour, TheButtonActs) {
  const CommandCase& c = GetParam();
  const Editor& e = c.editor.editor;
  const std::vector<uint8_t> value = e.value(), other = c.editor.other();
  const std::string chosen = framework::NewTemporaryFileName("src");
  const std::string saved = framework::NewTemporaryFileName("out");
  framework::DeleteFileAt(saved);  // a new file: the save does not ask about replacing it
  ASSERT_TRUE(framework::WriteFileBytes(chosen, other));
  framework::DeleteFileAt(saved);
  ScriptedDialogs dialogs((c.title == "保存到文件" ? saved : chosen) + "\n");
  ASSERT_TRUE(framework::SetClipboardText(ClipboardValue(e.edit_type, other)));
  ValueWindowRun run(e.edit_type, value, e.probe);
  ASSERT_TRUE(run.started());
  const std::string window = WindowOf(e.window);
  const std::string bar = "辅助功能工具条EX7";
  ClipboardWatch clipboard;
  ASSERT_TRUE(run.ClickPart(window, bar, c.index));
  // The value handed back after a real click on "确定".
  const auto confirmed = [&]() -> std::optional<std::vector<uint8_t>> {
    if (!run.ClickPart(window, bar, forms::ToolbarButtonIndex(c.editor.buttons, "确定"))) return std::nullopt;
    const std::optional<EditDone> done = run.Result();
    if (!done || done->wparam != 1) return std::nullopt;
    return run.host().ReadData();
  };
  if (c.title == "保存到文件") {
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return framework::ReadFileBytes(saved).has_value(); }, kEndToEndWaitMs));
    EXPECT_EQ(framework::ReadFileBytes(saved), value);
    const auto asked = dialogs.Requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0][0], "save");
  } else if (c.title == "从文件选择" || c.title == "粘贴") {
    const std::optional<std::vector<uint8_t>> result = confirmed();
    ASSERT_TRUE(result);
    EXPECT_EQ(golden::ToHex(*result), golden::ToHex(other));
  } else if (c.title == "复制") {
    const auto text = clipboard.WaitFor(
        [&](const std::string& t) { return t.starts_with(R"({"LumoDataType":")" + EditTypeInfo(e.edit_type, kEditTypeName, "")); },
        kEndToEndWaitMs);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, ClipboardValue(e.edit_type, value));
  } else if (c.title == "清空") {
    EXPECT_EQ(confirmed(), std::vector<uint8_t>{});
  } else if (c.title == "从图标库选择") {
    EXPECT_FALSE(run.WindowTitled("在线图标库").empty());
  } else if (c.title == "生成文本图片") {
    const std::string generator = run.WindowTitled("图片文本生成");
    ASSERT_FALSE(generator.empty());
    ASSERT_TRUE(run.ClickPart(generator, bar, 2));  // its "取消"
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return !run.HasWindowTitled("图片文本生成"); }, kEndToEndWaitMs));
  } else if (c.title == "复制字节集代码") {
    EXPECT_TRUE(clipboard.WaitFor([](const std::string& t) { return t.starts_with("{139,91,83,79,"); }, kEndToEndWaitMs));
  } else if (c.title == "复制命令代码") {
    const std::string code = "结构体创建自参数 (, \"宋体\",12,1,0,0,0)";
    EXPECT_EQ(clipboard.WaitForText(code, kEndToEndWaitMs), code);
  } else if (c.title == "确定" || c.title == "取消") {
    const std::optional<EditDone> done = run.Result();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->wparam, c.title == "确定" ? 1u : 0u);
    EXPECT_EQ(golden::ToHex(run.host().ReadData()), golden::ToHex(value));
  } else {
    ADD_FAILURE() << "a shown button the tour does not know: " << c.title;
  }
  framework::DeleteFileAt(chosen);
  framework::DeleteFileAt(saved);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CommandTour, ::testing::ValuesIn(CommandCases()),
                         [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// ---- the library tree ---------------------------------------------------------------------

class LibraryTour : public ::testing::TestWithParam<CommandEditor> {};

// The index of the library tree's row titled `title`, or -1.
int LibraryRow(ValueWindowRun& run, const std::string& window, const std::string& title) {
  for (int i = 0;; ++i) {
    const auto answer = run.client().Request({"title", window, "树形列表框EX1", std::to_string(i)});
    if (!AnsweredOk(answer) || answer->size() < 2) return -1;
    if ((*answer)[1] == title) return i;
  }
}

// A file of the edit type put in its library folder after the window opened: "刷新" of the library
// toolbar, clicked for real, lists it; its row, clicked for real, makes it the value, which "确定"
// (clicked for real) hands back.
TEST_P(LibraryTour, RefreshListsAFileWhoseRowBecomesTheValue) {
  const CommandEditor& c = GetParam();
  const Editor& e = c.editor;
  const std::string folder = EditTypeInfo(e.edit_type, kEditTypeFolder, ProgramFolder() + "lumo");
  CreateDirectoryW(TextToWide(folder).c_str(), nullptr);
  const std::string name = "tour-" + std::to_string(GetCurrentProcessId()) + EditTypeInfo(e.edit_type, kEditTypeExtension, "");
  const std::string file = folder + "\\" + name;
  framework::DeleteFileAt(file);
  ValueWindowRun run(e.edit_type, e.value(), e.probe);
  ASSERT_TRUE(run.started());
  const std::string window = WindowOf(e.window);
  ASSERT_TRUE(framework::WriteFileBytes(file, c.other()));
  ASSERT_EQ(LibraryRow(run, window, name), -1);
  ASSERT_TRUE(run.ClickPart(window, "项目管理工具条EX1", 0));  // "刷新"
  int row = -1;
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return (row = LibraryRow(run, window, name)) >= 0; }, kEndToEndWaitMs));
  ASSERT_GE(row, 0);
  ASSERT_TRUE(run.ClickPart(window, "树形列表框EX1", row));
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  ASSERT_TRUE(run.ClickPart(window, "辅助功能工具条EX7", forms::ToolbarButtonIndex(c.buttons, "确定")));
  const std::optional<EditDone> done = run.Result();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->wparam, 1u);
  EXPECT_EQ(golden::ToHex(run.host().ReadData()), golden::ToHex(c.other()));
  framework::DeleteFileAt(file);
}

INSTANTIATE_TEST_SUITE_P(Editors, LibraryTour, ::testing::ValuesIn(CommandEditors()),
                         [](const ::testing::TestParamInfo<CommandEditor>& info) { return std::string(info.param.name); });

// ---- the web picture editor ------------------------------------------------------------

// The web picture editor, opened by a real click on the picture editor's "从图标库选择": each
// button of its toolbar, clicked for real, loads its page into the browser.
struct WebPageCase {
  const char* name;
  int button;
  const wchar_t* page;  // the end of the address loaded
};

const WebPageCase kWebPageCases[] = {
    {"IconSite", 0, L"/search/index?searchType=icon&q=%E5%9B%BE%E6%A0%87"},
    {"PictureMaker", 1, L"/imagerc?action=editimage"},
    {"PictureText", 2, L"/imagerc?action=editimagetext"},
};

class WebPictureTour : public ::testing::TestWithParam<WebPageCase> {};

TEST_P(WebPictureTour, EachButtonLoadsItsPage) {
  const WebPageCase& c = GetParam();
  ValueWindowRun run(1, Picture(), "图片框EX1");
  ASSERT_TRUE(run.started());
  const DWORD pid = run.host().process_id();
  const auto last_address = [&] { return WebViewRequest(pid, webview_test::kLastUrl, {}).second; };
  ASSERT_TRUE(run.ClickPart(WindowOf(forms::PicturePropertyEditorIds::kWindow), "辅助功能工具条EX7",
                            forms::ToolbarButtonIndex(forms::kPictureEditorButtons, "从图标库选择")));
  const std::string web = run.WindowTitled("在线图标库");
  ASSERT_EQ(web, WindowOf(forms::WebPictureEditorIds::kWindow));
  // Opened on the picture maker's page; the icon site's button is the one that changes the page first.
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return last_address().ends_with(L"/imagerc?action=editimage"); },
                                      kEndToEndWaitMs));
  if (c.button == 1) {
    ASSERT_TRUE(run.ClickPart(web, "项目管理工具条EX1", 0));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !last_address().ends_with(c.page); }, kEndToEndWaitMs));
  }
  ASSERT_TRUE(run.ClickPart(web, "项目管理工具条EX1", c.button));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return last_address().ends_with(c.page); }, kEndToEndWaitMs))
      << WideToText(last_address());
}

INSTANTIATE_TEST_SUITE_P(Pages, WebPictureTour, ::testing::ValuesIn(kWebPageCases), kCaseName);

}  // namespace
}  // namespace lumo::designer
