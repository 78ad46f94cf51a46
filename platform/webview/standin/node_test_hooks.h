// Test hooks of the stand-in web view library: extra exports that the program never calls, and the
// automation channel through which a test program in another process reaches the same hooks.
//
// In-process hooks (resolve them with GetProcAddress on the loaded node.dll):
//   lumoTestCallBoundFunction  call a bound page function as a page script would; answer in `answer`
//   lumoTestFireAlert/Confirm/Prompt  raise the page's dialogs on a view (null: the newest view)
//   lumoTestLastUrl            the last address given to wkeLoadURLW
//   lumoTestCallLog            the call log, one "name(arguments)" line per call, UTF-8
//   lumoTestClearCallLog, lumoTestViewId
//   lumoTestFireDownload       run the download callback of a view (null: the newest) for an address
//   lumoTestLastScript         the last script given to wkeRunJSW on a view, exactly
//   lumoTestViewUrl            the address a view shows (empty after HTML)
//   lumoTestNavigate           the page of a view moves to an address by itself (a link, a redirect)
//
// Automation channel, only when the environment variable LUMO_TEST_AUTOMATION is "1" at
// wkeInitialize: a message-only window of class kAutomationClass titled "LumoWebViewStandIn:<pid>".
// Send it WM_COPYDATA with wParam = a window of the sender that accepts the answer, dwData = one of
// AutomationCommand and lpData = UTF-16 fields, each ending in a 0 unit. The answer comes back as
// WM_COPYDATA to the sender's window before SendMessage returns: dwData = the hook's status,
// lpData = the answer text as UTF-16 (no terminator).
#pragma once

#include "platform/webview/wke.h"

extern "C" {

// Answers: 1 a text came back, 0 the function answered something else (undefined), -1 no such
// function is bound. `answer` receives at most capacity - 1 units and a terminator.
typedef int(WKE_CALL* lumoTestCallBoundFunctionFn)(const char* name, const wchar_t* const* args, int argCount,
                                                   wchar_t* answer, int capacity);
// 1 when a handler ran, -1 when none is registered.
typedef int(WKE_CALL* lumoTestFireAlertFn)(wkeWebView view, const wchar_t* message);
// The handler's answer (0 or 1), -1 when none is registered.
typedef int(WKE_CALL* lumoTestFireConfirmFn)(wkeWebView view, const wchar_t* message);
// The handler's answer (0 or 1; the result text in `result`), -1 when none is registered.
typedef int(WKE_CALL* lumoTestFirePromptFn)(wkeWebView view, const wchar_t* message, const wchar_t* defaultText,
                                            wchar_t* result, int capacity);
// Length of the text in units; writes at most capacity - 1 units and a terminator.
typedef int(WKE_CALL* lumoTestLastUrlFn)(wchar_t* out, int capacity);
// Length in bytes of the whole log; writes at most capacity - 1 bytes and a terminator.
typedef int(WKE_CALL* lumoTestCallLogFn)(char* out, int capacity);
typedef void(WKE_CALL* lumoTestClearCallLogFn)();
// The number by which the call log names a view ("v<id>"), 0 for an unknown view.
typedef int(WKE_CALL* lumoTestViewIdFn)(wkeWebView view);
// The callback's answer (0 or 1), -1 when the view is unknown or registered none. The address
// reaches the callback as UTF-8.
typedef int(WKE_CALL* lumoTestFireDownloadFn)(wkeWebView view, const wchar_t* url);
// For both: length of the text in units, -1 for an unknown view; writes at most capacity - 1 units
// and a terminator. A null view names the newest view.
typedef int(WKE_CALL* lumoTestLastScriptFn)(wkeWebView view, wchar_t* out, int capacity);
typedef int(WKE_CALL* lumoTestViewUrlFn)(wkeWebView view, wchar_t* out, int capacity);
// The view then shows and reports (wkeGetURL) the address; the last address the program loaded
// stays. 1, or -1 for an unknown view (null: the newest).
typedef int(WKE_CALL* lumoTestNavigateFn)(wkeWebView view, const wchar_t* url);

}  // extern "C"

namespace lumo::webview_test {

inline constexpr wchar_t kAutomationClass[] = L"LumoWebViewStandInAutomation";
inline constexpr wchar_t kAutomationTitlePrefix[] = L"LumoWebViewStandIn:";
inline constexpr wchar_t kAutomationEnvironment[] = L"LUMO_TEST_AUTOMATION";

enum AutomationCommand : ULONG_PTR {
  kCallBound = 1,     // fields: name, then up to four arguments
  kFireAlert = 2,     // fields: message
  kFireConfirm = 3,   // fields: message
  kFirePrompt = 4,    // fields: message, default text
  kLastUrl = 5,       // no fields
  kCallLog = 6,       // no fields; the answer is the log as UTF-16
  kClearCallLog = 7,  // no fields
  // The fields "view" below are a view's log number; empty or absent names the newest view.
  // Status -1: no such view (or, for kFireDownload, no download callback).
  kFireDownload = 8,  // fields: address, view; status is the callback's answer
  kLastScript = 9,    // fields: view; the answer is the last script given to wkeRunJSW
  kViewUrl = 10,      // fields: view; the answer is the address the view shows
  kNavigate = 11,     // fields: address, view; the page moves there by itself (lumoTestNavigate)
};

}  // namespace lumo::webview_test
