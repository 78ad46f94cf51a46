// The real program under Wine, driven by the designer stand-in: host mode through the link window,
// edit mode through the clipboard, the unsupported pair's boxes. Message boxes are answered, and
// the web view stand-in is read, through the test automation channels.
#include <gtest/gtest.h>

#include <algorithm>

#include "dispatch/edit_request.h"
#include "platform/framework/automation_client.h"
#include "platform/framework/services.h"
#include "platform/framework/text_cp936.h"
#include "platform/webview/node_test_hooks.h"
#include "testing/designer/designer_host.h"

namespace lumo::designer {
namespace {

constexpr DWORD kStartTimeoutMs = 60000;
constexpr DWORD kWaitMs = 30000;

std::string Program() { return ProgramFolder() + "lumo\\LumoAttributeEditor_lumo.exe"; }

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

framework::AutomationClient Connect(DWORD pid) {
  auto client = framework::AutomationClient::Connect(pid, kStartTimeoutMs);
  if (!client) throw std::runtime_error("no automation channel");
  return std::move(*client);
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
  EditRequest request;
  request.command = kEditCommandStart;
  request.control_kind = kind;
  request.property_index = property;
  request.parent_window = static_cast<int32_t>(reinterpret_cast<intptr_t>(parent));
  request.host_flag = host_flag;
  return request;
}

bool Announced(DesignerHost& host) {
  return DesignerHost::PumpUntil([&] { return host.announcements() >= 1; }, kStartTimeoutMs);
}

TEST(HostModeTest, EmbeddedEditShowsTheFrameAndServicePageAndRefits) {
  DesignerHost host(1000, 600);
  HWND surface = host.AddEmbeddingSurface();
  const std::vector<uint8_t> data{1, 2, 3, 4, 5};
  host.WriteData(data);
  host.WriteCommand(StartRequest(-4, 0, surface));
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  EXPECT_EQ(host.announced_pid(), host.process_id());
  EXPECT_EQ(GetPropW(host.window(), L"runing"), reinterpret_cast<HANDLE>(1));
  ASSERT_TRUE(host.link_window());
  EXPECT_EQ(GetAncestor(host.link_window(), GA_PARENT), host.window());
  EXPECT_FALSE(IsWindowVisible(host.link_window()));

  PostMessageW(host.link_window(), 10242, 0, 0);
  auto client = Connect(host.process_id());
  auto boxes = WaitForBoxes(client);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "编辑器功能正在等待实现");

  // While the box is up the edit is running: the frame lies in the surface at (2, 32), w-4 x h-34.
  HWND frame = FindFrame(surface);
  ASSERT_TRUE(frame);
  EXPECT_EQ(GetParent(frame), surface);
  RECT place = RectIn(frame, surface);
  EXPECT_EQ(place.left, 2);
  EXPECT_EQ(place.top, 32);
  EXPECT_EQ(place.right - place.left, 996);
  EXPECT_EQ(place.bottom - place.top, 566);

  auto [status, url] = WebViewRequest(host.process_id(), webview_test::kLastUrl, {});
  EXPECT_EQ(url, L"https://service.lumo.example/yapi?action=ShowEditBack&EditType=4&username=&EditVison=20210921"
                 L"&LumoVison=20210921");

  // The host window changes size: 1027 refits the frame.
  MoveWindow(surface, 0, 0, 800, 500, TRUE);
  EXPECT_EQ(SendMessageW(host.link_window(), 1027, 0, 0), 1);
  place = RectIn(frame, surface);
  EXPECT_EQ(place.left, 2);
  EXPECT_EQ(place.top, 32);
  EXPECT_EQ(place.right - place.left, 796);
  EXPECT_EQ(place.bottom - place.top, 466);

  // No editor yet: answering the box ends the process; nothing goes back to the host.
  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_TRUE(host.edits_done().empty());
  EXPECT_EQ(host.ReadData(), data);
}

TEST(HostModeTest, PageExitEditorEndsTheEditAsCancelledOnce) {
  DesignerHost host(900, 640);
  const std::vector<uint8_t> data{9, 8, 7, 6, 5, 4};
  host.WriteData(data);
  // Not embedded: the frame covers the host window's client area below a 30-pixel band.
  host.WriteCommand(StartRequest(-4, 0, host.window()));
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  PostMessageW(host.link_window(), 10242, 0, 0);
  auto client = Connect(host.process_id());
  ASSERT_EQ(WaitForBoxes(client).size(), 1u);
  HWND frame = FindFrame(host.window());
  ASSERT_TRUE(frame);
  RECT place = RectIn(frame, host.window());
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.top, 30);
  EXPECT_EQ(place.right - place.left, 900);
  EXPECT_EQ(place.bottom - place.top, 610);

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
  EXPECT_EQ(SendMessageW(host.link_window(), 102417, 0, 0), 1);
  EXPECT_FALSE(IsWindowVisible(frame));
  EXPECT_FALSE(host.WaitForExit(1000).has_value());

  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
}

TEST(HostModeTest, CloseDuringAnEditEndsTheProcessWithoutResult) {
  DesignerHost host;
  const std::vector<uint8_t> data{1, 2, 3};
  host.WriteData(data);
  host.WriteCommand(StartRequest(-3, 0, host.window()));
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  PostMessageW(host.link_window(), 10242, 0, 0);
  auto client = Connect(host.process_id());
  ASSERT_EQ(WaitForBoxes(client).size(), 1u);
  PostMessageW(host.link_window(), 102417, 0, 0);
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_TRUE(host.edits_done().empty());
  EXPECT_EQ(host.ReadData(), data);
}

TEST(HostModeTest, IdleCloseKeepsTheLinkAndClearingRuningEndsTheProcess) {
  DesignerHost host;
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  EXPECT_EQ(SendMessageW(host.link_window(), 102417, 0, 0), 1);
  EXPECT_EQ(SendMessageW(host.link_window(), 1027, 0, 0), 1);
  EXPECT_EQ(SendMessageW(host.link_window(), 1025, 0, 0), 1);
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return host.announcements() == 2; }, kWaitMs));
  EXPECT_FALSE(host.WaitForExit(1000).has_value());
  RemovePropW(host.window(), L"runing");
  const ULONGLONG cleared = GetTickCount64();
  EXPECT_EQ(host.WaitForExit(15000), std::optional<DWORD>(0));
  EXPECT_LE(GetTickCount64() - cleared, 10000u);  // the 5 s watch, with room for a slow machine
}

TEST(HostModeTest, HostWindowGoneEndsTheProcess) {
  DesignerHost host;
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  DestroyWindow(host.window());
  const ULONGLONG gone = GetTickCount64();
  EXPECT_EQ(host.WaitForExit(15000), std::optional<DWORD>(0));
  EXPECT_LE(GetTickCount64() - gone, 10000u);
}

TEST(HostModeTest, AnnouncementAnsweredZeroEndsAtOnce) {
  DesignerHost host;
  host.set_announce_answer(0);
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  EXPECT_EQ(host.WaitForExit(5000), std::optional<DWORD>(0));
  EXPECT_EQ(host.announcements(), 1);
}

TEST(HostModeTest, UnsupportedPairShowsBothBoxes) {
  DesignerHost host;
  host.WriteCommand(StartRequest(700, 7, host.window()));
  ASSERT_TRUE(host.StartHostMode(Program()));
  ASSERT_TRUE(Announced(host));
  PostMessageW(host.link_window(), 10242, 0, 0);
  auto client = Connect(host.process_id());
  auto first = WaitForBoxes(client);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].first, "重要提示");
  EXPECT_EQ(first[0].second, "700,7类型不被支持!需要修改编辑器源码:");
  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  std::vector<std::pair<std::string, std::string>> second;
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        second = WaitForBoxes(client);
        return second.size() == 1 && second[0].second != first[0].second;
      },
      kWaitMs));
  EXPECT_EQ(second[0].second, "编辑器功能正在等待实现");
  auto [status, url] = WebViewRequest(host.process_id(), webview_test::kLastUrl, {});
  EXPECT_NE(url.find(L"EditType=0&"), std::wstring::npos);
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
  host.WriteData(data);
  framework::SetClipboardText("before");
  ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "4"}));
  auto client = Connect(host.process_id());
  auto boxes = WaitForBoxes(client);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "编辑器功能正在等待实现");
  EXPECT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(framework::GetClipboardText().value_or(""),
            R"({"LumoDataType":"FontEx","LumoDataTag":"cancel:)" + JsonEscaped(path) + R"(","LumoData":""})");
  EXPECT_EQ(host.ReadData(), data);
}

}  // namespace
}  // namespace lumo::designer
