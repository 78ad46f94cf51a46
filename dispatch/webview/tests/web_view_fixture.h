// Shared fixture of the web view host tests: node.dll loaded from testlib\miniblink beside the test
// program, a plain top-level window whose own procedure records what reaches it, a WebViewHost with
// a view on that window, and the stand-in library's test hooks.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/text_convert.h"
#include "dispatch/webview/web_view_host.h"
#include "dispatch/webview/web_view_library.h"
#include "platform/webview/standin/node_test_hooks.h"

namespace lumo::test {

// Test hooks exported by the test node.dll, filled in once by Hooks(). A pointer stays null when
// the export is not found.
struct NodeHooks {
  lumoTestCallBoundFunctionFn callBound = nullptr;
  lumoTestFireAlertFn fireAlert = nullptr;
  lumoTestFireConfirmFn fireConfirm = nullptr;
  lumoTestFirePromptFn firePrompt = nullptr;
  lumoTestLastUrlFn lastUrl = nullptr;
  lumoTestCallLogFn callLog = nullptr;
  lumoTestClearCallLogFn clearCallLog = nullptr;
  lumoTestViewIdFn viewId = nullptr;
  lumoTestFireDownloadFn fireDownload = nullptr;
  lumoTestLastScriptFn lastScript = nullptr;
  lumoTestViewUrlFn viewUrl = nullptr;
};

// The lookup runs once, in a function-local static. It uses the node.dll already loaded in the
// process and does not load it, so the first call must come after LoadWebViewLibrary
// (SetUpTestSuite does this).
inline const NodeHooks& Hooks() {
  static NodeHooks hooks = [] {
    NodeHooks h;
    HMODULE module = GetModuleHandleW(L"node.dll");
    // Each slot is cast through void* to its own function-pointer type, so one lambda serves every
    // hook.
    auto get = [&](auto& slot, const char* name) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(
          reinterpret_cast<void*>(GetProcAddress(module, name)));
    };
    get(h.callBound, "lumoTestCallBoundFunction");
    get(h.fireAlert, "lumoTestFireAlert");
    get(h.fireConfirm, "lumoTestFireConfirm");
    get(h.firePrompt, "lumoTestFirePrompt");
    get(h.lastUrl, "lumoTestLastUrl");
    get(h.callLog, "lumoTestCallLog");
    get(h.clearCallLog, "lumoTestClearCallLog");
    get(h.viewId, "lumoTestViewId");
    get(h.fireDownload, "lumoTestFireDownload");
    get(h.lastScript, "lumoTestLastScript");
    get(h.viewUrl, "lumoTestViewUrl");
    return h;
  }();
  return hooks;
}

// Two-call protocol: a null buffer returns the log length. The second call gets room for a
// terminator, which resize then removes.
inline std::string CallLog() {
  int n = Hooks().callLog(nullptr, 0);
  std::string text(static_cast<size_t>(n) + 1, '\0');
  Hooks().callLog(text.data(), n + 1);
  text.resize(static_cast<size_t>(n));
  return text;
}

// Splits the log on '\n'. A last piece with no newline after it is dropped, and an empty log gives
// no lines.
inline std::vector<std::string> CallLogLines() {
  std::vector<std::string> lines;
  std::string text = CallLog();
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Matches whole lines only, so a prefix of a logged line does not count.
inline bool LogHas(const std::string& line) {
  for (const std::string& l : CallLogLines()) {
    if (l == line) return true;
  }
  return false;
}

inline std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, n);
  // Cuts at the last slash or backslash, leaving the folder without a trailing separator.
  return folder.substr(0, folder.find_last_of(L"\\/"));
}

inline std::string Narrow(const std::wstring& text) {
  // Each wchar_t unit is copied into a char16_t, which keeps the UTF-16 text intact because
  // wchar_t is 16 bits on Windows.
  return Utf16ToText(std::u16string(text.begin(), text.end()));
}

inline std::string TestLibraryFolder() { return Narrow(ProgramFolder() + L"\\testlib"); }

inline void PumpMessages() {
  MSG message;
  // Drains only what is already queued and returns at once when the queue is empty. It never waits
  // for new messages.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// What the window's own procedure received (it is the "previous procedure" of the host).
inline std::vector<UINT>& ReceivedByWindow() {
  // One list for the whole process, shared by every test window. SetUp clears it so a test sees
  // only its own messages.
  static std::vector<UINT> messages;
  return messages;
}
// A code the host's frame logic does not produce, so a test can tell that a hit test fell through
// to the window's own procedure.
inline constexpr LRESULT kOwnHitCode = HTCAPTION;

inline LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every message is recorded before anything else, including the ones DefWindowProcW then
  // handles.
  ReceivedByWindow().push_back(message);
  if (message == WM_NCHITTEST) return kOwnHitCode;
  return DefWindowProcW(window, message, wParam, lParam);
}

// Hidden unless asked: showing and hiding windows costs time under Wine without a window manager.
inline HWND CreateTestWindow(int width = 640, int height = 400, bool visible = false) {
  static bool registered = false;
  // The class is registered once per process. Later windows reuse it.
  if (!registered) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"LumoWebViewTestWindow";
    RegisterClassW(&windowClass);
    registered = true;
  }
  RECT frame{0, 0, width, height};
  // Grows the rectangle by the frame so the client area is exactly width by height.
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window = CreateWindowExW(0, L"LumoWebViewTestWindow", L"web view test", WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 40,
                                40, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  // Lets the creation messages run before the caller starts inspecting the window.
  PumpMessages();
  return window;
}

class WebViewTest : public ::testing::Test {
 protected:
  // The library is loaded once for the suite, and the failure message names the folder that was
  // tried.
  static void SetUpTestSuite() { ASSERT_TRUE(LoadWebViewLibrary(TestLibraryFolder())) << TestLibraryFolder(); }

  // Clearing the message list and the call log after the view exists means each test sees only
  // what it caused, not the take-over's own traffic.
  void SetUp() override {
    window_ = CreateTestWindow();
    ASSERT_TRUE(host_.CreateView(window_, false));
    PumpMessages();
    ReceivedByWindow().clear();
    Hooks().clearCallLog();
  }

  void TearDown() override {
    // Some tests destroy the window themselves, so it is destroyed only if it still exists.
    if (IsWindow(window_)) DestroyWindow(window_);
    host_.DestroyView();
    PumpMessages();
    // Tests replace the dialog routines with fakes. Restoring the defaults keeps the next test
    // from reaching them.
    WebViewDialogs() = DefaultWebViewUi();
  }

  // How the call log names this test's view.
  std::string V() const { return "v" + std::to_string(Hooks().viewId(host_.GetView())); }

  bool WindowReceived(UINT message) const {
    for (UINT m : ReceivedByWindow()) {
      if (m == message) return true;
    }
    return false;
  }

  HWND window_ = nullptr;
  WebViewHost host_;
};

}  // namespace lumo::test
