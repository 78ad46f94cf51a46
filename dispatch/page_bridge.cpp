/*
 * Connects the service page's script calls and dialogs to the edit session. DispatchPageCommand
 * answers "ok" at once when no edit is active, acknowledges the page's data and ready notices, and
 * ends the edit on "ExitEditor". It passes any other command, with the page's fourth argument, to
 * the session's page handler. The alert, confirm and prompt callbacks show modal boxes owned by
 * the frame window, turning the web view's UTF-16 strings into program text.
 */
#include "dispatch/page_bridge.h"

#include <windows.h>

#include "common/text/wide_text.h"
#include "dispatch/edit_frame.h"
#include "dispatch/edit_session.h"
#include "dispatch/webview/web_view_library.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo {

namespace {
// The web view's UTF-16 text up to its terminator; "" for a null pointer.
std::string PageText(const wchar_t* text) { return text ? WideToText(text) : std::string(); }
}  // namespace

jsValue JsText(jsExecState state, const std::string& text) {
  return WKE(jsStringW)(state, TextToWide(text).c_str());
}

std::string GetPageArgument(jsExecState state, int index) {
  return PageText(WKE(jsToTempStringW)(state, WKE(jsArg)(state, index)));
}

// Ignores both texts and always answers the empty string.
jsValue PageBridgeCallback(jsExecState state, const std::string&, const std::string&) { return JsText(state, ""); }

jsValue DispatchPageCommand(jsExecState state) {
  if (!Session().active) return JsText(state, "ok");
  const std::string command = GetPageArgument(state, 0);
  const std::string a3 = GetPageArgument(state, 3);
  if (command == "ReturnAsynchronousData" || command == "Ready" || command == "ReturnData") {
    return JsText(state, "ok");
  }
  if (command == "ExitEditor") {
    // The page ends the edit as cancelled. The editor window goes with it, silently: no edit is
    // left in progress, so its closing reports nothing.
    EditInProgress() = false;
    if (const int32_t editor = DockedEditorWindow()) {
      ForgetDockedEditor();
      framework::DestroyFormWindow(editor);
    }
    EndSessionWithBlock(0, nullptr, 0);
    return JsText(state, "ok");
  }
  const PageCommandHandler handler = Session().page_handler;
  // With no handler, or a handler that answers 0, the page gets the answer "ok".
  const jsValue answer = handler ? handler(state, command, a3) : 0;
  return answer != 0 ? answer : JsText(state, "ok");
}

namespace {
std::string StringOf(wkeString text) { return text ? PageText(WKE(wkeGetStringW)(text)) : std::string(); }
}  // namespace

void ShowPageAlert(wkeWebView, void*, wkeString message) {
  framework::ShowMessageBox(FrameWindow(), StringOf(message), "提示", MB_OK);
}

bool ConfirmPageQuestion(wkeWebView, void*, wkeString message) {
  return framework::ShowMessageBox(FrameWindow(), StringOf(message), "请确认", MB_YESNO) == IDYES;
}

bool ShowPagePrompt(wkeWebView, void*, wkeString message, wkeString default_text, wkeString result) {
  std::string text = StringOf(default_text);
  auto input_box = WebViewDialogs().inputBox;
  // With no input box, or when the user cancels it, the page's prompt gets false and result is
  // left untouched.
  if (input_box == nullptr || !input_box(FrameWindow(), StringOf(message), "请输入", &text)) return false;
  const std::wstring wide = TextToWide(text);
  WKE(wkeSetStringW)(result, wide.c_str(), wide.size());
  return true;
}

}  // namespace lumo
