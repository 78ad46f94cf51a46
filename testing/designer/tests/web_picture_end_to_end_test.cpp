// The web picture editor "在线图标库" end to end under Wine, its page played through the web view
// stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "dispatch/host_link_messages.h"
#include "engine/abi/control_properties.h"
#include "forms/web_picture_editor.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "platform/webview/standin/node_test_hooks.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/screenshot_step.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Ids = forms::WebPictureEditorIds;
const std::string kWebPictureWindow = std::to_string(Ids::kWindow);
const std::string kWebPictureToolbar = std::to_string(Ids::kToolbar);
const std::string kWebPictureBrowser = std::to_string(Ids::kBrowser);
constexpr wchar_t kServiceBase[] = L"https://svc.test";
const std::vector<uint8_t> kPictureP{0x89, 'P', 'N', 'G', 1, 2, 3};  // "iVBORwECAw=="
const std::vector<uint8_t> kPictureQ{0x89, 'P', 'N', 'G', 9, 9};     // "iVBORwkJ"

// A copy of the program in its own folder with the service and icon-site addresses set, so the
// other runs keep the built-in settings.
std::string ProgramWithSettings() {
  return ProgramCopyWithSettings("lumo_webpicture",
                                 "[编辑器配置]\r\n服务地址=https://svc.test/\r\n图标库地址=https://icons.test\r\n");
}

bool StartPictureEdit(DesignerHost& host, const std::string& program) {
  if (!host.WriteCommand(HostEditRequest(-1, host.window()))) return false;
  if (!host.StartHostMode(program)) return false;
  if (!DesignerHost::PumpUntil([&] { return host.announcements() >= 1; }, kEndToEndWaitMs)) return false;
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
  return DesignerHost::PumpUntil([&] { return WebView(pid, webview_test::kLastUrl) == address; }, kEndToEndWaitMs);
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
  return DesignerHost::PumpUntil([&] { return PictureBoxBytes(client) == picture; }, kEndToEndWaitMs);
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
  EXPECT_TRUE(DesignerHost::PumpUntil(WebPictureWindowVisible, kEndToEndWaitMs));

  EXPECT_EQ(PageSays(pid, L"加载完毕"), L"0");
  EXPECT_EQ(WebView(pid, webview_test::kLastScript), L"editimage('data:image/png;base64,iVBORwECAw==')");

  // A second opening on the editing page hands the picture over without loading the page again.
  WebViewRequest(pid, webview_test::kClearCallLog, {});
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return WebView(pid, webview_test::kCallLog).find(L"wkeRunJSW") != std::wstring::npos; }, kEndToEndWaitMs));
  EXPECT_EQ(WebView(pid, webview_test::kCallLog).find(L"wkeLoad"), std::wstring::npos);

  for (const wchar_t* broken : {L"data:image/jpg;base64,iVBORwkJ", L"data:image/png;base64,iVBO Rwk", L""}) {
    EXPECT_EQ(PageSays(pid, L"编辑完毕", broken), L"0");
    EXPECT_EQ(PictureBoxBytes(client), kPictureP) << golden::ToHex(PictureBoxBytes(client));
    EXPECT_TRUE(WebPictureWindowVisible());
  }
  EXPECT_EQ(PageSays(pid, L"编辑完毕", L"data:image/png;base64,iVBORwkJ"), L"0");
  EXPECT_TRUE(WaitForPicture(client, kPictureQ));
  EXPECT_TRUE(DesignerHost::PumpUntil([] { return !WebPictureWindowVisible(); }, kEndToEndWaitMs));

  ASSERT_TRUE(PressCommand(client, kPictureOk));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.edits_done()[0].wparam, 1u);
  EXPECT_EQ(host.edits_done()[0].lparam, 0);
  EXPECT_EQ(host.ReadData(), kPictureQ);
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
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
  EXPECT_EQ(client.GetProperty(Ids::kWindow, kWebPictureBrowser, 15), std::optional<std::string>("1"));
  ASSERT_TRUE(client.Request({"press", kWebPictureWindow, kWebPictureToolbar, "0", "0"}));
  ASSERT_TRUE(WaitForAddress(pid, L"https://icons.test/search/index?searchType=icon&q=%E5%9B%BE%E6%A0%87"));
  EXPECT_EQ(client.GetProperty(Ids::kWindow, kWebPictureBrowser, 15), std::optional<std::string>("0"));
  // The icon site is not heard: its "加载完毕" gets no picture.
  WebViewRequest(pid, webview_test::kClearCallLog, {});
  EXPECT_EQ(PageSays(pid, L"加载完毕"), L"0");
  EXPECT_EQ(WebView(pid, webview_test::kCallLog).find(L"wkeRunJSW"), std::wstring::npos);

  // Downloads: only a PNG data address is taken, and the browser is told 0 either way.
  EXPECT_EQ(WebViewRequest(pid, webview_test::kFireDownload, {L"https://x.test/data:image/png"}).first, 0);
  EXPECT_TRUE(WebPictureWindowVisible());
  EXPECT_EQ(WebViewRequest(pid, webview_test::kFireDownload, {L"data:image/png;base64,iVBORwkJ"}).first, 0);
  EXPECT_TRUE(WaitForPicture(client, kPictureQ));
  EXPECT_TRUE(DesignerHost::PumpUntil([] { return !WebPictureWindowVisible(); }, kEndToEndWaitMs));

  // Opened again while the icon site shows: the editing page is loaded and asks for the picture.
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  ASSERT_TRUE(WaitForAddress(pid, std::wstring(kServiceBase) + L"/imagerc?action=editimage"));
  EXPECT_TRUE(DesignerHost::PumpUntil(WebPictureWindowVisible, kEndToEndWaitMs));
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
      kEndToEndWaitMs));
  ASSERT_GT(captured.size(), 24u);
  auto be32 = [&](size_t at) {
    return (uint32_t{captured[at]} << 24) | (uint32_t{captured[at + 1]} << 16) | (uint32_t{captured[at + 2]} << 8) |
           captured[at + 3];
  };
  EXPECT_EQ(be32(16), 300u);
  EXPECT_EQ(be32(20), 200u);
  const int32_t window = Ids::kWindow;
  EXPECT_EQ(client.GetProperty(window, kWebPictureBrowser, framework::kPropLeft), std::optional<std::string>("2"));
  EXPECT_EQ(client.GetProperty(window, kWebPictureBrowser, framework::kPropTop), std::optional<std::string>("48"));
  EXPECT_EQ(client.GetProperty(window, kWebPictureBrowser, framework::kPropWidth), std::optional<std::string>("1020"));
  EXPECT_EQ(client.GetProperty(window, kWebPictureBrowser, framework::kPropHeight), std::optional<std::string>("550"));
  EXPECT_TRUE(DesignerHost::PumpUntil([] { return !WebPictureWindowVisible(); }, kEndToEndWaitMs));

  // "编辑取消" hides the window and keeps the value.
  ASSERT_TRUE(PressCommand(client, kPictureIconLibrary));
  EXPECT_TRUE(DesignerHost::PumpUntil(WebPictureWindowVisible, kEndToEndWaitMs));
  EXPECT_EQ(PageSays(pid, L"编辑取消"), L"0");
  EXPECT_TRUE(DesignerHost::PumpUntil([] { return !WebPictureWindowVisible(); }, kEndToEndWaitMs));
  EXPECT_EQ(PictureBoxBytes(client), captured);

  ASSERT_TRUE(PressCommand(client, kPictureCancel));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(host.ReadData(), kPictureP);
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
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
  EXPECT_TRUE(DesignerHost::PumpUntil(WebPictureWindowVisible, kEndToEndWaitMs));

  for (const wchar_t* elsewhere : {L"https://elsewhere.test/imagerc?action=editimage", L"https://svc.test/other",
                                   L"https://icons.test.elsewhere.test/"}) {
    ASSERT_EQ(WebViewRequest(pid, webview_test::kNavigate, {elsewhere}).first, 1);
    WebViewRequest(pid, webview_test::kClearCallLog, {});
    EXPECT_EQ(PageSays(pid, L"加载完毕"), L"0");
    EXPECT_EQ(WebView(pid, webview_test::kCallLog).find(L"wkeRunJSW"), std::wstring::npos) << elsewhere;
    EXPECT_EQ(PageSays(pid, L"编辑完毕", L"data:image/png;base64,iVBORwkJ"), L"0");
    EXPECT_EQ(PageSays(pid, L"编辑完毕截屏", L"300", L"200"), L"0");
    EXPECT_EQ(client.GetProperty(Ids::kWindow, kWebPictureBrowser, framework::kPropWidth),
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
      [&] { return WebView(pid, webview_test::kViewUrl) == edit_page; }, kEndToEndWaitMs));
  EXPECT_EQ(WebView(pid, webview_test::kCallLog).find(L"wkeRunJSW"), std::wstring::npos);
  EXPECT_EQ(PageSays(pid, L"编辑完毕", L"data:image/png;base64,iVBORwkJ"), L"0");
  EXPECT_TRUE(WaitForPicture(client, kPictureQ));

  ASSERT_TRUE(PressCommand(client, kPictureCancel));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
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
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }, kEndToEndWaitMs));
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !TitleBarLooksBlank(window); }, kEndToEndWaitMs));
  ASSERT_TRUE(ShootStep(client, host.process_id(), "web-picture-editor"));
  EXPECT_EQ(PageSays(host.process_id(), L"编辑取消"), L"0");
  ASSERT_TRUE(PressCommand(client, kPictureCancel));
  ASSERT_TRUE(WaitForEditDone(host));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}


}  // namespace
}  // namespace lumo::designer
