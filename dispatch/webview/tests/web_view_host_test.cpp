// WebViewHost on a plain window with the stand-in node.dll: view life cycle, painting, input,
// the window's frame handling, bound page functions, page dialogs, and a missing library.
//
// Contents:
//   "life cycle"; "painting"; "input"; "frame handling"; "bound page functions"; "page dialogs"
//   "a missing library or function"; "the automation channel, from another process"
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/win/window_subclass.h"
#include "dispatch/webview/tests/png_writer.h"
#include "dispatch/webview/tests/web_view_fixture.h"

namespace lumo::test {
namespace {

using ::testing::HasSubstr;

// The page colour 2E2A2A is what the painting test reads back as the pixel value 0x2E2A2A.
constexpr char kBlankPage[] = "<html><body bgcolor=\"#2E2A2A\"></body></html>";
// An https address with a non-ASCII query. The painting test expects its load to fail, and the
// automation test expects it back unchanged in UTF-8.
constexpr char kServiceAddress[] = "https://lumo.example/editor/FontEx.html?v=1&名称=字体";

// ---- life cycle ---------------------------------------------------------------------------------------

TEST_F(WebViewTest, CreateViewTakesOverTheWindowAndASecondCallChangesNothing) {
  // The take-over leaves the host in the window property and stores the window, its previous
  // procedure and the paint callback under user keys.
  EXPECT_EQ(GetPropW(window_, L"wkeEThis"), &host_);
  EXPECT_EQ(host_.GetUserKeyValue("wvhWnd"), reinterpret_cast<intptr_t>(window_));
  EXPECT_NE(host_.GetUserKeyValue("wvOldPorc"), 0);
  EXPECT_NE(host_.GetUserKeyValue("wvOnPaintUpdate"), 0);
  RECT client;
  GetClientRect(window_, &client);
  // The view starts at the window's client size.
  EXPECT_EQ(host_.GetWidth(), client.right);
  EXPECT_EQ(host_.GetHeight(), client.bottom);

  wkeWebView first = host_.GetView();
  EXPECT_FALSE(host_.CreateView(window_, false));
  EXPECT_EQ(host_.GetView(), first);
  // A second view would get the next id in the call log. Its absence shows no library view was
  // created.
  EXPECT_FALSE(LogHas("wkeCreateWebView(v" + std::to_string(Hooks().viewId(first) + 1) + ")"));
}

TEST_F(WebViewTest, CreateViewRefusesAWindowThatDoesNotExist) {
  WebViewHost other;
  HWND gone = CreateTestWindow();
  DestroyWindow(gone);
  // A handle whose window was destroyed is refused, and no view is left behind.
  EXPECT_FALSE(other.CreateView(gone, false));
  EXPECT_EQ(other.GetView(), nullptr);
}

TEST_F(WebViewTest, ViewWithoutWindowHasNoCallbacksAndNoTakeOver) {
  WebViewHost other;
  // With a null window a view still exists, but no window procedure is replaced and no paint
  // callback is stored.
  ASSERT_TRUE(other.CreateView(nullptr, false));
  EXPECT_NE(other.GetView(), nullptr);
  EXPECT_EQ(other.GetUserKeyValue("wvOnPaintUpdate"), 0);
  EXPECT_EQ(other.GetUserKeyValue("wvOldPorc"), 0);
  other.DestroyView();
  EXPECT_EQ(other.GetView(), nullptr);
}

TEST_F(WebViewTest, DestroyingTheWindowRunsItsOwnProcedureFirstThenEndsTheView) {
  std::string view = V();
  auto ownProc = reinterpret_cast<WNDPROC>(host_.GetUserKeyValue("wvOldPorc"));
  // Before destruction the window's procedure is the host's, not the one stored under wvOldPorc.
  EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC)), ownProc);
  DestroyWindow(window_);
  EXPECT_TRUE(WindowReceived(WM_DESTROY));
  EXPECT_EQ(host_.GetView(), nullptr);
  std::vector<std::string> log = CallLogLines();
  // at gives a line's index, or log.size() when it is missing. The last check therefore proves the
  // destroy line exists, and the chain proves the earlier two exist and come first.
  auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  EXPECT_LT(at("wkeOnPaintUpdated(" + view + ",null,null)"), at("wkeSetHandle(" + view + ",null)"));
  EXPECT_LT(at("wkeSetHandle(" + view + ",null)"), at("wkeDestroyWebView(" + view + ")"));
  EXPECT_LT(at("wkeDestroyWebView(" + view + ")"), static_cast<long>(log.size()));
}

TEST_F(WebViewTest, DestroyViewGivesTheWindowBackAndASecondCallDoesNothing) {
  host_.SetMaxRect(1, 2, 3, 4);
  host_.SetAlertHandler([](wkeWebView, void*, wkeString) {}, nullptr);
  auto ownProc = reinterpret_cast<WNDPROC>(host_.GetUserKeyValue("wvOldPorc"));
  std::string view = V();
  // The log line with null,null shows the alert handler is cleared along with the paint callback.
  host_.DestroyView();
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC)), ownProc);
  EXPECT_EQ(GetPropW(window_, L"wkeEThis"), nullptr);
  EXPECT_TRUE(LogHas("wkeOnAlertBox(" + view + ",null,null)"));
  Hooks().clearCallLog();
  host_.DestroyView();
  // The second call makes no library call at all.
  EXPECT_EQ(CallLog(), "");
}

// Procedures that subclass the window after the take-over: one in the subclass chain (as the edit
// frame's size watch), one of someone else's over the whole window.
constexpr UINT kProbe = WM_APP + 7;
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}
// Handles the probe and passes every message on along the subclass chain.
LRESULT CALLBACK LaterLink(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == kProbe) Heard().push_back("later link");
  return win::CallNextSubclass(window, message, wParam, lParam);
}
// The procedure LaterProcedure replaced, which it calls for everything.
WNDPROC g_under_later = nullptr;
LRESULT CALLBACK LaterProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) Heard().push_back("later procedure");
  return CallWindowProcW(g_under_later, window, message, wParam, lParam);
}

TEST_F(WebViewTest, SubclassesMadeAfterTheTakeOverStayWhenTheViewLetsTheWindowGo) {
  ASSERT_TRUE(win::AddSubclass(window_, &LaterLink, 1, 0));
  g_under_later = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LaterProcedure)));
  const std::vector<std::string> all = {"later procedure", "later link"};
  Heard().clear();
  SendMessageW(window_, kProbe, 0, 0);
  // The replacing procedure sits outside the subclass chain, so it hears the probe before the
  // chain link does.
  EXPECT_EQ(Heard(), all);
  EXPECT_TRUE(WindowReceived(kProbe));

  host_.DestroyView();
  EXPECT_EQ(GetPropW(window_, L"wkeEThis"), nullptr);
  Heard().clear();
  ReceivedByWindow().clear();
  SendMessageW(window_, kProbe, 0, 0);
  // Giving the window back must not restore a procedure over these later ones.
  EXPECT_EQ(Heard(), all) << "a subclass made after the take-over was thrown away";
  EXPECT_TRUE(WindowReceived(kProbe));
}

TEST_F(WebViewTest, AWindowOfAnotherThreadIsNotTakenOver) {
  HWND foreign = nullptr;
  HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr), done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // The window belongs to the other thread. Calls from this thread that send it messages block
  // until that thread answers them.
  std::thread other_thread([&] {
    foreign = CreateTestWindow();
    SetEvent(made);
    // Answers what is sent to the window meanwhile.
    MSG message;
    // A sent message wakes the wait with WAIT_OBJECT_0 + 1, and the peek with PM_QS_SENDMESSAGE
    // delivers it. Signalling done ends the loop with WAIT_OBJECT_0.
    while (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    // DestroyWindow must run on the thread that created the window.
    DestroyWindow(foreign);
  });
  WaitForSingleObject(made, INFINITE);
  // The procedure is recorded first, so the check below can prove the refused take-over changed
  // nothing.
  const LONG_PTR own = GetWindowLongPtrW(foreign, GWLP_WNDPROC);
  WebViewHost other;
  EXPECT_FALSE(other.CreateView(foreign, false));
  EXPECT_EQ(other.GetView(), nullptr);
  EXPECT_EQ(GetPropW(foreign, L"wkeEThis"), nullptr);
  EXPECT_EQ(GetWindowLongPtrW(foreign, GWLP_WNDPROC), own);
  // DestroyView on a host without a view must do nothing harmful.
  other.DestroyView();
  SetEvent(done);
  other_thread.join();
  CloseHandle(made);
  CloseHandle(done);
}

TEST_F(WebViewTest, InitialisesTheLibraryOnceAndFinalisesOnlyWhenInitialised) {
  // The fixture's view is destroyed and the library finalised first, so the counts below start
  // from a library that is not initialised.
  host_.DestroyView();
  FinalizeWebViewLibrary();
  Hooks().clearCallLog();
  InitWebViewLibrary(false);
  InitWebViewLibrary(false);
  FinalizeWebViewLibrary();
  FinalizeWebViewLibrary();
  std::vector<std::string> log = CallLogLines();
  // Two initialisations log one wkeInitialize, and two finalisations log one wkeFinalize.
  EXPECT_EQ(std::count(log.begin(), log.end(), "wkeInitialize()"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "wkeFinalize()"), 1);
  Hooks().clearCallLog();
  InitWebViewLibrary(true);  // the extended form passes its settings block
  EXPECT_THAT(CallLog(), HasSubstr("wkeInitializeEx(0x"));
}

// ---- painting -----------------------------------------------------------------------------------------

std::vector<uint32_t> CaptureClient(HWND window, int* width, int* height) {
  RECT client;
  GetClientRect(window, &client);
  *width = client.right;
  *height = client.bottom;
  gdi::WindowDc windowDc(window);
  gdi::MemoryDc memory(CreateCompatibleDC(windowDc.get()));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = *width;
  info.bmiHeader.biHeight = -*height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  gdi::Bitmap bitmap(CreateDIBSection(windowDc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  gdi::SelectGuard select(memory.get(), bitmap.get());
  BitBlt(memory.get(), 0, 0, *width, *height, windowDc.get(), 0, 0, SRCCOPY);
  GdiFlush();
  return std::vector<uint32_t>(static_cast<uint32_t*>(bits), static_cast<uint32_t*>(bits) + *width * *height);
}

TEST_F(WebViewTest, PaintsThePageBackgroundAndTheNoticeForAnAddress) {
  // A hidden window is not painted, so it is shown first.
  ShowWindow(window_, SW_SHOW);
  host_.LoadHTML(kBlankPage);
  host_.LoadURL(kServiceAddress);
  UpdateWindow(window_);
  PumpMessages();

  int width = 0, height = 0;
  std::vector<uint32_t> pixels = CaptureClient(window_, &width, &height);
  CreateDirectoryW((ProgramFolder() + L"\\test-output").c_str(), nullptr);
  std::wstring png = ProgramFolder() + L"\\test-output\\web_view_paint.png";
  EXPECT_TRUE(WritePngFile(png, pixels.data(), width, height));
  std::printf("screenshot: %s\n", Narrow(png).c_str());

  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; };
  // The top byte is masked off, so only the colour is compared.
  EXPECT_EQ(at(width / 2, height / 2), 0x2E2A2Au);
  EXPECT_EQ(at(width - 1, height - 1), 0x2E2A2Au);
  // & 0xFF takes the blue byte. Over 50 bright pixels in the top-left 400 by 40 area are taken as
  // the notice text.
  int light = 0;  // notice text in the top-left corner
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 400; ++x) light += (at(x, y) & 0xFF) > 0x80;
  }
  EXPECT_GT(light, 50);
  // The address fails to load, yet loading is reported both as failed and as completed.
  EXPECT_TRUE(host_.IsLoadingFailed());
  EXPECT_TRUE(host_.IsLoadingCompleted());
}

TEST_F(WebViewTest, PageWithoutBackgroundIsWhiteAndResizingFollowsTheWindow) {
  ShowWindow(window_, SW_SHOW);
  host_.LoadHTML("<html><body><p>text</p></body></html>");
  // MoveWindow sets the outer size. The host must follow the new client size, which is smaller
  // than 300 by 200.
  MoveWindow(window_, 40, 40, 300, 200, TRUE);
  UpdateWindow(window_);
  PumpMessages();
  RECT client;
  GetClientRect(window_, &client);
  EXPECT_EQ(host_.GetWidth(), client.right);
  EXPECT_EQ(host_.GetHeight(), client.bottom);
  int width = 0, height = 0;
  std::vector<uint32_t> pixels = CaptureClient(window_, &width, &height);
  EXPECT_EQ(pixels[static_cast<size_t>(height / 2) * width + width / 2] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_TRUE(WindowReceived(WM_SIZE));  // the window's own procedure still sees the size
}

TEST_F(WebViewTest, TransparentViewMakesTheWindowLayeredAndPaintsThroughIt) {
  HWND popup = CreateTestWindow(200, 120);
  WebViewHost layered;
  // Passing true asks for a transparent view, which turns the window into a layered one.
  ASSERT_TRUE(layered.CreateView(popup, true));
  EXPECT_TRUE(GetWindowLongW(popup, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_TRUE(LogHas("wkeSetTransparent(v" + std::to_string(Hooks().viewId(layered.GetView())) + ",1)"));
  layered.LoadHTML(kBlankPage);  // the paint callback updates the layered window
  PumpMessages();
  // Destroying the window ends the view without a DestroyView call.
  DestroyWindow(popup);
  EXPECT_EQ(layered.GetView(), nullptr);
}

TEST(PaintArea, CopiesTheClientAreaOrItsIntersectionWithThePaintRectangle) {
  struct Case {
    RECT paint;
    RECT expected;
  };
  // The client rectangle in the table's coordinates.
  const RECT client{0, 0, 100, 80};
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0, 100, 80}},          // empty paint rectangle: everything
      {{10, 10, 10, 50}, {0, 0, 100, 80}},      // zero width counts as empty too
      {{10, 20, 30, 40}, {10, 20, 30, 40}},     // inside
      {{90, 70, 150, 150}, {90, 70, 100, 80}},  // overlapping the edge
      {{120, 10, 150, 20}, {120, 10, 120, 20}}, // outside: nothing to copy
  };
  for (const Case& c : cases) {
    RECT area = PaintArea(client, c.paint);
    EXPECT_EQ(area.left, c.expected.left);
    EXPECT_EQ(area.top, c.expected.top);
    // Widths and heights are compared, not right and bottom.
    EXPECT_EQ(area.right - area.left, c.expected.right - c.expected.left);
    EXPECT_EQ(area.bottom - area.top, c.expected.bottom - c.expected.top);
  }
}

// ---- input --------------------------------------------------------------------------------------------

TEST_F(WebViewTest, InputReachesTheLibraryAndTheWindowsOwnHandlingRuns) {
  struct Case {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::string logged;  // after the view name
  };
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  // Key flags are the high word of lParam: bits 24 and 30 give 0x4100. Mouse coordinates are
  // signed, so -5 and -7 stay negative, and the button state is wParam (MK_SHIFT | MK_CONTROL =
  // 0xc). Wheel and context-menu points arrive in screen coordinates and are logged in client
  // coordinates.
  const Case cases[] = {
      {WM_KEYDOWN, 'A', (1 << 30) | (1 << 24), "wkeFireKeyDownEvent(%v,65,0x4100,0)"},
      {WM_KEYUP, VK_LEFT, 1 << 24, "wkeFireKeyUpEvent(%v,37,0x100,0)"},
      {WM_CHAR, L'中', 1, "wkeFireKeyPressEvent(%v,20013,0x0,0)"},
      {WM_MOUSEMOVE, MK_SHIFT | MK_CONTROL, MAKELPARAM(15, 25), "wkeFireMouseEvent(%v,0x200,15,25,0xc)"},
      {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -7), "wkeFireMouseEvent(%v,0x200,-5,-7,0x1)"},
      {WM_RBUTTONUP, MK_MBUTTON, MAKELPARAM(3, 4), "wkeFireMouseEvent(%v,0x205,3,4,0x10)"},
      {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), MAKELPARAM(origin.x + 30, origin.y + 40),
       "wkeFireMouseWheelEvent(%v,30,40,-120,0x8)"},
      {WM_CONTEXTMENU, 0, MAKELPARAM(origin.x + 11, origin.y + 12), "wkeFireContextMenuEvent(%v,11,12,0x0)"},
      {WM_CONTEXTMENU, 0, -1, "wkeFireContextMenuEvent(%v,65535,-1,0x0)"},  // from the keyboard
  };
  for (const Case& c : cases) {
    Hooks().clearCallLog();
    ReceivedByWindow().clear();
    SendMessageW(window_, c.message, c.wParam, c.lParam);
    std::string expected = c.logged;
    // The %v placeholder becomes this view's name.
    expected.replace(expected.find("%v"), 2, V());
    EXPECT_TRUE(LogHas(expected)) << expected << "\n" << CallLog();
    // Each message still reaches the window's own procedure after the library has seen it.
    EXPECT_TRUE(WindowReceived(c.message)) << std::hex << c.message;
  }
  Hooks().clearCallLog();
  // WM_SETCURSOR (0x20) goes to the library as a raw message. Only the view prefix and the tail of
  // the line are matched.
  SendMessageW(window_, WM_SETCURSOR, reinterpret_cast<WPARAM>(window_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_THAT(CallLog(), HasSubstr("wkeFireWindowsMessage(" + V()));
  EXPECT_THAT(CallLog(), HasSubstr(",0x20,0x0,0x0)"));
}

TEST_F(WebViewTest, FocusEventsGoToTheViewOnly) {
  ReceivedByWindow().clear();
  // Focus messages answer 0 and WM_ERASEBKGND answers 1, all without reaching the window's own
  // procedure.
  EXPECT_EQ(SendMessageW(window_, WM_SETFOCUS, 0, 0), 0);
  EXPECT_EQ(SendMessageW(window_, WM_KILLFOCUS, 0, 0), 0);
  EXPECT_EQ(SendMessageW(window_, WM_ERASEBKGND, 0, 0), 1);
  EXPECT_TRUE(LogHas("wkeSetFocus(" + V() + ")"));
  EXPECT_TRUE(LogHas("wkeKillFocus(" + V() + ")"));
  EXPECT_TRUE(ReceivedByWindow().empty());
}

// A message or input box a page asked for.
struct BoxCall {
  std::string text;
  std::string title;
  // 0 for input boxes, which have no box type.
  UINT type;
};

// What the routines and handlers the tests install saw, and what they answer.
struct HandlerLog {
  // One global record shared by all tests and never reset as a whole. Each test clears or sets the
  // fields it reads.
  int leftButtonCalls = 0;
  // Starts at -1, so reading 0 shows the routine ran with a zero argument.
  intptr_t leftButtonArgument = -1;
  std::vector<std::string> pageArguments;
  std::vector<BoxCall> boxes;
  // What FakeMessageBox returns for every box.
  int boxAnswer = IDOK;
  // Whether FakeInputBox confirms; only then does it write inputText.
  bool inputConfirms = true;
  std::string inputText;
  int firstAlerts = 0;
  int secondAlerts = 0;
  // The host the re-registering alert handler calls back into.
  WebViewHost* reentrantHost = nullptr;
  int reentrantCalls = 0;
} handlers;

TEST_F(WebViewTest, LeftButtonCallsTheRoutineTakesTheFocusAndCapturesTheMouse) {
  ShowWindow(window_, SW_SHOW);
  // Another window takes the focus first, so focus landing on window_ afterwards shows the click
  // took it.
  HWND other = CreateTestWindow(100, 100, true);
  SetForegroundWindow(other);
  SetFocus(other);
  host_.SetLeftButtonDownHandler([](intptr_t argument) {
    ++handlers.leftButtonCalls;
    handlers.leftButtonArgument = argument;
  });
  SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(handlers.leftButtonCalls, 1);
  // The routine receives 0 for this click.
  EXPECT_EQ(handlers.leftButtonArgument, 0);
  EXPECT_EQ(GetFocus(), window_);
  EXPECT_EQ(GetCapture(), window_);
  SendMessageW(window_, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  // The button release gives the capture back.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(LogHas("wkeFireMouseEvent(" + V() + ",0x201,10,10,0x1)"));
  DestroyWindow(other);
}

// ---- frame handling -----------------------------------------------------------------------------------

TEST(FrameHitCode, FiveBorderPixelsAndAGripAtTheBottomRight) {
  struct Case {
    int x, y, code;
  };
  // On a 100 by 100 area the border spans five pixels (2 and 97 fall in it, 89 does not). (94,94)
  // lies outside the border yet is the bottom-right grip, while (89,89) is client.
  const Case cases[] = {
      {2, 2, HTTOPLEFT},    {50, 2, HTTOP},           {97, 50, HTRIGHT},        {50, 97, HTBOTTOM},
      {2, 97, HTBOTTOMLEFT}, {92, 97, HTBOTTOMRIGHT}, {97, 92, HTBOTTOMRIGHT},  {50, 50, HTCLIENT},
      {2, 50, HTLEFT},      {97, 2, HTTOPRIGHT},      {89, 89, HTCLIENT},      {94, 94, HTBOTTOMRIGHT},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameHitCode(c.x, c.y, 100, 100), c.code) << c.x << "," << c.y;
}

TEST_F(WebViewTest, HitTestUsesTheResizeFrameOnlyWhenSetAndNotWhenMaximised) {
  ShowWindow(window_, SW_SHOW);
  MoveWindow(window_, 40, 40, 300, 300, TRUE);
  RECT client;
  GetClientRect(window_, &client);
  POINT corner{2, 2};
  ClientToScreen(window_, &corner);
  LPARAM at = MAKELPARAM(corner.x, corner.y);
  // Until a resize frame is set, the hit test falls through to the window's own answer.
  EXPECT_EQ(SendMessageW(window_, WM_NCHITTEST, 0, at), kOwnHitCode);
  host_.SetResizeFrame(true);
  EXPECT_EQ(SendMessageW(window_, WM_NCHITTEST, 0, at), HTTOPLEFT);
  POINT grip{client.right - 3, client.bottom - 3};
  ClientToScreen(window_, &grip);
  EXPECT_EQ(SendMessageW(window_, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), HTBOTTOMRIGHT);
  ShowWindow(window_, SW_MAXIMIZE);
  // While maximised the frame gives HTCLIENT, so a maximised window cannot be resized from its
  // edges.
  EXPECT_EQ(host_.HitTestFrame(window_, at), HTCLIENT);
  host_.SetResizeFrame(false);
  // Turning the frame off hands the hit test back to the window.
  EXPECT_EQ(SendMessageW(window_, WM_NCHITTEST, 0, at), kOwnHitCode);
}

TEST_F(WebViewTest, MaxRectSetsTheMaximisedPlaceAndSizeOtherwiseTheWindowDecides) {
  MINMAXINFO info{};
  info.ptMaxPosition = POINT{-7, -7};
  ReceivedByWindow().clear();
  // ptMaxPosition is preset, and with no max rect the message reaches the window's own procedure.
  SendMessageW(window_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_TRUE(WindowReceived(WM_GETMINMAXINFO));

  host_.SetMaxRect(10, 20, 300, 400);
  ReceivedByWindow().clear();
  // With a max rect the host answers 0 itself and the window never sees the message.
  EXPECT_EQ(SendMessageW(window_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)), 0);
  EXPECT_FALSE(WindowReceived(WM_GETMINMAXINFO));
  EXPECT_EQ(info.ptMaxPosition.x, 10);
  EXPECT_EQ(info.ptMaxPosition.y, 20);
  EXPECT_EQ(info.ptMaxSize.x, 300);
  EXPECT_EQ(info.ptMaxSize.y, 400);

  // The block holds x, y, width and height as int32 values. A second SetMaxRect writes into the
  // same block, so block[2] becomes the new width, 5.
  auto* block = reinterpret_cast<const int32_t*>(host_.GetUserKeyValue("wvMaxRect"));
  host_.SetMaxRect(0, 0, 5, 5);  // the block is reused
  EXPECT_EQ(reinterpret_cast<const int32_t*>(host_.GetUserKeyValue("wvMaxRect")), block);
  EXPECT_EQ(block[2], 5);
}

TEST_F(WebViewTest, TrackSizesAreKeptInTheirBlocks) {
  host_.SetMaxTrackSize(800, 600);
  host_.SetMinTrackSize(200, 100);
  // Each block holds width then height.
  auto* max = reinterpret_cast<const int32_t*>(host_.GetUserKeyValue("wvTrackMaxSize"));
  auto* min = reinterpret_cast<const int32_t*>(host_.GetUserKeyValue("wvTrackMinSize"));
  ASSERT_NE(max, nullptr);
  ASSERT_NE(min, nullptr);
  EXPECT_EQ(max[0], 800);
  EXPECT_EQ(max[1], 600);
  EXPECT_EQ(min[0], 200);
  EXPECT_EQ(min[1], 100);
}

// ---- bound page functions ----------------------------------------------------------------------------

jsValue EchoCommand(jsExecState es) {
  // Reads exactly four arguments whatever the page passed, so pageArguments[0] always exists for
  // the answer.
  handlers.pageArguments.clear();
  for (int i = 0; i < 4; ++i) {
    const wchar_t* text = WKE(jsToTempStringW)(es, WKE(jsArg)(es, i));
    handlers.pageArguments.push_back(Utf16ToText(reinterpret_cast<const char16_t*>(text)));
  }
  // The answer is a fixed prefix followed by the first argument.
  std::u16string answer = TextToUtf16("已收到:" + handlers.pageArguments[0]);
  return WKE(jsStringW)(es, reinterpret_cast<const wchar_t*>(answer.c_str()));
}

// Answers an empty string, which is still an answer and not undefined.
jsValue AnswerEmpty(jsExecState es) { return WKE(jsStringW)(es, L""); }

struct PageAnswer {
  int status;
  std::wstring text;
};

// Calls a bound function as the page would. args is a by-value parameter, so the pointers stay
// valid for the call. The answer buffer is 256 wide characters, zeroed so an empty answer reads as
// empty. Status is 1 when answered, 0 for a null handler and -1 when nothing is bound under that
// name.
PageAnswer CallFromPage(const char* name, std::vector<std::wstring> args) {
  std::vector<const wchar_t*> pointers;
  for (const std::wstring& a : args) pointers.push_back(a.c_str());
  wchar_t answer[256] = {};
  int status = Hooks().callBound(name, pointers.data(), static_cast<int>(pointers.size()), answer, 256);
  return PageAnswer{status, answer};
}

TEST_F(WebViewTest, BoundFunctionGetsThePagesArgumentsAndItsAnswerGoesBack) {
  BindJsFunction("RunLumoEditCmd", &EchoCommand, 4);
  // The logged line holds the handler's address in hex and the bound argument count.
  EXPECT_TRUE(LogHas("wkeJsBindFunction(\"RunLumoEditCmd\",cb," +
                     [] {
                       char hex[32];
                       std::snprintf(hex, sizeof hex, "0x%llx",
                                     static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&EchoCommand)));
                       return std::string(hex);
                     }() +
                     ",4)"));
  PageAnswer answer = CallFromPage("RunLumoEditCmd", {L"Ready", L"1", L"字体", L""});
  EXPECT_EQ(answer.status, 1);
  EXPECT_EQ(Narrow(answer.text), "已收到:Ready");
  EXPECT_EQ(handlers.pageArguments, (std::vector<std::string>{"Ready", "1", "字体", ""}));

  // Fewer arguments than bound: the missing ones are undefined.
  CallFromPage("RunLumoEditCmd", {L"ExitEditor"});
  EXPECT_EQ(handlers.pageArguments[3], "undefined");
}

TEST_F(WebViewTest, AnEmptyTextAnswerIsStillAnAnswerAndANullHandlerAnswersUndefined) {
  BindJsFunction("AnswerEmpty", &AnswerEmpty, 0);
  PageAnswer empty = CallFromPage("AnswerEmpty", {});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.text, L"");

  BindJsFunction("NoHandler", nullptr, 1);
  // A null handler still binds the name, so the status is 0 and not -1.
  EXPECT_EQ(CallFromPage("NoHandler", {L"x"}).status, 0);
  // The shared dispatcher answers undefined when given no state.
  EXPECT_EQ(DispatchBoundFunction(nullptr, nullptr), WKE(jsUndefined)());
  EXPECT_EQ(CallFromPage("NeverBound", {}).status, -1);
}

// ---- page dialogs ---------------------------------------------------------------------------------------

int FakeMessageBox(HWND, const std::string& text, const std::string& title, UINT type) {
  // Records the call and returns whatever the test set in boxAnswer.
  handlers.boxes.push_back({text, title, type});
  return handlers.boxAnswer;
}

bool FakeInputBox(HWND, const std::string& prompt, const std::string& title, std::string* text) {
  // Records the prompt joined with the default text by "|".
  handlers.boxes.push_back({prompt + "|" + *text, title, 0});
  if (handlers.inputConfirms) *text = handlers.inputText;
  return handlers.inputConfirms;
}

// Converts a library string to the program's text through UTF-16.
std::string LibraryText(wkeString text) {
  return Utf16ToText(reinterpret_cast<const char16_t*>(WKE(wkeGetStringW)(text)));
}

// Handlers in the shape of the edit frame's: the boxes go through WebViewDialogs().
void AlertBox(wkeWebView, void*, wkeString message) {
  WebViewDialogs().messageBox(nullptr, LibraryText(message), "提示", MB_OK);
}
bool ConfirmBox(wkeWebView, void*, wkeString message) {
  // Only IDYES counts as confirmation.
  return WebViewDialogs().messageBox(nullptr, LibraryText(message), "请确认", MB_YESNO) == IDYES;
}
bool PromptBox(wkeWebView, void*, wkeString message, wkeString defaultText, wkeString result) {
  std::string text = LibraryText(defaultText);
  // A cancelled box returns false and leaves result unwritten. On confirmation the text is written
  // back into result.
  if (!WebViewDialogs().inputBox(nullptr, LibraryText(message), "请输入", &text)) return false;
  std::u16string wide = TextToUtf16(text);
  WKE(wkeSetStringW)(result, reinterpret_cast<const wchar_t*>(wide.c_str()), wide.size());
  return true;
}

TEST_F(WebViewTest, PageDialogsReachTheHostsHandlersAndTheirAnswersGoBack) {
  handlers.boxes.clear();
  WebViewDialogs().messageBox = &FakeMessageBox;
  WebViewDialogs().inputBox = &FakeInputBox;
  host_.SetAlertHandler(&AlertBox, nullptr);
  host_.SetConfirmHandler(&ConfirmBox, nullptr);
  host_.SetPromptHandler(&PromptBox, nullptr);

  // Each fire hook returns the handler's answer as 1 or 0 for the page.
  EXPECT_EQ(Hooks().fireAlert(host_.GetView(), L"保存成功"), 1);
  handlers.boxAnswer = IDYES;
  EXPECT_EQ(Hooks().fireConfirm(host_.GetView(), L"删除吗?"), 1);
  handlers.boxAnswer = IDNO;
  EXPECT_EQ(Hooks().fireConfirm(host_.GetView(), L"删除吗?"), 0);
  ASSERT_EQ(handlers.boxes.size(), 3u);
  EXPECT_EQ(handlers.boxes[0].text, "保存成功");
  EXPECT_EQ(handlers.boxes[0].title, "提示");
  EXPECT_EQ(handlers.boxes[1].title, "请确认");

  wchar_t result[64] = {};
  handlers.inputConfirms = true;
  handlers.inputText = "新名称";
  // The prompt's default text reaches the box, and the confirmed text comes back in the
  // 64-character result buffer.
  EXPECT_EQ(Hooks().firePrompt(host_.GetView(), L"名称", L"旧名称", result, 64), 1);
  EXPECT_EQ(Narrow(result), "新名称");
  EXPECT_EQ(handlers.boxes.back().text, "名称|旧名称");
  EXPECT_EQ(handlers.boxes.back().title, "请输入");
  handlers.inputConfirms = false;
  // When the input box is cancelled the prompt answers 0.
  EXPECT_EQ(Hooks().firePrompt(host_.GetView(), L"名称", L"", result, 64), 0);
}

TEST_F(WebViewTest, RegisteringAgainReplacesTheHandlerAndItsAdapter) {
  host_.SetAlertHandler([](wkeWebView, void*, wkeString) { ++handlers.firstAlerts; }, nullptr);
  host_.SetAlertHandler([](wkeWebView, void*, wkeString) { ++handlers.secondAlerts; }, nullptr);
  Hooks().fireAlert(host_.GetView(), L"x");
  EXPECT_EQ(handlers.firstAlerts, 0);
  EXPECT_EQ(handlers.secondAlerts, 1);
  // A confirm with no handler registered returns -1, distinct from a refusal (0).
  EXPECT_EQ(Hooks().fireConfirm(host_.GetView(), L"no handler yet"), -1);
}

// A handler that registers its own event again while it runs finishes normally.
void ReRegisteringAlert(wkeWebView, void*, wkeString message) {
  handlers.reentrantHost->SetAlertHandler(&ReRegisteringAlert, nullptr);
  ++handlers.reentrantCalls;
  EXPECT_EQ(LibraryText(message), "again");
}

TEST_F(WebViewTest, AHandlerMayRegisterItselfAgainWhileItRuns) {
  handlers.reentrantHost = &host_;
  host_.SetAlertHandler(&ReRegisteringAlert, nullptr);
  EXPECT_EQ(Hooks().fireAlert(host_.GetView(), L"again"), 1);
  EXPECT_EQ(Hooks().fireAlert(host_.GetView(), L"again"), 1);
  // Both fires complete, and the handler registered during the first one is the one the second
  // fire calls.
  EXPECT_EQ(handlers.reentrantCalls, 2);
}

// ---- a missing library or function -------------------------------------------------------------------

struct ProgramEnded : std::runtime_error {
  UINT code;
  explicit ProgramEnded(UINT c) : std::runtime_error("program ended"), code(c) {}
};

TEST_F(WebViewTest, AMissingLibraryOrFunctionShowsTheErrorBoxAndEndsTheProgram) {
  host_.DestroyView();
  handlers.boxes.clear();
  WebViewDialogs().messageBox = &FakeMessageBox;
  // The lambda throws instead of returning, so the code after the failed call never runs.
  WebViewDialogs().exitProcess = [](UINT code) { throw ProgramEnded(code); };

  // Forgetting the loaded library makes the next load start from nothing.
  ForgetWebViewLibrary();
  EXPECT_FALSE(LoadWebViewLibrary(Narrow(ProgramFolder() + L"\\no-such-library")));
  WebViewHost fresh;
  try {
    fresh.CreateView(window_, false);
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnded& ended) {
    // The program would end with exit code 0.
    EXPECT_EQ(ended.code, 0u);
  }
  ASSERT_EQ(handlers.boxes.size(), 1u);
  // The error box names the full path tried, <folder>\miniblink\node.dll, and the first function
  // that could not be resolved.
  EXPECT_THAT(handlers.boxes[0].text, HasSubstr("\\no-such-library\\miniblink\\node.dll"));
  EXPECT_THAT(handlers.boxes[0].text, HasSubstr("wkeIsInitialize"));
  EXPECT_EQ(handlers.boxes[0].title, "错误");

  // The library is loaded by its full path only: a node.dll in the current folder is never used.
  ForgetWebViewLibrary();
  ASSERT_TRUE(LoadWebViewLibrary(TestLibraryFolder()));
  EXPECT_THAT(WebViewLibraryPath(), HasSubstr("\\testlib\\miniblink\\node.dll"));
  EXPECT_EQ(WebViewLibraryPath().find(".\\"), std::string::npos);
  try {
    // Resolving an unknown export shows the same kind of box, naming the function and the library.
    ResolveWkeFunction("wkeNoSuchFunction");
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnded&) {
  }
  ASSERT_EQ(handlers.boxes.size(), 2u);
  EXPECT_THAT(handlers.boxes[1].text, HasSubstr("wkeNoSuchFunction"));
  EXPECT_THAT(handlers.boxes[1].text, HasSubstr("node.dll"));
}

// ---- the automation channel, from another process ------------------------------------------------------

std::string RunAutomationClient(const std::vector<std::wstring>& arguments) {
  // The output file is deleted first, so a missing answer cannot be confused with an earlier
  // run's.
  std::wstring output = ProgramFolder() + L"\\test-output\\automation-answer.txt";
  CreateDirectoryW((ProgramFolder() + L"\\test-output").c_str(), nullptr);
  DeleteFileW(output.c_str());
  // The client gets this process's id, the output path and the quoted arguments.
  std::wstring command = L"\"" + ProgramFolder() + L"\\webview_automation_client.exe\" " +
                         std::to_wstring(GetCurrentProcessId()) + L" \"" + output + L"\"";
  for (const std::wstring& a : arguments) command += L" \"" + a + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return "cannot start";
  }
  // The answer needs this thread's messages, so keep pumping while the client runs.
  DWORD start = GetTickCount();
  // MsgWaitForMultipleObjects returns WAIT_OBJECT_0 once the process ends. A message or the 200 ms
  // timeout instead leads to a pump. The loop gives up after 60 seconds.
  while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 200, QS_ALLINPUT) != WAIT_OBJECT_0 &&
         GetTickCount() - start < 60000) {
    PumpMessages();
  }
  // Starts at 1, so a failed GetExitCodeProcess reads as failure. A client still running after the
  // time limit reports STILL_ACTIVE, giving "client failed 259".
  DWORD exitCode = 1;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (exitCode != 0) return "client failed " + std::to_string(exitCode);
  std::string text;
  if (FILE* file = _wfopen(output.c_str(), L"rb")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    fclose(file);
  }
  return text;
}

TEST_F(WebViewTest, ATestProgramInAnotherProcessReachesTheHooksWhenEnabled) {
  host_.DestroyView();
  FinalizeWebViewLibrary();
  // The variable is set only around CreateView, because initialising the library is when the
  // channel is decided.
  SetEnvironmentVariableW(webview_test::kAutomationEnvironment, L"1");
  ASSERT_TRUE(host_.CreateView(window_, false));  // initialises the library with the channel
  SetEnvironmentVariableW(webview_test::kAutomationEnvironment, nullptr);
  BindJsFunction("RunLumoEditCmd", &EchoCommand, 4);
  host_.LoadURL(kServiceAddress);

  // The client writes UTF-8, so expected texts are converted from the program's encoding to UTF-8.
  auto utf8 = [](const std::string& text) { return Utf16ToText(TextToUtf16(text), kCodePageUtf8); };
  // The answer is a status line followed by the function's answer, and the bound function saw the
  // four arguments in order.
  EXPECT_EQ(RunAutomationClient({L"1", L"RunLumoEditCmd", L"ReturnData", L"a1", L"a2", L"a3"}),
            "1\n" + utf8("已收到:ReturnData"));
  EXPECT_EQ(handlers.pageArguments, (std::vector<std::string>{"ReturnData", "a1", "a2", "a3"}));
  EXPECT_EQ(RunAutomationClient({L"5"}), "1\n" + utf8(kServiceAddress));
  std::string view = std::to_string(Hooks().viewId(host_.GetView()));
  std::wstring wideView(view.begin(), view.end());
  EXPECT_EQ(RunAutomationClient({L"10", wideView}), "1\n" + utf8(kServiceAddress));
  // An unknown view id gives status -1 and no text.
  EXPECT_EQ(RunAutomationClient({L"10", L"99999"}), "-1\n");
  host_.RunJS("editimage('图')");
  EXPECT_EQ(RunAutomationClient({L"9"}), "1\n" + utf8("editimage('图')"));
  // Status -1 while no download handler is registered. Once one is registered, its yes or no comes
  // back as 1 or 0.
  EXPECT_EQ(RunAutomationClient({L"8", L"data:image/png;base64,AA=="}), "-1\n");  // no callback yet
  host_.SetDownloadHandler([](wkeWebView, void*, const char* url) { return std::string(url) == "data:1"; }, nullptr);
  EXPECT_EQ(RunAutomationClient({L"8", L"data:1", wideView}), "1\n");
  EXPECT_EQ(RunAutomationClient({L"8", L"data:2"}), "0\n");

  host_.DestroyView();
  FinalizeWebViewLibrary();  // the next initialisation has no channel
  // Other test programs on the same desktop may have channels of their own: look for this one's.
  HWND own_channel = nullptr;
  // Walks every message-only window of the automation class and keeps the one owned by this
  // process, since other test programs may have channels of their own.
  for (HWND channel = FindWindowExW(HWND_MESSAGE, nullptr, webview_test::kAutomationClass, nullptr); channel;
       channel = FindWindowExW(HWND_MESSAGE, channel, webview_test::kAutomationClass, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(channel, &owner);
    if (owner == GetCurrentProcessId()) own_channel = channel;
  }
  EXPECT_EQ(own_channel, nullptr);
}

}  // namespace
}  // namespace lumo::test
