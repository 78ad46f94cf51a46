// The text editor (edit type 2) end to end under Wine: host, file and edit modes, its library
// tree and its file commands.
#include <gtest/gtest.h>

#include "common/dialogs/common_dialogs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "engine/abi/control_properties.h"
#include "forms/edit_frame.h"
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

TEST(TextEditorEndToEndTest, HostModeTextEditConfirmedRewritesTheDataFileAndPostsTheResult) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(kEngineText));
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  // The edit box is a live engine control: it holds the value exactly as it came.
  EXPECT_EQ(golden::Hex(EditorProperty(client, "编辑框EX1", props::EditboxEx::kContent).value_or("")), kEngineText);
  EXPECT_EQ(EditorProperty(client, "窗口EX1", framework::kPropWidth), "1024");
  ASSERT_TRUE(PressCommand(client, kTextOk));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(host.edits_done()[0].lparam, 0);
  EXPECT_EQ(host.ReadData(), kEngineText);
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

// The page's prompt asks through the engine's input box: the typed text comes back when "确定" is

TEST(TextEditorEndToEndTest, FileModeOkRewritesTheTextFileAndCancelLeavesIt) {
  for (const int button : {kTextOk, kTextCancel}) {
    DesignerHost host;
    const std::string path = host.data_file() + ".txt";
    const std::vector<uint8_t> before{'a', 0, 'b', 0};
    // A text of the editor's type on the clipboard, pasted into the box before the button (both
    // clicked for real).
    ASSERT_TRUE(framework::SetClipboardText(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})"));
    ASSERT_TRUE(StartFileModeEdit(host, path, before));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(ClickCommand(client, host.process_id(), kTextPaste));
    EXPECT_EQ(golden::Hex(EditorProperty(client, "编辑框EX1", props::EditboxEx::kContent).value_or("")), kEngineText);
    ASSERT_TRUE(ClickCommand(client, host.process_id(), button));
    EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(framework::ReadFileBytes(path), button == kTextOk ? kEngineText : before) << button;
    framework::DeleteFileAt(path);
  }
}

// In file mode the frame is a window of its own: made at its place with a resizable border and a
// taskbar button, and not always on top of the user's other windows. Its place is its layout's,
// brought onto a work area too small for it (the text editor fits in either).
TEST(TextEditorEndToEndTest, FileModeFrameStandsAlone) {
  DesignerHost host;
  const std::string path = host.data_file() + ".txt";
  ASSERT_TRUE(StartFileModeEdit(host, path, {'a', 0}));
  auto client = Connect(host.process_id());
  HWND frame = nullptr;
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return (frame = ProgramWindowShowing(client, "编辑框EX1", host.process_id())) != nullptr; }, kEndToEndWaitMs));
  RECT rect{};
  ASSERT_TRUE(GetWindowRect(frame, &rect));
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  using Frame = forms::EditFrameIds;
  const LONG width = std::min<LONG>(Frame::kWidth, work.right - work.left);
  const LONG height = std::min<LONG>(Frame::kHeight, work.bottom - work.top);
  EXPECT_EQ(rect.left, std::max<LONG>(work.left, std::min<LONG>(Frame::kLeft, work.right - width)));
  EXPECT_EQ(rect.top, std::max<LONG>(work.top, std::min<LONG>(Frame::kTop, work.bottom - height)));
  EXPECT_EQ(rect.right - rect.left, width);
  EXPECT_EQ(rect.bottom - rect.top, height);
  EXPECT_EQ(GetWindowLongW(frame, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  const LONG extended = GetWindowLongW(frame, GWL_EXSTYLE);
  EXPECT_TRUE(extended & WS_EX_APPWINDOW);
  EXPECT_FALSE(extended & WS_EX_TOPMOST);
  ASSERT_TRUE(PressCommand(client, kTextCancel));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  framework::DeleteFileAt(path);
}

// The data file's name holds Chinese characters, so the answer on the clipboard does too: the
// copy of the program that waits for it reads the same text whether it takes CF_TEXT (code page
// 936 bytes, on any locale) or CF_UNICODETEXT.
TEST(TextEditorEndToEndTest, EditModeOkPutsTheResultOnTheClipboard) {
  DesignerHost host;
  const std::string path = host.data_file() + "文本";
  ASSERT_TRUE(framework::WriteFileBytes(path, kEngineText));
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ClipboardWatch clipboard;
  ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "2"}));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(PressCommand(client, kTextOk));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  const std::string expected =
      R"({"LumoDataType":"txt","LumoDataTag":"ok:)" + JsonEscaped(path) + R"(","LumoData":"h2UsZwAA"})";
  EXPECT_EQ(clipboard.WaitForText(expected, kEndToEndWaitMs), expected);
  EXPECT_EQ(peer::ClipboardAnsiText(), expected);
  const std::wstring wide = TextToWide(expected);
  EXPECT_EQ(peer::ClipboardUnicodeText(), std::u16string(wide.begin(), wide.end()));
  EXPECT_EQ(framework::ReadFileBytes(path), kEngineText);
  framework::DeleteFileAt(path);
}

// Default mode edits the engine's built-in window skin: four element icons at the list's geometry;

BOOL CALLBACK CollectTextEditor(HWND child, LPARAM out) {
  wchar_t title[16] = {};
  GetWindowTextW(child, title, 16);
  if (std::wstring(title) != L"文本编辑器") return TRUE;
  *reinterpret_cast<HWND*>(out) = child;
  return FALSE;
}

TEST(TextEditorEndToEndTest, TextEditorClosedOtherwiseEndsTheEditAsCancelled) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(kEngineText));
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(EditorProperty(client, "编辑框EX1", props::EditboxEx::kContent).has_value());
  HWND editor = nullptr;
  EnumChildWindows(host.window(), CollectTextEditor, reinterpret_cast<LPARAM>(&editor));
  ASSERT_TRUE(editor);
  PostMessageW(editor, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 0u);
  EXPECT_EQ(host.ReadData(), kEngineText);
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

TEST(TextEditorEndToEndTest, ChoosingALibraryFileMakesItTheValue) {
  // The program's library folder is its own folder; the text editor lists its "txt" folder.
  const std::string folder = ProgramFolder() + "lumo\\txt";
  CreateDirectoryW(TextToWide(folder).c_str(), nullptr);
  const std::string file = folder + "\\library-sample.txt";
  ASSERT_TRUE(framework::WriteFileBytes(file, kEngineText));
  DesignerHost host;
  ASSERT_TRUE((host.WriteData({'a', 0})));
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(EditorProperty(client, "编辑框EX1", props::EditboxEx::kContent).has_value());
  ASSERT_TRUE(RequestOk(client, {"press", "0", "树形列表框EX1", "0", "0"}));
  std::optional<std::string> shown;
  EXPECT_TRUE(DesignerHost::PumpUntil(
      [&] { return golden::Hex((shown = client.GetProperty(0, "编辑框EX1", props::EditboxEx::kContent)).value_or("")) == kEngineText; }, kEndToEndWaitMs));
  ASSERT_TRUE(PressCommand(client, kTextOk));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.ReadData(), kEngineText);
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  framework::DeleteFileAt(file);
}

// "保存到文件" onto a file that is there asks first: "否" goes back to the dialog (cancelled here)
// and the file keeps its bytes; "是" replaces it.
TEST(TextEditorEndToEndTest, SavingOntoAFileThatIsThereAsksFirst) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(kEngineText));
  const std::string existing = framework::NewTemporaryFileName("old");
  const std::vector<uint8_t> old{'o', 'l', 'd'};
  ASSERT_TRUE(framework::WriteFileBytes(existing, old));
  // First save: the file, then the dialog again after "否", cancelled; second save: the file.
  ScriptedDialogs dialogs(existing + "\n\n" + existing + "\n");
  ASSERT_TRUE(host.StartProgram(Program(), {host.data_file(), "EditMode", "2"}));
  auto client = Connect(host.process_id());
  constexpr int kSave = 0;
  const std::string question = existing + kReplaceFileQuestion;
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "否" : "是");
    ASSERT_TRUE(AskUntilOk(client, {"press", "0", "辅助功能工具条EX7", "0", std::to_string(kSave)}));
    const auto boxes = WaitForBoxes(client);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, question);
    ASSERT_TRUE(client.AnswerMessageBox(std::to_string(answer)));
    ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
    EXPECT_EQ(framework::ReadFileBytes(existing), answer == IDNO ? old : kEngineText);
  }
  ASSERT_TRUE(PressCommand(client, kTextOk));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(dialogs.Requests().size(), 3u) << "the dialog again after 否";
  framework::DeleteFileAt(existing);
}

TEST(TextEditorEndToEndTest, TextFileCommandsReadSaveAndLeaveTheValueOnACancelledDialog) {
  DesignerHost host;
  const std::string path = host.data_file();
  ASSERT_TRUE((host.WriteData({'a', 0})));
  const std::string chosen = framework::NewTemporaryFileName("src");
  const std::string saved = framework::NewTemporaryFileName("out");
  framework::DeleteFileAt(saved);  // a new file: the save does not ask about replacing it
  ASSERT_TRUE(framework::WriteFileBytes(chosen, kEngineText));
  // Choose: cancelled, then a file; save: to a file.
  ScriptedDialogs dialogs("\n" + chosen + "\n" + saved + "\n");
  ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "2"}));
  auto client = Connect(host.process_id());
  constexpr int kSave = 0, kChoose = 1;
  ASSERT_TRUE(PressCommand(client, kChoose));
  ASSERT_TRUE(PressCommand(client, kChoose));
  ASSERT_TRUE(PressCommand(client, kSave));
  ASSERT_TRUE(PressCommand(client, kTextOk));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(host.ReadData(), kEngineText);
  EXPECT_EQ(framework::ReadFileBytes(saved), kEngineText);

  const auto requests = dialogs.Requests();
  ASSERT_EQ(requests.size(), 3u);
  for (size_t i : {0, 1}) {
    ASSERT_GE(requests[i].size(), 7u);
    EXPECT_EQ(requests[i][0], "open");
    EXPECT_EQ(requests[i][2], "选择文件");
    EXPECT_EQ(requests[i][4], "txt(*.txt)|*.txt|所有文件(*.*)|*.*");
    EXPECT_TRUE(requests[i][5].ends_with("\\lumo\\txt")) << requests[i][5];
  }
  ASSERT_GE(requests[2].size(), 7u);
  EXPECT_EQ(requests[2][0], "save");
  EXPECT_EQ(requests[2][2], "保存到文件");
  EXPECT_NE(requests[2][3].find("日"), std::string::npos) << requests[2][3];
  EXPECT_TRUE(requests[2][3].ends_with(".txt")) << requests[2][3];
  EXPECT_EQ(requests[2][6], "txt");
  framework::DeleteFileAt(chosen);
  framework::DeleteFileAt(saved);
}

}  // namespace
}  // namespace lumo::designer
