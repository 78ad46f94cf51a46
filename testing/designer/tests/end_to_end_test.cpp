// The real program under Wine, driven by the designer stand-in: host mode through the link window,
// edit mode through the clipboard, the unsupported pair's boxes. Message boxes are answered, and
// the web view stand-in is read, through the test automation channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <future>

#include "common/base64/base64.h"
#include "common/text/wide_text.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/standin/automation_client.h"
#include "platform/framework/services.h"
#include "platform/webview/standin/node_test_hooks.h"
#include "testing/clipboard_formats.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/designer/screenshot_step.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kStartTimeoutMs = 60000;
constexpr DWORD kWaitMs = 60000;

// The open boxes as (title, text) pairs, once at least `count` are open.
std::vector<std::pair<std::string, std::string>> WaitForBoxes(framework::AutomationClient& client, size_t count = 1) {
  std::vector<std::pair<std::string, std::string>> boxes;
  DesignerHost::PumpUntil(
      [&] {
        boxes.clear();
        auto answer = client.Request({"boxes"});
        if (!answer || answer->empty() || (*answer)[0] != "ok") return false;
        for (size_t i = 1; i + 1 < answer->size(); i += 2) boxes.emplace_back((*answer)[i], (*answer)[i + 1]);
        return boxes.size() >= count;
      },
      kWaitMs);
  return boxes;
}

// The frame: a visible child window of the program titled "." (the link window is hidden).
BOOL CALLBACK CollectFrame(HWND child, LPARAM out) {
  wchar_t title[8] = {};
  GetWindowTextW(child, title, 8);
  RECT rect{};
  GetWindowRect(child, &rect);
  if (std::wstring(title) == L"." && (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) && rect.right - rect.left > 10) {
    *reinterpret_cast<HWND*>(out) = child;
    return FALSE;
  }
  return TRUE;
}

HWND FindFrame(HWND parent) {
  HWND found = nullptr;
  EnumChildWindows(parent, CollectFrame, reinterpret_cast<LPARAM>(&found));
  return found;
}

RECT RectIn(HWND window, HWND parent) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

EditRequest StartRequest(int32_t kind, int32_t property, HWND parent, int32_t host_flag = 1) {
  EditRequest request = HostEditRequest(kind, parent, property);
  request.host_flag = host_flag;
  return request;
}

bool Announced(DesignerHost& host) {
  return DesignerHost::PumpUntil([&] { return host.announcements() >= 1; }, kStartTimeoutMs);
}

// Host mode on the host window itself: the edit command for the kind, the program started and
// announced, then told to start the edit.
// A failure says which step failed and the system's error code.
::testing::AssertionResult StartHostEdit(DesignerHost& host, int32_t kind) {
  if (!host.WriteCommand(StartRequest(kind, 0, host.window()))) {
    return ::testing::AssertionFailure() << "writing the command file " << host.command_file() << " failed, error "
                                         << GetLastError();
  }
  if (!host.StartHostMode(Program())) {
    return ::testing::AssertionFailure() << "starting " << Program() << " failed, error " << GetLastError();
  }
  if (!Announced(host)) {
    return ::testing::AssertionFailure() << "the program (process " << host.process_id() << ") did not announce itself"
                                         << (host.WaitForExit(0) ? ": it has ended" : "");
  }
  PostMessageW(host.link_window(), kHostLinkRunCommand, 0, 0);
  return ::testing::AssertionSuccess();
}

constexpr char kCommandBar[] = "辅助功能工具条EX7";
constexpr int kTextPaste = 3, kTextOk = 7, kTextCancel = 8;
constexpr int kPictureSave = 0, kPictureCopy = 2, kPicturePaste = 3, kPictureClear = 4, kPictureOk = 8;
// "文本" as the engine keeps a text: UTF-16LE with its terminator.
const std::vector<uint8_t> kEngineText{0x87, 0x65, 0x2C, 0x67, 0x00, 0x00};

std::optional<std::string> EditorProperty(framework::AutomationClient& client, const char* control, int number) {
  std::optional<std::string> value;
  DesignerHost::PumpUntil([&] { return (value = client.GetProperty(0, control, number)).has_value(); }, kWaitMs);
  return value;
}

// The host stops running: the program notices within its 5 s watch and ends.
void EndHostMode(DesignerHost& host) {
  RemovePropW(host.window(), kHostRunningProperty);
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
}

// Waits until the open editor's command toolbar answers the automation channel.
bool WaitForEditor(framework::AutomationClient& client) { return EditorProperty(client, kCommandBar, 1).has_value(); }

TEST(HostModeTest, EmbeddedEditShowsTheFrameAndServicePageAndRefits) {
  DesignerHost host(1000, 600);
  HWND surface = host.AddEmbeddingSurface();
  const std::vector<uint8_t> data{1, 2, 3, 4, 5};
  ASSERT_TRUE(host.WriteData(data));
  ASSERT_TRUE(host.WriteCommand(StartRequest(-2, 0, surface)));
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  EXPECT_EQ(host.announced_pid(), host.process_id());
  EXPECT_EQ(GetPropW(host.window(), kHostRunningProperty), reinterpret_cast<HANDLE>(1));
  ASSERT_TRUE(host.link_window());
  EXPECT_EQ(GetAncestor(host.link_window(), GA_PARENT), host.window());
  EXPECT_FALSE(IsWindowVisible(host.link_window()));

  PostMessageW(host.link_window(), kHostLinkRunCommand, 0, 0);
  auto client = Connect(host.process_id());
  ASSERT_TRUE(WaitForEditor(client));

  // While the editor is open the edit is running: the frame lies in the surface at (2, 32), at least
  // w-4 x h-34 (it grows to hold a docked editor larger than that).
  HWND frame = FindFrame(surface);
  ASSERT_TRUE(frame);
  EXPECT_EQ(GetParent(frame), surface);
  RECT place = RectIn(frame, surface);
  EXPECT_EQ(place.left, 2);
  EXPECT_EQ(place.top, 32);
  EXPECT_GE(place.right - place.left, 996);
  EXPECT_GE(place.bottom - place.top, 566);

  auto [status, url] = WebViewRequest(host.process_id(), webview_test::kLastUrl, {});
  EXPECT_EQ(url, L"https://service.lumo.example/yapi?action=ShowEditBack&EditType=2&username=&EditVison=20210921"
                 L"&LumoVison=20210921");

  // The host window changes size: the host asks the program to refit the frame.
  MoveWindow(surface, 0, 0, 800, 500, TRUE);
  EXPECT_EQ(SendMessageW(host.link_window(), kHostLinkFitFrame, 0, 0), 1);
  place = RectIn(frame, surface);
  EXPECT_EQ(place.left, 2);
  EXPECT_EQ(place.top, 32);
  EXPECT_GE(place.right - place.left, 796);
  EXPECT_GE(place.bottom - place.top, 466);

  // "取消" ends the edit as cancelled; the data stay as they were.
  ASSERT_TRUE(PressCommand(client, kTextCancel));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.edits_done()[0].wparam, 0u);
  EndHostMode(host);
  EXPECT_EQ(host.ReadData(), data);
}

TEST(HostModeTest, PageExitEditorEndsTheEditAsCancelledOnce) {
  DesignerHost host(900, 640);
  const std::vector<uint8_t> data{9, 8, 7, 6, 5, 4};
  ASSERT_TRUE(host.WriteData(data));
  // Not embedded: the frame covers the host window's client area below a 30-pixel band.
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(WaitForEditor(client));
  HWND frame = FindFrame(host.window());
  ASSERT_TRUE(frame);
  RECT place = RectIn(frame, host.window());
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.top, 30);
  EXPECT_GE(place.right - place.left, 900);
  EXPECT_GE(place.bottom - place.top, 610);

  auto [status, answer] = WebViewRequest(host.process_id(), webview_test::kCallBound, {L"RunLumoEditCmd", L"ExitEditor", L"", L"", L""});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(answer, L"ok");
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.edits_done()[0].wparam, 0u);
  EXPECT_EQ(host.edits_done()[0].lparam, 0);
  EXPECT_FALSE(IsWindowVisible(frame));
  EXPECT_EQ(host.ReadData(), data);

  auto [status2, answer2] = WebViewRequest(host.process_id(), webview_test::kCallBound, {L"RunLumoEditCmd", L"ExitEditor", L"", L"", L""});
  EXPECT_EQ(answer2, L"ok");
  auto [status3, answer3] = WebViewRequest(host.process_id(), webview_test::kCallBound, {L"RunLumoEditCmd", L"Ready", L"", L"", L""});
  EXPECT_EQ(answer3, L"ok");
  DesignerHost::PumpUntil([] { return false; }, 500);
  EXPECT_EQ(host.edits_done().size(), 1u);

  // Close with no edit running hides the frame and keeps the process.
  EXPECT_EQ(SendMessageW(host.link_window(), kHostLinkClose, 0, 0), 1);
  EXPECT_FALSE(IsWindowVisible(frame));
  EXPECT_FALSE(host.WaitForExit(1000).has_value());
  EndHostMode(host);
}

TEST(HostModeTest, CloseDuringAnEditEndsTheProcessWithoutResult) {
  DesignerHost host;
  const std::vector<uint8_t> data{1, 2, 3};
  ASSERT_TRUE(host.WriteData(data));
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(WaitForEditor(client));
  PostMessageW(host.link_window(), kHostLinkClose, 0, 0);
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_TRUE(host.edits_done().empty());
  EXPECT_EQ(host.ReadData(), data);
}

TEST(HostModeTest, IdleCloseKeepsTheLinkAndClearingRuningEndsTheProcess) {
  DesignerHost host;
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  EXPECT_EQ(SendMessageW(host.link_window(), kHostLinkClose, 0, 0), 1);
  EXPECT_EQ(SendMessageW(host.link_window(), kHostLinkFitFrame, 0, 0), 1);
  EXPECT_EQ(SendMessageW(host.link_window(), kHostLinkReannounce, 0, 0), 1);
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return host.announcements() == 2; }, kWaitMs));
  EXPECT_FALSE(host.WaitForExit(1000).has_value());
  RemovePropW(host.window(), kHostRunningProperty);
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
}

TEST(HostModeTest, HostWindowGoneEndsTheProcess) {
  DesignerHost host;
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  DestroyWindow(host.window());
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
}

TEST(HostModeTest, AnnouncementAnsweredZeroEndsAtOnce) {
  DesignerHost host;
  host.set_announce_answer(0);
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(host.announcements(), 1);
}

// A kind without an editor says only that it is not supported; answered, the program ends.
TEST(HostModeTest, UnsupportedPairShowsOnlyItsBox) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteCommand(StartRequest(700, 7, host.window())));
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  PostMessageW(host.link_window(), kHostLinkRunCommand, 0, 0);
  auto client = Connect(host.process_id());
  auto first = WaitForBoxes(client);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].first, "重要提示");
  EXPECT_EQ(first[0].second, "700,7类型不被支持!需要修改编辑器源码:");
  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_TRUE(host.edits_done().empty());
}

std::string JsonEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

TEST(EditModeTest, CancelledEditAnswersOnTheClipboard) {
  DesignerHost host;
  const std::string path = host.data_file();
  const std::vector<uint8_t> data{0x11, 0x22, 0x33};
  ASSERT_TRUE(host.WriteData(data));
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ClipboardWatch clipboard;
  ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "2"}));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(PressCommand(client, kTextCancel));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  const std::string expected =
      R"({"LumoDataType":"txt","LumoDataTag":"cancel:)" + JsonEscaped(path) + R"(","LumoData":""})";
  EXPECT_EQ(clipboard.WaitForText(expected, kWaitMs), expected);
  EXPECT_EQ(host.ReadData(), data);
}

// The engine's window control of the program's editor window: the widest visible host window of
// the WindowEx kind among the program's windows.
struct WindowControlSearch {
  DWORD process = 0;
  HWND found = nullptr;
  LONG width = 0;
};
BOOL CALLBACK CollectWindowControl(HWND window, LPARAM out) {
  auto* search = reinterpret_cast<WindowControlSearch*>(out);
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  RECT rect{};
  GetWindowRect(window, &rect);
  if (std::wstring(name).ends_with(L".WindowEx") && IsWindowVisible(window) && rect.right - rect.left > search->width) {
    search->found = window;
    search->width = rect.right - rect.left;
  }
  return TRUE;
}
BOOL CALLBACK SearchTopWindow(HWND window, LPARAM out) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == reinterpret_cast<WindowControlSearch*>(out)->process) EnumChildWindows(window, CollectWindowControl, out);
  return TRUE;
}

// A real click on the close button of the editor window's title bar closes it as the system's
// close would: the edit ends as cancelled.
TEST(EditModeTest, TheTitleBarsCloseButtonEndsTheEditAsCancelled) {
  DesignerHost host;
  const std::string path = host.data_file();
  const std::vector<uint8_t> data{0x11, 0x22, 0x33};
  ASSERT_TRUE(host.WriteData(data));
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "2"}));
  auto client = Connect(host.process_id());
  // The editor window is shown once its load has run, which a busy machine can make late.
  WindowControlSearch search;
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        search = WindowControlSearch{host.process_id()};
        EnumWindows(SearchTopWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      kWaitMs));
  ASSERT_TRUE(client.Sync());
  RECT client_area{};
  GetClientRect(search.found, &client_area);
  // The built-in window skin puts the close button, 30 pixels square, in the top right corner.
  const LPARAM at = MAKELPARAM(client_area.right - 15, 15);
  PostMessageW(search.found, WM_MOUSEMOVE, 0, at);
  PostMessageW(search.found, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(search.found, WM_LBUTTONUP, 0, at);
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(framework::GetClipboardText().value_or(""),
            R"({"LumoDataType":"txt","LumoDataTag":"cancel:)" + JsonEscaped(path) + R"(","LumoData":""})");
  EXPECT_EQ(host.ReadData(), data);
}

// ---- the text and picture editors ----

// Button indexes of the command toolbars.

TEST(TextEditorEndToEndTest, HostModeTextEditConfirmedRewritesTheDataFileAndPostsTheResult) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(kEngineText));
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  // The edit box is a live engine control: it holds the value exactly as it came.
  EXPECT_EQ(golden::Hex(EditorProperty(client, "编辑框EX1", props::EditboxEx::kContent).value_or("")), kEngineText);
  EXPECT_EQ(EditorProperty(client, "窗口EX1", framework::kPropWidth), "1024");
  ASSERT_TRUE(PressCommand(client, kTextOk));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(host.edits_done()[0].lparam, 0);
  EXPECT_EQ(host.ReadData(), kEngineText);
  EndHostMode(host);
}

// The page's prompt asks through the engine's input box: the typed text comes back when "确定" is
// pressed; "取消" answers false and leaves the result alone.
TEST(PageDialogsEndToEndTest, PagePromptAsksThroughTheEngineInputBox) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(kEngineText));
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  ASSERT_EQ(EditorProperty(client, "窗口EX1", framework::kPropWidth), "1024");
  const DWORD pid = host.process_id();
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    // The prompt's box is modal inside the program while the page's call waits: another thread
    // answers it through the automation channel.
    auto answering = std::async(std::launch::async, [pid, confirm] {
      auto other = Connect(pid);
      std::vector<std::pair<std::string, std::string>> boxes = WaitForBoxes(other);
      const bool answered = confirm ? other.AnswerMessageBox("确定", "素材") : other.AnswerMessageBox("取消");
      return std::make_pair(boxes, answered);
    });
    auto [status, answer] = WebViewRequest(pid, webview_test::kFirePrompt, {L"目录名称", L"新目录"});
    auto [boxes, answered] = answering.get();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "目录名称");
    EXPECT_TRUE(answered);
    EXPECT_EQ(status, confirm ? 1 : 0);
    if (confirm) {
      EXPECT_EQ(answer, L"素材");
    }
  }
  EndHostMode(host);
}

// The page's alert and confirm ask through the program's message boxes, with the page's text; a
// confirm answers true only for "是". "exiteditor" in small letters is no command: the page gets
// the empty text and the edit goes on.
TEST(PageDialogsEndToEndTest, PageAlertAndConfirmAskThroughMessageBoxes) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(kEngineText));
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  ASSERT_EQ(EditorProperty(client, "窗口EX1", framework::kPropWidth), "1024");
  const DWORD pid = host.process_id();
  struct Case {
    ULONG_PTR dialog;
    const wchar_t* message;
    int button;
    const char* title;
    const char* text;
    intptr_t status;
  } cases[] = {
      {webview_test::kFireAlert, L"保存成功", IDOK, "提示", "保存成功", 1},
      {webview_test::kFireConfirm, L"删除素材?", IDYES, "请确认", "删除素材?", 1},
      {webview_test::kFireConfirm, L"删除素材?", IDNO, "请确认", "删除素材?", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dialog << " " << c.button);
    // The box is modal inside the program while the page's call waits: another thread answers it.
    auto answering = std::async(std::launch::async, [pid, button = c.button] {
      auto other = Connect(pid);
      std::vector<std::pair<std::string, std::string>> boxes = WaitForBoxes(other);
      return std::make_pair(boxes, other.AnswerMessageBox(std::to_string(button)));
    });
    auto [status, answer] = WebViewRequest(pid, c.dialog, {c.message});
    auto [boxes, answered] = answering.get();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, c.title);
    EXPECT_EQ(boxes[0].second, c.text);
    EXPECT_TRUE(answered);
    EXPECT_EQ(status, c.status);
  }
  auto [status, answer] =
      WebViewRequest(pid, webview_test::kCallBound, {L"RunLumoEditCmd", L"exiteditor", L"", L"", L""});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(answer, L"");
  EXPECT_EQ(EditorProperty(client, "窗口EX1", framework::kPropWidth), "1024") << "the editor stays open";
  ASSERT_TRUE(PressCommand(client, kTextOk));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.edits_done().size(), 1u);
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EndHostMode(host);
}

TEST(TextEditorEndToEndTest, FileModeOkRewritesTheTextFileAndCancelLeavesIt) {
  for (const int button : {kTextOk, kTextCancel}) {
    DesignerHost host;
    const std::string path = host.data_file() + ".txt";
    const std::vector<uint8_t> before{'a', 0, 'b', 0};
    // A text of the editor's type on the clipboard, pasted into the box before the button.
    ASSERT_TRUE(framework::SetClipboardText(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})"));
    ASSERT_TRUE(StartFileModeEdit(host, path, before));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(PressCommand(client, kTextPaste));
    EXPECT_EQ(golden::Hex(EditorProperty(client, "编辑框EX1", props::EditboxEx::kContent).value_or("")), kEngineText);
    ASSERT_TRUE(PressCommand(client, button));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(framework::ReadFileBytes(path), button == kTextOk ? kEngineText : before) << button;
    framework::DeleteFileAt(path);
  }
}

// In file mode the frame is a window of its own: made at its place with a resizable border and a
// taskbar button, and not always on top of the user's other windows.
TEST(TextEditorEndToEndTest, FileModeFrameStandsAlone) {
  DesignerHost host;
  const std::string path = host.data_file() + ".txt";
  ASSERT_TRUE(StartFileModeEdit(host, path, {'a', 0}));
  auto client = Connect(host.process_id());
  HWND frame = nullptr;
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return (frame = ProgramWindowShowing(client, "编辑框EX1", host.process_id())) != nullptr; }, kWaitMs));
  RECT rect{};
  ASSERT_TRUE(GetWindowRect(frame, &rect));
  EXPECT_EQ(rect.left, 50);
  EXPECT_EQ(rect.top, 50);
  EXPECT_EQ(rect.right - rect.left, 1401);
  EXPECT_EQ(rect.bottom - rect.top, 765);
  EXPECT_EQ(GetWindowLongW(frame, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  const LONG extended = GetWindowLongW(frame, GWL_EXSTYLE);
  EXPECT_TRUE(extended & WS_EX_APPWINDOW);
  EXPECT_FALSE(extended & WS_EX_TOPMOST);
  ASSERT_TRUE(PressCommand(client, kTextCancel));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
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
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  const std::string expected =
      R"({"LumoDataType":"txt","LumoDataTag":"ok:)" + JsonEscaped(path) + R"(","LumoData":"h2UsZwAA"})";
  EXPECT_EQ(clipboard.WaitForText(expected, kWaitMs), expected);
  EXPECT_EQ(peer::ClipboardAnsiText(), expected);
  const std::wstring wide = TextToWide(expected);
  EXPECT_EQ(peer::ClipboardUnicodeText(), std::u16string(wide.begin(), wide.end()));
  EXPECT_EQ(framework::ReadFileBytes(path), kEngineText);
  framework::DeleteFileAt(path);
}

// Default mode edits the engine's built-in window skin: four element icons at the list's geometry;
// "确定" and "取消" each end the process, writing nothing.
TEST(SkinFileEndToEndTest, DefaultModeOpensTheSkinEditorOnTheBuiltInWindowSkin) {
  constexpr int kSkinOk = 8, kSkinCancel = 9;
  for (const int button : {kSkinOk, kSkinCancel}) {
    DesignerHost host;
    ASSERT_TRUE(host.StartProgram(Program(), {}));
    auto client = Connect(host.process_id());
    using P = props::IcoListboxEx;
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kItemWidth), "189");
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kItemHeight), "141");
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kIconWidth), "179");
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kIconHeight), "111");
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kSelectedItem), "0");
    ASSERT_TRUE(PressCommand(client, button));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0)) << button;
  }
}

// File mode on a ".SkinEx" file holding only the kind code 700: 24 icons of the dialog box's
// layout; "确定" writes the full empty skin of that kind, "取消" leaves the file.
TEST(SkinFileEndToEndTest, FileModeOnAKindCodeWritesTheEmptySkinOfThatKind) {
  constexpr int kSkinCopy = 2, kSkinPaste = 3, kSkinOk = 8, kSkinCancel = 9;
  const std::vector<uint8_t> before{0xBC, 0x02, 0, 0};
  std::vector<uint8_t> expected = golden::Hex(
      "FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B  12 00 00 00  90 06 00 00  BC 02 00 00  00 00 00 00  90 06 00 00"
      "18 00 00 00  F0 00 00 00  2E 00 00 00  38 00 00 00  00 00 00 00  00 00 00 00");
  expected.resize(expected.size() + 46 * 4);
  for (int e = 0; e < 24; ++e) {
    const std::vector<uint8_t> record = golden::Hex("FF FF FF FF");
    expected.insert(expected.end(), record.begin(), record.end());
    expected.resize(expected.size() + 14 * 4);
  }
  ASSERT_EQ(expected.size(), 1680u);
  for (const int button : {kSkinOk, kSkinCancel}) {
    DesignerHost host;
    const std::string path = host.data_file() + ".SkinEx";
    // Data of another type on the clipboard: "粘贴" changes nothing.
    ASSERT_TRUE(framework::SetClipboardText(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})"));
    ASSERT_TRUE(StartFileModeEdit(host, path, before));
    auto client = Connect(host.process_id());
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
    ASSERT_TRUE(PressCommand(client, kSkinPaste));
    ClipboardWatch clipboard;
    ASSERT_TRUE(PressCommand(client, kSkinCopy));
    const std::string copied = R"({"LumoDataType":"SkinEx","LumoDataTag":"","LumoData":")" + Base64Text(expected) + R"("})";
    EXPECT_EQ(clipboard.WaitForText(copied, kWaitMs), copied);
    ASSERT_TRUE(PressCommand(client, button));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(framework::ReadFileBytes(path), button == kSkinOk ? expected : before) << button;
    framework::DeleteFileAt(path);
  }
}

// A skin file cut short loads as far as it can be read; "确定" asks first, and "否" leaves the file.
TEST(SkinFileEndToEndTest, DamagedSkinFileIsKeptUnlessTheUserAgrees) {
  constexpr int kSkinOk = 8;
  // The 1,680-byte empty dialog-box skin without its last byte.
  std::vector<uint8_t> cut = golden::Hex(
      "FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B  12 00 00 00  90 06 00 00  BC 02 00 00  00 00 00 00  90 06 00 00"
      "18 00 00 00  F0 00 00 00  2E 00 00 00  38 00 00 00  00 00 00 00  00 00 00 00");
  cut.resize(1679);
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(StartFileModeEdit(host, path, cut));
  auto client = Connect(host.process_id());
  EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
  ASSERT_TRUE(PressCommand(client, kSkinOk));
  auto boxes = WaitForBoxes(client);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].second.starts_with("皮肤数据不完整")) << boxes[0].second;
  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDNO)));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(framework::ReadFileBytes(path), cut);
  framework::DeleteFileAt(path);
}

// The kind chooser over a file-mode skin edit: "修改皮肤配置" to 1600 keeps every element and
// parameter and packs kind 1600; "取消" in the chooser changes nothing. The chooser lists 39
// kinds, 700 first.
TEST(EditorsEndToEndTest, KindChooserChangesTheSkinKindOrNothing) {
  constexpr int kSkinNew = 5, kSkinChangeKind = 6, kSkinOk = 8;
  const std::string chooser = "370952069", kinds = "370952070", confirm = "369180734", cancel = "369180735";
  std::vector<uint8_t> dialog = golden::Hex(
      "FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B  12 00 00 00  90 06 00 00  BC 02 00 00  00 00 00 00  90 06 00 00"
      "18 00 00 00  F0 00 00 00  2E 00 00 00  38 00 00 00  00 00 00 00  00 00 00 00");
  dialog.resize(dialog.size() + 46 * 4);
  for (int e = 0; e < 24; ++e) {
    const std::vector<uint8_t> record = golden::Hex("FF FF FF FF");
    dialog.insert(dialog.end(), record.begin(), record.end());
    dialog.resize(dialog.size() + 14 * 4);
  }
  std::vector<uint8_t> button_kind = dialog;
  button_kind[20] = 0x40;  // kind 1600
  button_kind[21] = 0x06;
  for (const bool change : {true, false}) {
    DesignerHost host;
    const std::string path = host.data_file() + ".SkinEx";
    ASSERT_TRUE(StartFileModeEdit(host, path, {0xBC, 0x02, 0, 0}));
    auto client = Connect(host.process_id());
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
    ASSERT_TRUE(PressCommand(client, change ? kSkinChangeKind : kSkinNew));
    ASSERT_TRUE(client.Sync(kWaitMs));
    EXPECT_EQ(client.GetProperty(std::stoi(chooser), kinds, props::IcoListboxEx::kSelectedItem), "0");
    const auto select = [&](int item) {
      auto answer = client.Request({"select", chooser, kinds, std::to_string(item)});
      return answer && !answer->empty() && (*answer)[0] == "ok";
    };
    EXPECT_FALSE(select(39)) << "39 kinds";
    ASSERT_TRUE(select(38));
    ASSERT_TRUE(select(9));  // "1600.按钮EX"
    ASSERT_TRUE(client.Sync(kWaitMs));
    EXPECT_EQ(client.GetProperty(std::stoi(chooser), kinds, props::IcoListboxEx::kSelectedItem), "9");
    auto pressed = client.Request({"press", chooser, change ? confirm : cancel, "0"});
    ASSERT_TRUE(pressed && !pressed->empty() && (*pressed)[0] == "ok");
    ASSERT_TRUE(PressCommand(client, kSkinOk));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(framework::ReadFileBytes(path), change ? button_kind : dialog) << change;
    framework::DeleteFileAt(path);
  }
}

// The copy-count box, from the element menu's "复制N" and from Shift+Q: a run past the last
// element is cut at it ("复制8帧" on element 21 of 24 copies what "向后剩余全部" copies), and a
// typed count without digits copies nothing.
TEST(EditorsEndToEndTest, SkinCopyCountBoxCopiesRunsOfElements) {
  constexpr int kSkinCancel = 9;
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(StartFileModeEdit(host, path, {0xBC, 0x02, 0, 0}));
  auto client = Connect(host.process_id());
  EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
  const auto ok = [&](const std::vector<std::string>& request) {
    auto answer = client.Request(request);
    return answer && !answer->empty() && (*answer)[0] == "ok";
  };
  ASSERT_TRUE(ok({"select", "0", "图标列表框EX1", "20"}));
  ASSERT_TRUE(client.Sync(kWaitMs));
  EXPECT_EQ(client.GetProperty(0, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "20");
  const std::string sentinel = R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":""})";
  const auto answer_box = [&](const std::vector<std::string>& answer) {
    std::vector<std::pair<std::string, std::string>> boxes;
    DesignerHost::PumpUntil(
        [&] {
          auto open = client.Request({"boxes", "buttons"});
          if (!open || open->size() < 4 || (*open)[0] != "ok") return false;
          boxes.emplace_back((*open)[1], (*open)[3]);
          return true;
        },
        kWaitMs);
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].first, "选择复制数量");
      EXPECT_EQ(boxes[0].second, "复制&&复制4帧&&复制8帧&&复制12帧&&向后剩余全部");
    }
    std::vector<std::string> request{"answer"};
    request.insert(request.end(), answer.begin(), answer.end());
    EXPECT_TRUE(ok(request));
  };
  const auto clipboard_after = [&](auto&& open, const std::vector<std::string>& answer) {
    EXPECT_TRUE(framework::SetClipboardText(sentinel));
    open();
    answer_box(answer);
    std::optional<std::string> text;
    DesignerHost::PumpUntil(
        [&] {
          // The box has closed once no box is open; then the copy has been made.
          auto open_boxes = client.Request({"boxes"});
          if (!open_boxes || open_boxes->size() != 1) return false;
          text = framework::GetClipboardText();
          return true;
        },
        kWaitMs);
    return text.value_or("");
  };
  const std::string eight = clipboard_after(
      [&] {
        EXPECT_TRUE(ok({"press", "0", "图标列表框EX1", "3", "20"}));
        EXPECT_TRUE(client.Sync(kWaitMs));
        EXPECT_TRUE(ok({"choose", "复制N"}));
      },
      {"复制8帧"});
  EXPECT_TRUE(eight.starts_with(R"({"LumoDataType":"json","LumoDataTag":"","LumoData":")")) << eight;
  const std::string rest = clipboard_after(
      [&] {
        EXPECT_TRUE(ok({"hold", "shift"}));
        EXPECT_TRUE(ok({"press", "0", "图标列表框EX1", "21", "256", "0", "81", "0"}));
      },
      {"向后剩余全部"});
  EXPECT_EQ(rest, eight);
  const std::string none = clipboard_after(
      [&] {
        EXPECT_TRUE(ok({"hold", "shift"}));
        EXPECT_TRUE(ok({"press", "0", "图标列表框EX1", "21", "256", "0", "67", "0"}));
      },
      {"复制", "abc"});
  EXPECT_EQ(none, sentinel);
  ASSERT_TRUE(PressCommand(client, kSkinCancel));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  framework::DeleteFileAt(path);
}

// The nested editor on element 1 ("0.窗口皮肤") of a dialog-box skin: its "新建皮肤" offers 36
// kinds from 1000, and the built-in window skin it loads comes back as element 1's picture.
TEST(EditorsEndToEndTest, NestedSkinEditorPutsANewSkinIntoItsElement) {
  constexpr int kSkinOk = 8, kNestedNew = 4, kNestedOk = 7;
  const std::string nested = "370287691", nested_list = "370287693", nested_bar = "370287699";
  const std::string chooser = "370952069", kinds = "370952070", confirm = "369180734";
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(StartFileModeEdit(host, path, {0xBC, 0x02, 0, 0}));
  auto client = Connect(host.process_id());
  EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
  const auto ok = [&](const std::vector<std::string>& request) {
    auto answer = client.Request(request);
    return answer && !answer->empty() && (*answer)[0] == "ok";
  };
  // The request, once what was sent before has run.
  const auto synced = [&](const std::vector<std::string>& request) { return client.Sync(kWaitMs) && ok(request); };
  const std::string selected = std::to_string(props::IcoListboxEx::kSelectedItem);
  ASSERT_TRUE(ok({"press", "0", "图标列表框EX1", "6", "0"}));
  ASSERT_TRUE(synced({"get", nested, nested_list, selected}));
  ASSERT_TRUE(ok({"press", nested, nested_bar, "0", std::to_string(kNestedNew)}));
  ASSERT_TRUE(synced({"get", chooser, kinds, selected}));
  EXPECT_FALSE(ok({"select", chooser, kinds, "36"})) << "36 kinds";
  ASSERT_TRUE(ok({"select", chooser, kinds, "0"}));
  ASSERT_TRUE(ok({"press", chooser, confirm, "0"}));
  // The built-in window skin shows its four elements.
  EXPECT_TRUE(synced({"select", nested, nested_list, "3"}));
  EXPECT_FALSE(ok({"select", nested, nested_list, "4"}));
  ASSERT_TRUE(ok({"press", nested, nested_bar, "0", std::to_string(kNestedOk)}));
  ASSERT_TRUE(PressCommand(client, kSkinOk));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  const std::vector<uint8_t> written = framework::ReadFileBytes(path).value_or(std::vector<uint8_t>{});
  // Elements and parameters as before; one picture: element 1's, the 434-byte built-in skin of
  // kind 1000 after its 24-byte entry (hash, length, offset) at the picture offset 1680.
  ASSERT_EQ(written.size(), 1680u + 24u + 434u);
  const auto int_at = [&](size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, written.data() + offset, 4);
    return value;
  };
  EXPECT_EQ(int_at(16), 2138);
  EXPECT_EQ(int_at(20), 700);
  EXPECT_EQ(int_at(24), 1) << "one picture";
  EXPECT_EQ(int_at(28), 1680);
  EXPECT_EQ(int_at(240), 0) << "element 1 holds a picture";
  for (int e = 2; e <= 24; ++e) EXPECT_EQ(int_at(240 + (e - 1) * 60), -1) << e;
  EXPECT_EQ(int_at(1680 + 16), 434);
  EXPECT_EQ(int_at(1680 + 20), 1704);
  const std::vector<uint8_t> magic = golden::Hex("FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B");
  EXPECT_TRUE(std::equal(magic.begin(), magic.end(), written.begin() + 1704));
  EXPECT_EQ(int_at(1704 + 16), 434);
  EXPECT_EQ(int_at(1704 + 20), 1000);
  framework::DeleteFileAt(path);
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops at the element menu, the
// copy-count box, the kind chooser and the nested editor, each time writing <name>.ready there and
// going on once <name>.done exists (tools/skin_editor_screenshots.sh takes the pictures).
TEST(EditorsEndToEndTest, SkinEditorScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  constexpr int kSkinNew = 5, kSkinCancel = 9, kNestedCancel = 8;
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(StartFileModeEdit(host, path, {0xBC, 0x02, 0, 0}));
  auto client = Connect(host.process_id());
  EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
  const auto ok = [&](const std::vector<std::string>& request) {
    return DesignerHost::PumpUntil(
        [&] {
          auto answer = client.Request(request);
          return answer && !answer->empty() && (*answer)[0] == "ok";
        },
        kWaitMs);
  };
  const auto shoot = [&](const std::string& name) { ASSERT_TRUE(ShootStep(client, host.process_id(), name)); };
  ASSERT_TRUE(ok({"press", "0", "图标列表框EX1", "3", "5"}));
  shoot("skin-element-menu");
  ASSERT_TRUE(ok({"choose", "复制N"}));
  WaitForBoxes(client);
  shoot("skin-copy-count-box");
  ASSERT_TRUE(ok({"answer", "-1"}));
  ASSERT_TRUE(PressCommand(client, kSkinNew));
  ASSERT_TRUE(ok({"get", "370952069", "370952070", std::to_string(props::IcoListboxEx::kSelectedItem)}));
  shoot("skin-kind-chooser");
  ASSERT_TRUE(ok({"press", "370952069", "369180735", "0"}));
  ASSERT_TRUE(ok({"press", "0", "图标列表框EX1", "6", "0"}));
  ASSERT_TRUE(ok({"get", "370287691", "370287693", std::to_string(props::IcoListboxEx::kSelectedItem)}));
  shoot("nested-skin-editor");
  ASSERT_TRUE(ok({"press", "370287691", "370287699", "0", std::to_string(kNestedCancel)}));
  ASSERT_TRUE(PressCommand(client, kSkinCancel));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  framework::DeleteFileAt(path);
}

TEST(PictureEditorEndToEndTest, PictureClearedThenConfirmedReturnsTheEmptyBlock) {
  DesignerHost host;
  ASSERT_TRUE((host.WriteData({0x89, 'P', 'N', 'G', 1, 2, 3})));  // no picture: kept as it is until cleared
  const std::string saved = framework::NewTemporaryFileName("out");
  ScriptedDialogs dialogs(saved + "\n");
  ASSERT_TRUE(StartHostEdit(host, -1));
  auto client = Connect(host.process_id());
  ClipboardWatch clipboard;
  ASSERT_TRUE(PressCommand(client, kPictureCopy));
  const std::string copied = R"({"LumoDataType":"Image","LumoDataTag":"","LumoData":"iVBORwECAw=="})";
  EXPECT_EQ(clipboard.WaitForText(copied, kWaitMs), copied);
  ASSERT_TRUE(PressCommand(client, kPictureSave));
  ASSERT_TRUE(PressCommand(client, kPictureClear));
  ASSERT_TRUE(PressCommand(client, kPictureOk));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_TRUE(host.ReadData().empty());
  EndHostMode(host);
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
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(host.ReadData(), picture);
  EndHostMode(host);
}

// A clipboard without a picture leaves the value; an empty picture of the type is pasted as it is.
TEST(PictureEditorEndToEndTest, PasteWithoutDataOfTheTypeKeepsThePicture) {
  struct Case {
    const char* clipboard;
    std::vector<uint8_t> stored;
  } cases[] = {
      {R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})", {1, 2, 3}},
      {R"({"LumoDataType":"Image","LumoDataTag":"","LumoData":""})", {}},
  };
  for (const auto& c : cases) {
    DesignerHost host;
    ASSERT_TRUE((host.WriteData({1, 2, 3})));
    ASSERT_TRUE(framework::SetClipboardText(c.clipboard));
    ASSERT_TRUE(StartHostEdit(host, -1));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(PressCommand(client, kPicturePaste));
    ASSERT_TRUE(PressCommand(client, kPictureOk));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
    EXPECT_EQ(host.edits_done()[0].wparam, 1u);
    EXPECT_EQ(host.ReadData(), c.stored) << c.clipboard;
    EndHostMode(host);
  }
}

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
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.edits_done()[0].wparam, 0u);
  EXPECT_EQ(host.ReadData(), kEngineText);
  EndHostMode(host);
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
  auto answer = client.Request({"press", "0", "树形列表框EX1", "0", "0"});
  ASSERT_TRUE(answer && !answer->empty() && (*answer)[0] == "ok");
  std::optional<std::string> shown;
  EXPECT_TRUE(DesignerHost::PumpUntil(
      [&] { return golden::Hex((shown = client.GetProperty(0, "编辑框EX1", props::EditboxEx::kContent)).value_or("")) == kEngineText; }, kWaitMs));
  ASSERT_TRUE(PressCommand(client, kTextOk));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.ReadData(), kEngineText);
  EndHostMode(host);
  framework::DeleteFileAt(file);
}

TEST(TextEditorEndToEndTest, TextFileCommandsReadSaveAndLeaveTheValueOnACancelledDialog) {
  DesignerHost host;
  const std::string path = host.data_file();
  ASSERT_TRUE((host.WriteData({'a', 0})));
  const std::string chosen = framework::NewTemporaryFileName("src");
  const std::string saved = framework::NewTemporaryFileName("out");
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
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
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

namespace lumo::designer {
namespace {

// ---- the rich-text format, web-content and extended-attribute editors ----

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
std::vector<uint8_t> Attributes() {
  return golden::Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 04 00 00 00"
                     "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00"
                     "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 12 00 00 00"
                     "3C 00 70 00 3E 00 61 00 3C 00 2F 00 70 00 3E 00 00 00"
                     "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00 00 00 62 00 00 00"
                     "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

struct ValueEditorCase {
  int32_t edit_type;
  const wchar_t* title;
  std::vector<uint8_t> value;
};

std::vector<ValueEditorCase> ValueEditorCases() {
  return {{13, L"配置编辑窗口", CharFormat()},
          {14, L"配置编辑窗口", ParaFormat()},
          {11, L"起始页编辑", WebContent()},
          {15, L"扩展属性编辑", Attributes()}};
}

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
      kWaitMs);
  return search.found;
}

bool EditDone(DesignerHost& host) {
  return DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs);
}

// Docked in the frame; OK on a value in normal form rewrites it byte for byte and posts (1, 0).
TEST(ValueEditorsEndToEndTest, DockedAndOkWithoutChangesKeepsTheBytes) {
  for (const auto& c : ValueEditorCases()) {
    SCOPED_TRACE(c.edit_type);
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
    ASSERT_TRUE(EditDone(host));
    EXPECT_EQ(host.edits_done()[0].wparam, 1u);
    EXPECT_EQ(host.edits_done()[0].lparam, 0);
    EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(c.value));
    EndHostMode(host);
  }
}

// "取消" and closing the window end the edit as cancelled and leave the data file alone.
TEST(ValueEditorsEndToEndTest, CancelAndCloseLeaveTheFile) {
  for (const auto& c : ValueEditorCases()) {
    for (const bool close : {false, true}) {
      SCOPED_TRACE(std::to_string(c.edit_type) + (close ? " closed" : " cancelled"));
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
      ASSERT_TRUE(EditDone(host));
      EXPECT_EQ(host.edits_done()[0].wparam, 0u);
      EXPECT_EQ(host.edits_done()[0].lparam, 0);
      EXPECT_EQ(host.ReadData(), before);
      EndHostMode(host);
    }
  }
}

// Values the editors show in their own way: the older web-content text, modes no item carries.
TEST(ValueEditorsEndToEndTest, ShownModesAndTheCurrentFormOnOk) {
  const auto utf16 = [](std::u16string_view text) {
    std::vector<uint8_t> bytes;
    for (char16_t ch : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(ch), static_cast<uint8_t>(ch >> 8)});
    return bytes;
  };
  auto attributes_mode9 = Attributes();
  attributes_mode9[32] = 9;
  auto attributes_mode0 = Attributes();
  attributes_mode0[32] = 0;
  struct Case {
    int32_t edit_type;
    std::vector<uint8_t> value;
    std::string shown_mode;
    std::vector<uint8_t> stored;
  } cases[] = {
      {11, utf16(u"a\r\nb\r\n1"), "1.文件路径",
       Join({Le32({1, 1, 4}), {'a', 0, 0, 0}, Le32({4}), {'b', 0, 0, 0}, Le32({1})})},
      {11, Join({Le32({1, 1, 0, 0, 7})}), "0.网页地址", Le32({1, 1, 0, 0, 0})},
      {11, Join({Le32({1, 1, 0, 0, 2})}), "2.网页源码", Le32({1, 1, 0, 0, 2})},
      {11, {}, "0.网页地址", Le32({1, 1, 0, 0, 0})},
      {15, attributes_mode9, "0.自绘扩展_组件", attributes_mode0},
      {15, Attributes(), "4.网页扩展_源码及BaseUrl", Attributes()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown_mode);
    DesignerHost host;
    ASSERT_TRUE(host.WriteData(c.value));
    ASSERT_TRUE(StartHostEdit(host, -c.edit_type));
    auto client = Connect(host.process_id());
    EXPECT_EQ(EditorProperty(client, "模式组合框EX", props::ComboboxEx::kContentCp936), c.shown_mode);
    ASSERT_TRUE(PressCommand(client, OkIndex(c.edit_type)));
    ASSERT_TRUE(EditDone(host));
    EXPECT_EQ(host.edits_done()[0].wparam, 1u);
    EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(c.stored));
    EndHostMode(host);
  }
}

// Copy puts the value under the type's name; paste takes only a value of that type, an empty one
// too; the save dialog proposes the date and time with the type's extension.
TEST(ValueEditorsEndToEndTest, CopyPasteAndSaveUseTheTypesName) {
  struct Case {
    int32_t edit_type;
    std::string type_name;
    std::vector<uint8_t> value;
    std::vector<uint8_t> empty_shown;  // what an empty value shows and OK then stores
  } cases[] = {
      {13, "CharFormatEx", CharFormat(),
       Join({Le32({116, static_cast<int32_t>(0xF800003F)}), std::vector<uint8_t>(108, 0)})},
      {11, "WebPageEx", WebContent(), Le32({1, 1, 0, 0, 0})},
      {15, "AttrEx", Attributes(),
       golden::Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 04 00 00 00"
                   "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                   "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                   "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                   "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type_name);
    DesignerHost host;
    ASSERT_TRUE(host.WriteData(c.value));
    const std::string saved = framework::NewTemporaryFileName("out");
    ScriptedDialogs dialogs(saved + "\n");
    ASSERT_TRUE(framework::SetClipboardText("before"));
    ClipboardWatch clipboard;
    ASSERT_TRUE(StartHostEdit(host, -c.edit_type));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(PressCommand(client, kValueCopy));
    ASSERT_TRUE(PressCommand(client, kValueSave));
    ASSERT_TRUE(PressCommand(client, OkIndex(c.edit_type)));
    ASSERT_TRUE(EditDone(host));
    EndHostMode(host);
    // The copy as the program left it on the clipboard (its one change since the watch began).
    const std::string copied = R"({"LumoDataType":")" + c.type_name + R"(","LumoDataTag":"","LumoData":")";
    const std::optional<std::string> text =
        clipboard.WaitFor([&](const std::string& t) { return t.starts_with(copied); }, kWaitMs);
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

    // Data of another type changes nothing. The clipboard is set before the program starts.
    DesignerHost other;
    ASSERT_TRUE(other.WriteData(c.value));
    ASSERT_TRUE(framework::SetClipboardText(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})"));
    ASSERT_TRUE(StartHostEdit(other, -c.edit_type));
    auto other_client = Connect(other.process_id());
    ASSERT_TRUE(PressCommand(other_client, kValuePaste));
    ASSERT_TRUE(PressCommand(other_client, OkIndex(c.edit_type)));
    ASSERT_TRUE(EditDone(other));
    EXPECT_EQ(other.edits_done()[0].wparam, 1u);
    EXPECT_EQ(golden::ToHex(other.ReadData()), golden::ToHex(c.value));
    EndHostMode(other);

    // An empty value of the type is pasted as it is and shows as the editor's empty record.
    DesignerHost second;
    ASSERT_TRUE(second.WriteData(c.value));
    ASSERT_TRUE(framework::SetClipboardText(copied + R"("})"));
    ASSERT_TRUE(StartHostEdit(second, -c.edit_type));
    auto second_client = Connect(second.process_id());
    ASSERT_TRUE(PressCommand(second_client, kValuePaste));
    ASSERT_TRUE(PressCommand(second_client, OkIndex(c.edit_type)));
    ASSERT_TRUE(EditDone(second));
    EXPECT_EQ(second.edits_done()[0].wparam, 1u);
    EXPECT_EQ(golden::ToHex(second.ReadData()), golden::ToHex(c.empty_shown));
    EndHostMode(second);
  }
}

// File mode opens a saved format in the format editor, so OK writes a format, not a skin.
TEST(ValueEditorsEndToEndTest, FileModeOpensSavedFormatsInTheFormatEditor) {
  struct Case {
    const char* extension;
    int32_t edit_type;
    std::vector<uint8_t> value;
  } cases[] = {{".CharFormatEx", 13, CharFormat()}, {".ParaFormatEx", 14, ParaFormat()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    DesignerHost host;
    const std::string path = host.data_file() + c.extension;
    ASSERT_TRUE(StartFileModeEdit(host, path, c.value));
    auto client = Connect(host.process_id());
    const auto text = EditorProperty(client, "编辑框EX1", props::EditboxEx::kContentCp936);
    EXPECT_TRUE(text.value_or("").starts_with("{\r\n\t\"cbSize\":")) << text.value_or("nothing");
    ASSERT_TRUE(PressCommand(client, OkIndex(c.edit_type)));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(golden::ToHex(framework::ReadFileBytes(path).value_or(std::vector<uint8_t>{})), golden::ToHex(c.value));
    framework::DeleteFileAt(path);
  }
}

}  // namespace
}  // namespace lumo::designer

namespace lumo::designer {
namespace {

// ---- the web picture editor, its page played through the web view stand-in ----

constexpr char kWebPictureWindow[] = "1375802410";
constexpr char kWebPictureToolbar[] = "1102";
constexpr char kWebPictureBrowser[] = "1103";
constexpr int kPictureIconLibrary = 5;
constexpr wchar_t kServiceBase[] = L"https://svc.test";
const std::vector<uint8_t> kPictureP{0x89, 'P', 'N', 'G', 1, 2, 3};  // "iVBORwECAw=="
const std::vector<uint8_t> kPictureQ{0x89, 'P', 'N', 'G', 9, 9};     // "iVBORwkJ"

// A copy of the program in its own folder with the service and icon-site addresses set, so the
// other runs keep the built-in settings.
std::string ProgramWithSettings() {
  const std::string folder = ProgramFolder() + "lumo_webpicture_" + std::to_string(GetCurrentProcessId()) + "\\";
  const std::wstring from = TextToWide(ProgramFolder() + "lumo\\");
  const std::wstring to = TextToWide(folder);
  CreateDirectoryW(to.c_str(), nullptr);
  CreateDirectoryW((to + L"miniblink").c_str(), nullptr);
  CopyFileW((from + L"LumoAttributeEditor_lumo.exe").c_str(), (to + L"LumoAttributeEditor_lumo.exe").c_str(), FALSE);
  CopyFileW((from + L"miniblink\\node.dll").c_str(), (to + L"miniblink\\node.dll").c_str(), FALSE);
  const std::string ini = "[编辑器配置]\r\n服务地址=https://svc.test/\r\n图标库地址=https://icons.test\r\n";
  // No program to start when its settings could not be written.
  if (!framework::WriteFileBytes(folder + "LumoAttrEdit.ini", std::vector<uint8_t>(ini.begin(), ini.end()))) return {};
  return folder + "LumoAttributeEditor_lumo.exe";
}

bool StartPictureEdit(DesignerHost& host, const std::string& program) {
  if (!host.WriteCommand(StartRequest(-1, 0, host.window()))) return false;
  if (!host.StartHostMode(program) || !Announced(host)) return false;
  PostMessageW(host.link_window(), kHostLinkRunCommand, 0, 0);
  return true;
}

std::wstring WebView(DWORD pid, ULONG_PTR command, const std::vector<std::wstring>& fields = {}) {
  return WebViewRequest(pid, command, fields).second;
}

// The page calls the bound function; answers the function's answer text.
std::wstring PageSays(DWORD pid, const std::wstring& command, const std::wstring& a1 = L"",
                      const std::wstring& a2 = L"") {
  auto [status, answer] = WebViewRequest(pid, webview_test::kCallBound, {L"oneditimagercok", command, a1, a2});
  return status == 1 ? answer : L"<status " + std::to_wstring(status) + L">";
}

bool WaitForAddress(DWORD pid, const std::wstring& address) {
  return DesignerHost::PumpUntil([&] { return WebView(pid, webview_test::kLastUrl) == address; }, kWaitMs);
}

bool WebPictureWindowVisible() {
  HWND window = FindWindowW(nullptr, L"在线图标库");
  return window && IsWindowVisible(window);
}

std::vector<uint8_t> PictureBoxBytes(framework::AutomationClient& client) {
  auto value = EditorProperty(client, "图片框EX1", props::PictureBoxEx::kPicture);
  return value ? golden::Hex(*value) : std::vector<uint8_t>{0xEE};
}

bool WaitForPicture(framework::AutomationClient& client, const std::vector<uint8_t>& picture) {
  return DesignerHost::PumpUntil([&] { return PictureBoxBytes(client) == picture; }, kWaitMs);
}

TEST(WebPictureEndToEndTest, ThePagesEditedPictureBecomesTheValueAndABrokenAnswerChangesNothing) {
  DesignerHost host;
  const std::string program = ProgramWithSettings();
  ASSERT_TRUE(host.WriteData(kPictureP));
  ASSERT_TRUE(StartPictureEdit(host, program));
  auto client = Connect(host.process_id());
  const DWORD pid = host.process_id();
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(WaitForAddress(pid, std::wstring(kServiceBase) + L"/imagerc?action=editimage"));
  EXPECT_TRUE(DesignerHost::PumpUntil(WebPictureWindowVisible, kWaitMs));

  EXPECT_EQ(PageSays(pid, L"加载完毕"), L"0");
  EXPECT_EQ(WebView(pid, webview_test::kLastScript), L"editimage('data:image/png;base64,iVBORwECAw==')");

  // A second opening on the editing page hands the picture over without loading the page again.
  WebViewRequest(pid, webview_test::kClearCallLog, {});
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return WebView(pid, webview_test::kCallLog).find(L"wkeRunJSW") != std::wstring::npos; }, kWaitMs));
  EXPECT_EQ(WebView(pid, webview_test::kCallLog).find(L"wkeLoad"), std::wstring::npos);

  for (const wchar_t* broken : {L"data:image/jpg;base64,iVBORwkJ", L"data:image/png;base64,iVBO Rwk", L""}) {
    EXPECT_EQ(PageSays(pid, L"编辑完毕", broken), L"0");
    EXPECT_EQ(PictureBoxBytes(client), kPictureP) << golden::ToHex(PictureBoxBytes(client));
    EXPECT_TRUE(WebPictureWindowVisible());
  }
  EXPECT_EQ(PageSays(pid, L"编辑完毕", L"data:image/png;base64,iVBORwkJ"), L"0");
  EXPECT_TRUE(WaitForPicture(client, kPictureQ));
  EXPECT_TRUE(DesignerHost::PumpUntil([] { return !WebPictureWindowVisible(); }, kWaitMs));

  ASSERT_TRUE(PressCommand(client, kPictureOk));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(host.edits_done()[0].lparam, 0);
  EXPECT_EQ(host.ReadData(), kPictureQ);
  EndHostMode(host);
}

TEST(WebPictureEndToEndTest, IconSiteDownloadsCaptureAndCancel) {
  DesignerHost host;
  const std::string program = ProgramWithSettings();
  ASSERT_TRUE(host.WriteData(kPictureP));
  ASSERT_TRUE(StartPictureEdit(host, program));
  auto client = Connect(host.process_id());
  const DWORD pid = host.process_id();
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(WaitForAddress(pid, std::wstring(kServiceBase) + L"/imagerc?action=editimage"));

  // The page asks for a transparent background; "阿里图标库" clears it and loads the icon site.
  EXPECT_EQ(PageSays(pid, L"设置背景透明", L"1"), L"0");
  EXPECT_EQ(client.GetProperty(std::stoi(kWebPictureWindow), kWebPictureBrowser, 15), std::optional<std::string>("1"));
  ASSERT_TRUE(client.Request({"press", kWebPictureWindow, kWebPictureToolbar, "0", "0"}));
  ASSERT_TRUE(WaitForAddress(pid, L"https://icons.test/search/index?searchType=icon&q=%E5%9B%BE%E6%A0%87"));
  EXPECT_EQ(client.GetProperty(std::stoi(kWebPictureWindow), kWebPictureBrowser, 15), std::optional<std::string>("0"));
  // The icon site is not heard: its "加载完毕" gets no picture.
  WebViewRequest(pid, webview_test::kClearCallLog, {});
  EXPECT_EQ(PageSays(pid, L"加载完毕"), L"0");
  EXPECT_EQ(WebView(pid, webview_test::kCallLog).find(L"wkeRunJSW"), std::wstring::npos);

  // Downloads: only a PNG data address is taken, and the browser is told 0 either way.
  EXPECT_EQ(WebViewRequest(pid, webview_test::kFireDownload, {L"https://x.test/data:image/png"}).first, 0);
  EXPECT_TRUE(WebPictureWindowVisible());
  EXPECT_EQ(WebViewRequest(pid, webview_test::kFireDownload, {L"data:image/png;base64,iVBORwkJ"}).first, 0);
  EXPECT_TRUE(WaitForPicture(client, kPictureQ));
  EXPECT_TRUE(DesignerHost::PumpUntil([] { return !WebPictureWindowVisible(); }, kWaitMs));

  // Opened again while the icon site shows: the editing page is loaded and asks for the picture.
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(WaitForAddress(pid, std::wstring(kServiceBase) + L"/imagerc?action=editimage"));
  EXPECT_TRUE(DesignerHost::PumpUntil(WebPictureWindowVisible, kWaitMs));
  EXPECT_EQ(PageSays(pid, L"加载完毕"), L"0");
  EXPECT_EQ(WebView(pid, webview_test::kLastScript), L"editimage('data:image/png;base64,iVBORwkJ')");

  // "编辑完毕截屏": after the timer a 300 x 200 PNG of the control, which is back in its place.
  EXPECT_EQ(PageSays(pid, L"编辑完毕截屏", L"300", L"200"), L"0");
  std::vector<uint8_t> captured;
  EXPECT_TRUE(DesignerHost::PumpUntil(
      [&] {
        captured = PictureBoxBytes(client);
        return captured.size() > 24 && captured[1] == 'P';
      },
      kWaitMs));
  ASSERT_GT(captured.size(), 24u);
  auto be32 = [&](size_t at) {
    return (uint32_t{captured[at]} << 24) | (uint32_t{captured[at + 1]} << 16) | (uint32_t{captured[at + 2]} << 8) |
           captured[at + 3];
  };
  EXPECT_EQ(be32(16), 300u);
  EXPECT_EQ(be32(20), 200u);
  const int32_t window = std::stoi(kWebPictureWindow);
  EXPECT_EQ(client.GetProperty(window, kWebPictureBrowser, framework::kPropLeft), std::optional<std::string>("2"));
  EXPECT_EQ(client.GetProperty(window, kWebPictureBrowser, framework::kPropTop), std::optional<std::string>("48"));
  EXPECT_EQ(client.GetProperty(window, kWebPictureBrowser, framework::kPropWidth), std::optional<std::string>("1020"));
  EXPECT_EQ(client.GetProperty(window, kWebPictureBrowser, framework::kPropHeight), std::optional<std::string>("550"));
  EXPECT_TRUE(DesignerHost::PumpUntil([] { return !WebPictureWindowVisible(); }, kWaitMs));

  // "编辑取消" hides the window and keeps the value.
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  EXPECT_TRUE(DesignerHost::PumpUntil(WebPictureWindowVisible, kWaitMs));
  EXPECT_EQ(PageSays(pid, L"编辑取消"), L"0");
  EXPECT_TRUE(DesignerHost::PumpUntil([] { return !WebPictureWindowVisible(); }, kWaitMs));
  EXPECT_EQ(PictureBoxBytes(client), captured);

  ASSERT_TRUE(PressCommand(client, 9));  // "取消"
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EXPECT_EQ(host.ReadData(), kPictureP);
  EndHostMode(host);
}

// A page the browser moved to by itself (a link, a redirect) calls the bound function and starts
// downloads as the editing page would: none of it reaches the value. Back on the editing page it
// is heard again.
TEST(WebPictureEndToEndTest, APageTheBrowserMovedToIsNotHeard) {
  DesignerHost host;
  const std::string program = ProgramWithSettings();
  ASSERT_TRUE(host.WriteData(kPictureP));
  ASSERT_TRUE(StartPictureEdit(host, program));
  auto client = Connect(host.process_id());
  const DWORD pid = host.process_id();
  const std::wstring edit_page = std::wstring(kServiceBase) + L"/imagerc?action=editimage";
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(WaitForAddress(pid, edit_page));
  EXPECT_TRUE(DesignerHost::PumpUntil(WebPictureWindowVisible, kWaitMs));

  for (const wchar_t* elsewhere : {L"https://elsewhere.test/imagerc?action=editimage", L"https://svc.test/other",
                                   L"https://icons.test.elsewhere.test/"}) {
    ASSERT_EQ(WebViewRequest(pid, webview_test::kNavigate, {elsewhere}).first, 1);
    WebViewRequest(pid, webview_test::kClearCallLog, {});
    EXPECT_EQ(PageSays(pid, L"加载完毕"), L"0");
    EXPECT_EQ(WebView(pid, webview_test::kCallLog).find(L"wkeRunJSW"), std::wstring::npos) << elsewhere;
    EXPECT_EQ(PageSays(pid, L"编辑完毕", L"data:image/png;base64,iVBORwkJ"), L"0");
    EXPECT_EQ(PageSays(pid, L"编辑完毕截屏", L"300", L"200"), L"0");
    EXPECT_EQ(client.GetProperty(std::stoi(kWebPictureWindow), kWebPictureBrowser, framework::kPropWidth),
              std::optional<std::string>("1020"))
        << elsewhere;
    EXPECT_EQ(WebViewRequest(pid, webview_test::kFireDownload, {L"data:image/png;base64,iVBORwkJ"}).first, 0);
    EXPECT_EQ(PictureBoxBytes(client), kPictureP) << elsewhere;
    EXPECT_TRUE(WebPictureWindowVisible()) << elsewhere;
  }

  // Opened again while elsewhere: the editing page is loaded, not handed the picture.
  WebViewRequest(pid, webview_test::kClearCallLog, {});
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return WebView(pid, webview_test::kViewUrl) == edit_page; }, kWaitMs));
  EXPECT_EQ(WebView(pid, webview_test::kCallLog).find(L"wkeRunJSW"), std::wstring::npos);
  EXPECT_EQ(PageSays(pid, L"编辑完毕", L"data:image/png;base64,iVBORwkJ"), L"0");
  EXPECT_TRUE(WaitForPicture(client, kPictureQ));

  ASSERT_TRUE(PressCommand(client, 9));  // "取消"
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EndHostMode(host);
}

// Whether the screen shows the window's title bar in the colour of its page, as before the first
// paint, when both are the window's plain background.
bool TitleBarLooksBlank(HWND window) {
  RECT area{};
  if (!GetWindowRect(window, &area)) return true;
  HDC screen = GetDC(nullptr);
  const COLORREF title = GetPixel(screen, area.left + 4, area.top + 4);
  const COLORREF page = GetPixel(screen, area.left + 300, area.top + 300);
  ReleaseDC(nullptr, screen);
  return title == page;
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops while the window shows the
// editing page for its screenshot (tools/screenshots.sh).
TEST(WebPictureEndToEndTest, ScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  DesignerHost host;
  const std::string program = ProgramWithSettings();
  ASSERT_TRUE(host.WriteData(kPictureP));
  ASSERT_TRUE(StartPictureEdit(host, program));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(WaitForAddress(host.process_id(), std::wstring(kServiceBase) + L"/imagerc?action=editimage"));
  // The window is shown before it has painted: a picture taken at once is blank. Once the
  // opening is over (the window is on top), the window paints now, and the picture waits until its
  // title bar shows on the screen.
  HWND window = FindWindowW(nullptr, L"在线图标库");
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }, kWaitMs));
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !TitleBarLooksBlank(window); }, kWaitMs));
  ASSERT_TRUE(ShootStep(client, host.process_id(), "web-picture-editor"));
  EXPECT_EQ(PageSays(host.process_id(), L"编辑取消"), L"0");
  ASSERT_TRUE(PressCommand(client, 9));  // "取消"
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
  EndHostMode(host);
}

}  // namespace
}  // namespace lumo::designer
