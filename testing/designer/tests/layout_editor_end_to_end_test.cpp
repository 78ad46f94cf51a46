// The layout editor (edit type 25) in the real program under Wine, driven by the designer
// stand-in in host mode and by the automation channel: docked, OK and cancel, typed drop-downs,
// the edited component's rectangles, copy, paste and the proposed file name.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "common/layout/layout_record.h"
#include "common/text/wide_text.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
constexpr char kCommandBar[] = "辅助功能工具条EX7";
constexpr char kInformationBox[] = "编辑框EX1";
constexpr int kSave = 0, kCopy = 2, kPaste = 3, kOk = 7, kCancel = 8;

// Host mode: the layout edit of the component window `component` (none: 0), the program started,
// announced and told to start.
bool StartLayoutEdit(DesignerHost& host, HWND component = nullptr) {
  EditRequest request = HostEditRequest(-25, host.window());
  request.control_window = static_cast<int32_t>(reinterpret_cast<intptr_t>(component));
  return StartHostModeEdit(host, request);
}

std::string InformationText(framework::AutomationClient& client) {
  std::optional<std::string> text;
  DesignerHost::PumpUntil(
      [&] { return (text = client.GetProperty(0, kInformationBox, props::EditboxEx::kContentCp936)).has_value(); },
      kWaitMs);
  return text.value_or("");
}

std::vector<uint8_t> Record(std::initializer_list<std::pair<size_t, int32_t>> fields) {
  std::array<int32_t, kLayoutRecordFieldCount> values{};
  for (const auto& [field, value] : fields) values[field] = value;
  LayoutRecord record;
  record.SetFields(values);
  return PackLayoutRecord(record);
}

// A record in the form the editor writes: every field the window shows set, reserved fields 0.
std::vector<uint8_t> FullRecord() {
  return Record({{0, 4 | 1 | 8 | 256 | 1024}, {1, 100}, {2, -200}, {3, 300}, {4, 40}, {5, 1}, {9, 1}, {10, 1},
                 {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}, {16, 3}, {17, 5}, {18, 7}, {19, 4}, {20, 2},
                 {26, 50}, {27, -60}, {32, 1}, {33, 2}, {34, 3}, {35, 1}});
}

struct WindowSearch {
  HWND found = nullptr;
};
BOOL CALLBACK FindEditor(HWND child, LPARAM out) {
  wchar_t title[32] = {};
  GetWindowTextW(child, title, 32);
  if (std::wstring(title) != L"布局编辑器") return TRUE;
  reinterpret_cast<WindowSearch*>(out)->found = child;
  return FALSE;
}

HWND WaitForEditor(DesignerHost& host) {
  WindowSearch search;
  DesignerHost::PumpUntil(
      [&] {
        EnumChildWindows(host.window(), FindEditor, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      kWaitMs);
  return search.found;
}

TEST(LayoutEditorEndToEndTest, DockedAndOkWithoutChangesKeepsTheBytes) {
  DesignerHost host;
  const auto value = FullRecord();
  ASSERT_TRUE(host.WriteData(value));
  ASSERT_TRUE(StartLayoutEdit(host));
  auto client = Connect(host.process_id());
  HWND editor = WaitForEditor(host);
  ASSERT_TRUE(editor);
  wchar_t parent_title[8] = {};
  GetWindowTextW(GetParent(editor), parent_title, 8);
  EXPECT_EQ(std::wstring(parent_title), L".");  // the edit frame
  EXPECT_EQ(client.GetProperty(0, "主轴方向组合框EX", props::ComboboxEx::kContentCp936), "3.从下往上");
  EXPECT_EQ(client.GetProperty(0, "左边距组合框EX", props::ComboboxEx::kContentCp936), "1");
  EXPECT_EQ(client.GetProperty(0, "左边_居中选择框EX", props::ChoiceboxEx::kTicked), "1");
  EXPECT_EQ(client.GetProperty(0, "左边_居左选择框", props::ChoiceboxEx::kTicked), "0");
  ASSERT_TRUE(PressCommand(client, kOk));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(host.edits_done()[0].lparam, 0);
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(value));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

TEST(LayoutEditorEndToEndTest, CancelAndCloseLeaveTheFile) {
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "closed" : "cancelled");
    DesignerHost host;
    const std::vector<uint8_t> before{1, 2, 3};
    ASSERT_TRUE(host.WriteData(before));
    ASSERT_TRUE(StartLayoutEdit(host));
    auto client = Connect(host.process_id());
    HWND editor = WaitForEditor(host);
    ASSERT_TRUE(editor);
    if (close) {
      PostMessageW(editor, WM_CLOSE, 0, 0);
    } else {
      ASSERT_TRUE(PressCommand(client, kCancel));
    }
    ASSERT_TRUE(WaitForEditDone(host));
    EXPECT_EQ(host.edits_done()[0].wparam, 0u);
    EXPECT_EQ(host.edits_done()[0].lparam, 0);
    EXPECT_EQ(host.ReadData(), before);
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  }
}

// A typed "3" is item number 0 in a drop-down read by its item's number, and 3 in the child
// layout drop-down, which reads the leading integer. Reserved fields come back 0.
TEST(LayoutEditorEndToEndTest, TypedDropDownTextsAndReservedFieldsOnOk) {
  struct Case {
    const char* list;
    size_t field;
    int32_t stored;
  } cases[] = {{"主轴方向组合框EX", 16, 0}, {"子级布局模式组合框EX", 9, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    DesignerHost host;
    auto value = FullRecord();
    value[4 * 7] = 0x55;  // a reserved field
    ASSERT_TRUE(host.WriteData(value));
    ASSERT_TRUE(StartLayoutEdit(host));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(WaitForEditor(host));
    ASSERT_TRUE(RequestOk(client, {"set", "0", c.list, std::to_string(props::ComboboxEx::kContentCp936), "text", "3"}));
    ASSERT_TRUE(PressCommand(client, kOk));
    ASSERT_TRUE(WaitForEditDone(host));
    auto expected = FullRecord();
    LayoutRecord record;
    UnpackLayoutRecord(expected, record);
    auto fields = record.Fields();
    fields[c.field] = c.stored;
    record.SetFields(fields);
    EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(PackLayoutRecord(record)));
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  }
}

// The layout edit of a component window at (30,40,200,100) inside a parent window of 500 x 400
// that the fixture makes and destroys, the edit started in host mode.
class LayoutEditorComponentTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (parent_) DestroyWindow(parent_);
  }
  // Makes the parent at (x, y) with `style` (a child of the host window when WS_CHILD) and the
  // component in it, starts the edit of an empty record; answers the information the editor shows.
  std::string StartOnComponent(DWORD style, int x, int y) {
    HWND owner = (style & WS_CHILD) ? host_.window() : nullptr;
    parent_ = CreateWindowExW(0, L"STATIC", L"", style, x, y, 500, 400, owner, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
    HWND component = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 30, 40, 200, 100, parent_, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    EXPECT_TRUE(component);
    if (!component || !host_.WriteData(Record({})) || !StartLayoutEdit(host_, component)) return "(not started)";
    client_ = Connect(host_.process_id());
    return InformationText(*client_);
  }

  DesignerHost host_;
  HWND parent_ = nullptr;
  std::optional<framework::AutomationClient> client_;
};

// Inside a child window at (10,20) of the host: both rectangles and the ten-thousandths shown; an
// absolute record then stores where it is.
TEST_F(LayoutEditorComponentTest, TheEditedComponentsRectanglesShowAndAnAbsoluteRecordStoresThem) {
  const std::string text = StartOnComponent(WS_CHILD | WS_VISIBLE, 10, 20);
  ASSERT_TRUE(client_);
  EXPECT_TRUE(text.starts_with(
      "当前组件矩形:30,40,200,100\r\n相对父组件万分比:600,1000,4000,2500\r\n父组件矩形:10,20,500,400\r\n"))
      << text;
  EXPECT_NE(text.find("8192:布局模式_高度_父宽高最小值"), std::string::npos);
  ASSERT_TRUE(PressCommand(*client_, kOk));
  ASSERT_TRUE(WaitForEditDone(host_));
  EXPECT_EQ(golden::ToHex(host_.ReadData()), golden::ToHex(Record({{1, 30}, {2, 40}, {3, 200}, {4, 100}})));
  EXPECT_EQ(EndHostMode(host_), std::optional<DWORD>(0));
}

// A top-level parent is laid out in its client area: the parent line is 0,0 and its client size.
TEST_F(LayoutEditorComponentTest, ATopLevelParentIsItsClientArea) {
  const std::string text = StartOnComponent(WS_POPUP | WS_VISIBLE, 70, 80);
  ASSERT_TRUE(client_);
  EXPECT_TRUE(text.starts_with(
      "当前组件矩形:30,40,200,100\r\n相对父组件万分比:600,1000,4000,2500\r\n父组件矩形:0,0,500,400\r\n"))
      << text;
  ASSERT_TRUE(PressCommand(*client_, kCancel));
  ASSERT_TRUE(WaitForEditDone(host_));
  EXPECT_EQ(EndHostMode(host_), std::optional<DWORD>(0));
}

TEST(LayoutEditorEndToEndTest, EditModeWithoutAComponentShowsTheFallbackRectangles) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(FullRecord()));
  ASSERT_TRUE(host.StartProgram(Program(), {host.data_file(), "EditMode", "25"}));
  auto client = Connect(host.process_id());
  const std::string text = InformationText(client);
  EXPECT_TRUE(
      text.starts_with("当前组件矩形:0,0,600,600\r\n相对父组件万分比:0,0,10000,10000\r\n父组件矩形:0,0,600,600\r\n"))
      << text;
  ASSERT_TRUE(PressCommand(client, kCancel));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(host.ReadData(), FullRecord());
}

// Copy puts the record under "LayoutEx"; paste takes only that type, an empty value too (then
// the component's rectangle shows, here the fallback); the save dialog proposes the date and time
// with ".LayoutEx".
TEST(LayoutEditorEndToEndTest, CopyPasteAndSaveUseLayoutEx) {
  DesignerHost host;
  const auto value = FullRecord();
  ASSERT_TRUE(host.WriteData(value));
  const std::string saved = framework::NewTemporaryFileName("out");
  framework::DeleteFileAt(saved);  // a new file: the save dialog would ask before replacing a file that is there
  const std::string answers = framework::NewTemporaryFileName("ans");
  const std::string log = framework::NewTemporaryFileName("log");
  const std::string answer_text = saved + "\n";
  ASSERT_TRUE(framework::WriteFileBytes(answers, std::vector<uint8_t>(answer_text.begin(), answer_text.end())));
  SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_ANSWERS", TextToWide(answers).c_str());
  SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_LOG", TextToWide(log).c_str());
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ASSERT_TRUE(StartLayoutEdit(host));
  SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_ANSWERS", nullptr);
  SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_LOG", nullptr);
  auto client = Connect(host.process_id());
  ClipboardWatch clipboard;
  ASSERT_TRUE(PressCommand(client, kCopy));
  const std::string copied = R"({"LumoDataType":"LayoutEx","LumoDataTag":"","LumoData":")";
  const std::string first_copy =
      clipboard.WaitFor([&](const std::string& text) { return text.starts_with(copied); }, kWaitMs).value_or("");
  EXPECT_TRUE(first_copy.starts_with(copied)) << first_copy;
  ASSERT_TRUE(PressCommand(client, kSave));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return framework::ReadFileBytes(saved) == value; }, kWaitMs));

  // Data of another type changes nothing.
  ASSERT_TRUE(framework::SetClipboardText(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})"));
  ASSERT_TRUE(PressCommand(client, kPaste));
  ASSERT_TRUE(PressCommand(client, kOk));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(value));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));

  // An empty value of the type is pasted as it is: a zero record, the fallback rectangle shown
  // and stored. The clipboard is set before the program starts, so no write of the program races it.
  DesignerHost second;
  ASSERT_TRUE(second.WriteData(value));
  ASSERT_TRUE(framework::SetClipboardText(copied + R"("})"));
  ASSERT_TRUE(StartLayoutEdit(second));
  auto second_client = Connect(second.process_id());
  ASSERT_TRUE(PressCommand(second_client, kPaste));
  ASSERT_TRUE(PressCommand(second_client, kOk));
  ASSERT_TRUE(WaitForEditDone(second));
  EXPECT_EQ(second.edits_done()[0].wparam, 1u);
  EXPECT_EQ(golden::ToHex(second.ReadData()), golden::ToHex(Record({{3, 600}, {4, 600}})));
  EXPECT_EQ(EndHostMode(second), std::optional<DWORD>(0));

  const auto logged = framework::ReadFileBytes(log).value_or(std::vector<uint8_t>{});
  const std::string request(logged.begin(), logged.end());
  EXPECT_TRUE(request.starts_with("save\t")) << request;
  EXPECT_NE(request.find("\t保存到文件\t"), std::string::npos) << request;
  EXPECT_NE(request.find(".LayoutEx\t"), std::string::npos) << request;
  EXPECT_NE(request.find("日"), std::string::npos) << request;
  for (const auto& path : {saved, answers, log}) framework::DeleteFileAt(path);
}

}  // namespace
}  // namespace lumo::designer
