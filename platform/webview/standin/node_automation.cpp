// The stand-in's test hooks: the automation channel and the lumoTest exports (node_test_hooks.h).
// Both call bound script functions, fire page dialogs and downloads, move the page, and read the
// call log and a view's last script and address.
#define LUMO_WKE_DECLARE_EXPORTS
#include "platform/webview/standin/node_automation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/webview/standin/node_library.h"
#include "platform/webview/standin/node_test_hooks.h"

namespace lumo::node {
namespace {

// Copies up to capacity - 1 units and a terminating zero, but returns the full length so a caller
// can spot truncation: 10 units into capacity 4 copies 3 and returns 10. A null buffer or a
// capacity of 0 or less writes nothing and only reports the length.
int CopyOut(const std::wstring& text, wchar_t* out, int capacity) {
  if (out && capacity > 0) {
    size_t n = std::min(text.size(), static_cast<size_t>(capacity - 1));
    std::copy_n(text.data(), n, out);
    out[n] = L'\0';
  }
  return static_cast<int>(text.size());
}

// Returns -1 when no function is bound under the name, 0 when it returns something that is not a
// string, and 1 with the string in answer.
int CallBound(const std::string& name, const std::vector<std::wstring>& args, std::wstring* answer) {
  Library& lib = Lib();
  auto it = lib.bindings.find(name);
  if (it == lib.bindings.end() || !it->second.fn) return -1;
  // The binding is copied so the call does not depend on its map entry while the function runs.
  Binding binding = it->second;
  LumoWkeExecState es;
  es.args = args;
  // A positive argCount trims extra arguments, so three passed to a two-argument binding keep the
  // first two; an argCount of 0 keeps them all.
  if (es.args.size() > binding.argCount && binding.argCount > 0) es.args.resize(binding.argCount);
  // The call's state is listed in liveExec only while the bound function runs, and is removed
  // before the local state goes out of scope.
  lib.liveExec.push_back(&es);
  jsValue result = binding.fn(&es, binding.param);
  lib.liveExec.erase(std::find(lib.liveExec.begin(), lib.liveExec.end(), &es));
  // The result is looked up as a string in the call's own state first, then in the global one.
  const std::wstring* text = StringOf(&es, result);
  if (!text) text = StringOf(&lib.globalExec, result);
  if (!text) return 0;
  *answer = *text;
  return 1;
}

// A null view names the newest view; any other handle goes through Live.
LumoWkeView* Target(wkeWebView view) { return view ? Live(view) : Lib().newest; }

// The view the channel names by its log number; no number (or 0) names the newest view.
LumoWkeView* TargetById(const std::wstring& id) {
  // _wtoi gives 0 for text that is not a number, so such an id also names the newest view.
  int number = id.empty() ? 0 : _wtoi(id.c_str());
  if (number == 0) return Lib().newest;
  for (LumoWkeView* v : Lib().views) {
    if (v->id == number) return v;
  }
  // An unknown number gives null, which callers turn into -1.
  return nullptr;
}

// Runs the view's download callback as the library would when its page starts a download.
int FireDownload(LumoWkeView* v, const wchar_t* address) {
  if (!v || !v->download.fn) return -1;
  // A null address becomes an empty URL, passed to the callback as UTF-8.
  std::string url = Utf8(address ? address : L"");
  return v->download.fn(v, v->download.param, url.c_str()) ? 1 : 0;
}

// The page moves by itself: the view shows the address as after a load, but the program asked
// for none, so the last loaded address stays.
int Navigate(LumoWkeView* v, const wchar_t* address) {
  if (!v) return -1;
  Log("navigate", static_cast<wkeWebView>(v), address);
  ShowAddress(v, address);
  return 1;
}

int FireAlert(wkeWebView view, const wchar_t* message) {
  LumoWkeView* v = Target(view);
  if (!v || !v->alert.fn) return -1;
  LumoWkeString text{message ? message : L""};
  // The alert handler's outcome is not reported; once a handler is set the result is 1.
  v->alert.fn(v, v->alert.param, &text);
  return 1;
}

int FireConfirm(wkeWebView view, const wchar_t* message) {
  LumoWkeView* v = Target(view);
  if (!v || !v->confirm.fn) return -1;
  LumoWkeString text{message ? message : L""};
  return v->confirm.fn(v, v->confirm.param, &text) ? 1 : 0;
}

int FirePrompt(wkeWebView view, const wchar_t* message, const wchar_t* defaultText, std::wstring* result) {
  LumoWkeView* v = Target(view);
  if (!v || !v->prompt.fn) return -1;
  LumoWkeString text{message ? message : L""};
  LumoWkeString initial{defaultText ? defaultText : L""};
  LumoWkeString answer;
  bool ok = v->prompt.fn(v, v->prompt.param, &text, &initial, &answer);
  // result is written only when the handler accepts; a refusal leaves it as it was and returns 0.
  if (ok) *result = answer.text;
  return ok ? 1 : 0;
}

// Each log entry becomes one line ending in a newline; an empty log gives an empty string.
std::string CallLogText() {
  std::string text;
  for (const std::string& line : Lib().log) {
    text += line;
    text += '\n';
  }
  return text;
}

// The automation channel: WM_COPYDATA in, WM_COPYDATA back to the sender's window.
LRESULT CALLBACK AutomationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace lumo::webview_test;
  // Only WM_COPYDATA carries commands; every other message gets default handling.
  if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  // wParam carries the sender's window, where the reply goes.
  HWND reply = reinterpret_cast<HWND>(wParam);
  if (!data) return FALSE;
  std::vector<std::wstring> fields;
  const auto* units = static_cast<const wchar_t*>(data->lpData);
  // The payload is UTF-16 fields separated by zero units; an odd trailing byte is dropped by the
  // division.
  size_t count = data->lpData ? data->cbData / sizeof(wchar_t) : 0;
  std::wstring field;
  for (size_t i = 0; i < count; ++i) {
    // Adjacent zeros give empty fields, and a trailing zero ends the last field without adding an
    // empty one: "f\0a\0" gives f and a, and "f\0a" gives the same through the check after the
    // loop.
    if (units[i] == L'\0') {
      fields.push_back(std::move(field));
      field.clear();
    } else {
      field += units[i];
    }
  }
  if (!field.empty()) fields.push_back(std::move(field));
  // A missing field reads as empty, so an omitted view id names the newest view.
  auto at = [&](size_t i) { return i < fields.size() ? fields[i] : std::wstring(); };

  intptr_t status = 0;
  std::wstring answer;
  switch (data->dwData) {
    case kCallBound: {
      // The first field is the function name and the rest are its arguments; with only a name the
      // range is empty.
      std::vector<std::wstring> args(fields.size() > 1 ? fields.begin() + 1 : fields.end(), fields.end());
      status = CallBound(Utf8(at(0).c_str()), args, &answer);
      break;
    }
    // The dialog commands always target the newest view.
    case kFireAlert: status = FireAlert(nullptr, at(0).c_str()); break;
    case kFireConfirm: status = FireConfirm(nullptr, at(0).c_str()); break;
    case kFirePrompt: status = FirePrompt(nullptr, at(0).c_str(), at(1).c_str(), &answer); break;
    case kLastUrl: answer = Lib().lastUrl; status = 1; break;
    case kCallLog: answer = FromUtf8(CallLogText().c_str()); status = 1; break;
    case kClearCallLog: Lib().log.clear(); status = 1; break;
    // Download and navigate take the address in field 0 and the view id in field 1.
    case kFireDownload: status = FireDownload(TargetById(at(1)), at(0).c_str()); break;
    case kNavigate: status = Navigate(TargetById(at(1)), at(0).c_str()); break;
    // Both commands take the view id in field 0 and differ only in which text of the view they
    // return.
    case kLastScript:
    case kViewUrl: {
      LumoWkeView* v = TargetById(at(0));
      status = v ? 1 : -1;
      if (v) answer = data->dwData == kLastScript ? v->lastScript : v->address;
      break;
    }
    // An unknown command answers -1.
    default: status = -1; break;
  }
  if (reply && IsWindow(reply)) {
    COPYDATASTRUCT out{};
    // The status travels in dwData, so -1 arrives as an all-ones value; the answer goes without a
    // terminator, with its size in bytes.
    out.dwData = static_cast<ULONG_PTR>(status);
    out.cbData = static_cast<DWORD>(answer.size() * sizeof(wchar_t));
    // An empty answer sends a null pointer with size 0.
    out.lpData = answer.empty() ? nullptr : answer.data();
    // SMTO_BLOCK: nothing else sent to this thread runs inside the reply (see the framework's
    // automation server); a sender that gave up does not hold the program for long.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(reply, WM_COPYDATA, reinterpret_cast<WPARAM>(window), reinterpret_cast<LPARAM>(&out),
                        SMTO_BLOCK, 10000, &ignored);
  }
  // TRUE is returned even when the command failed; the outcome travels in the reply.
  return TRUE;
}

// Finds the module that holds AutomationProc, so the window class is registered under that module;
// the unchanged reference count leaves nothing to release.
HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&AutomationProc), &module);
  return module;
}

}  // namespace

void StartAutomation() {
  using namespace lumo::webview_test;
  wchar_t value[8] = {};
  // n is the value's length when it fits, or the size needed when it does not, so n == 1 with
  // value '1' accepts exactly the text 1 and nothing longer.
  DWORD n = GetEnvironmentVariableW(kAutomationEnvironment, value, 8);
  // Starting again while the window exists does nothing.
  if (n != 1 || value[0] != L'1' || Lib().automation) return;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = AutomationProc;
  windowClass.hInstance = ThisModule();
  windowClass.lpszClassName = kAutomationClass;
  RegisterClassW(&windowClass);
  // The title ends with the process id, giving each process's channel window its own title.
  std::wstring title = kAutomationTitlePrefix + std::to_wstring(GetCurrentProcessId());
  // HWND_MESSAGE makes a message-only window that is never shown but still receives sent messages.
  Lib().automation = CreateWindowExW(0, kAutomationClass, title.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     windowClass.hInstance, nullptr);
}

void StopAutomation() {
  // Clearing the handle lets a later StartAutomation create the window again.
  if (Lib().automation) DestroyWindow(Lib().automation);
  Lib().automation = nullptr;
}

}  // namespace lumo::node

using namespace lumo::node;

extern "C" {

int WKE_CALL lumoTestCallBoundFunction(const char* name, const wchar_t* const* args, int argCount, wchar_t* answer,
                                       int capacity) {
  std::vector<std::wstring> list;
  // At most 64 arguments are taken, and null entries become empty strings.
  for (int i = 0; args && i < argCount && i < 64; ++i) list.emplace_back(args[i] ? args[i] : L"");
  std::wstring text;
  int status = CallBound(name ? name : "", list, &text);
  // The answer is copied even when the call failed, and is then empty; the status, not the length,
  // is returned.
  CopyOut(text, answer, capacity);
  return status;
}

int WKE_CALL lumoTestFireAlert(wkeWebView view, const wchar_t* message) { return FireAlert(view, message); }

int WKE_CALL lumoTestFireConfirm(wkeWebView view, const wchar_t* message) { return FireConfirm(view, message); }

int WKE_CALL lumoTestFirePrompt(wkeWebView view, const wchar_t* message, const wchar_t* defaultText, wchar_t* result,
                                int capacity) {
  std::wstring text;
  int status = FirePrompt(view, message, defaultText, &text);
  CopyOut(text, result, capacity);
  return status;
}

// Returns the full length, as CopyOut does.
int WKE_CALL lumoTestLastUrl(wchar_t* out, int capacity) { return CopyOut(Lib().lastUrl, out, capacity); }

// Same truncation rule as CopyOut, for the narrow log text.
int WKE_CALL lumoTestCallLog(char* out, int capacity) {
  std::string text = CallLogText();
  if (out && capacity > 0) {
    size_t n = std::min(text.size(), static_cast<size_t>(capacity - 1));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
  }
  return static_cast<int>(text.size());
}

void WKE_CALL lumoTestClearCallLog() { Lib().log.clear(); }

int WKE_CALL lumoTestViewId(wkeWebView view) {
  LumoWkeView* v = Live(view);
  // 0 when Live finds no view for the handle.
  return v ? v->id : 0;
}

// A null view fires the newest view's download callback.
int WKE_CALL lumoTestFireDownload(wkeWebView view, const wchar_t* url) { return FireDownload(Target(view), url); }

int WKE_CALL lumoTestLastScript(wkeWebView view, wchar_t* out, int capacity) {
  LumoWkeView* v = Target(view);
  // -1 when there is no view, otherwise the script's full length.
  return v ? CopyOut(v->lastScript, out, capacity) : -1;
}

int WKE_CALL lumoTestViewUrl(wkeWebView view, wchar_t* out, int capacity) {
  LumoWkeView* v = Target(view);
  return v ? CopyOut(v->address, out, capacity) : -1;
}

int WKE_CALL lumoTestNavigate(wkeWebView view, const wchar_t* url) { return Navigate(Target(view), url); }

}  // extern "C"
