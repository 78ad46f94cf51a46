// The edit frame under Wine, driven by the designer stand-in: host mode through the link window
// (the frame, its service page and the page's dialogs), edit mode through the clipboard, the
// unsupported pair's boxes, a host handle that is no window.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "forms/edit_frame.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "platform/webview/standin/node_test_hooks.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"

namespace lumo::designer {
namespace {

bool Announced(DesignerHost& host) {
  return DesignerHost::PumpUntil([&] { return host.announcements() >= 1; }, kEndToEndWaitMs);
}

// Waits until the open editor's command toolbar answers the automation channel.
bool WaitForEditor(framework::AutomationClient& client) {
  return EditorProperty(client, "辅助功能工具条EX7", 1).has_value();
}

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

TEST(HostModeTest, EmbeddedEditShowsTheFrameAndServicePageAndRefits) {
  DesignerHost host(1000, 600);
  HWND surface = host.AddEmbeddingSurface();
  const std::vector<uint8_t> data{1, 2, 3, 4, 5};
  ASSERT_TRUE(host.WriteData(data));
  ASSERT_TRUE(host.WriteCommand(HostEditRequest(-2, surface)));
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
  // The loading picture follows the frame's size: it stays in the frame's middle.
  ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
  const auto picture = [&](int property) {
    return std::stoi(client.GetProperty(forms::EditFrameIds::kWindow, "图片框1", property).value_or("-1"));
  };
  RECT outer{};
  GetWindowRect(frame, &outer);
  const FrameRect middle = CentreRect(outer.right - outer.left, outer.bottom - outer.top,
                                      picture(framework::kPropWidth), picture(framework::kPropHeight));
  EXPECT_EQ(picture(framework::kPropLeft), middle.x);
  EXPECT_EQ(picture(framework::kPropTop), middle.y);

  // "取消" ends the edit as cancelled; the data stay as they were.
  ASSERT_TRUE(PressCommand(client, kTextCancel));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 0u);
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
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
  ASSERT_TRUE(WaitForEditDone(host));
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
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

TEST(HostModeTest, CloseDuringAnEditEndsTheProcessWithoutResult) {
  DesignerHost host;
  const std::vector<uint8_t> data{1, 2, 3};
  ASSERT_TRUE(host.WriteData(data));
  ASSERT_TRUE(StartHostEdit(host, -2));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(WaitForEditor(client));
  PostMessageW(host.link_window(), kHostLinkClose, 0, 0);
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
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
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return host.announcements() == 2; }, kEndToEndWaitMs));
  EXPECT_FALSE(host.WaitForExit(1000).has_value());
  RemovePropW(host.window(), kHostRunningProperty);
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
}

TEST(HostModeTest, HostWindowGoneEndsTheProcess) {
  DesignerHost host;
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  DestroyWindow(host.window());
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
}

TEST(HostModeTest, AnnouncementAnsweredZeroEndsAtOnce) {
  DesignerHost host;
  host.set_announce_answer(0);
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(host.announcements(), 1);
}

// A kind without an editor says that it is not supported; the page of edit type 0 is asked for all
// the same, then the box of an editor still pending; answered, the program ends.
TEST(HostModeTest, UnsupportedPairAsksForPageZeroThenSaysTheEditorIsPending) {
  DesignerHost host;
  ASSERT_TRUE(host.WriteCommand(HostEditRequest(700, host.window(), 7)));
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  PostMessageW(host.link_window(), kHostLinkRunCommand, 0, 0);
  auto client = Connect(host.process_id());
  auto first = WaitForBoxes(client);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].first, "重要提示");
  EXPECT_EQ(first[0].second, "700,7类型不被支持!需要修改编辑器源码:");
  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  // The answered box may still be listed for a moment: wait for the next one.
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        const auto boxes = WaitForBoxes(client, 1, 200);
        return boxes.size() == 1 && boxes[0].second == "编辑器功能正在等待实现";
      },
      kEndToEndWaitMs));
  auto [status, url] = WebViewRequest(host.process_id(), webview_test::kLastUrl, {});
  EXPECT_EQ(url, L"https://service.lumo.example/yapi?action=ShowEditBack&EditType=0&username=&EditVison=20210921"
                 L"&LumoVison=20210921");
  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  EXPECT_TRUE(host.edits_done().empty());
}

// A third argument that is the broadcast handle names no host: the link ends the process at once,
// and its announcement reaches no window (the designer's own top-level window included).
TEST(HostModeTest, BroadcastHandleAsHostEndsAtOnceWithoutAnnouncing) {
  DesignerHost host;
  ASSERT_TRUE(host.StartProgram(Program(), {host.command_file(), host.data_file(), "65535", "x"}));
  // The wait pumps this thread's messages, so a broadcast would reach the designer's window.
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(host.announcements(), 0);
  EXPECT_EQ(GetPropW(host.window(), kHostRunningProperty), nullptr);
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
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  const std::string expected =
      R"({"LumoDataType":"txt","LumoDataTag":"cancel:)" + JsonEscaped(path) + R"(","LumoData":""})";
  EXPECT_EQ(clipboard.WaitForText(expected, kEndToEndWaitMs), expected);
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
      kEndToEndWaitMs));
  ASSERT_TRUE(client.Sync());
  RECT client_area{};
  GetClientRect(search.found, &client_area);
  // The built-in window skin puts the close button, 30 pixels square, in the top right corner.
  const LPARAM at = MAKELPARAM(client_area.right - 15, 15);
  PostMessageW(search.found, WM_MOUSEMOVE, 0, at);
  PostMessageW(search.found, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(search.found, WM_LBUTTONUP, 0, at);
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(framework::GetClipboardText().value_or(""),
            R"({"LumoDataType":"txt","LumoDataTag":"cancel:)" + JsonEscaped(path) + R"(","LumoData":""})");
  EXPECT_EQ(host.ReadData(), data);
}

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
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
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
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done().size(), 1u);
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace lumo::designer
