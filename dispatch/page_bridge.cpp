#include "dispatch/page_bridge.h"

#include <windows.h>

#include "dispatch/edit_frame.h"
#include "dispatch/edit_session.h"
#include "dispatch/webview/web_view_library.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo {

std::vector<uint8_t> ToWideText(const std::string& text, unsigned code_page) {
  const int n = static_cast<int>(text.size()) + 1;  // the terminator is converted too
  const int units = MultiByteToWideChar(code_page, 0, text.c_str(), n, nullptr, 0);
  if (units <= 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(units) * 2);
  if (MultiByteToWideChar(code_page, 0, text.c_str(), n, reinterpret_cast<wchar_t*>(bytes.data()), units) != units) {
    return {};
  }
  return bytes;
}

std::string FromWideText(const wchar_t* text, unsigned code_page) {
  if (text == nullptr) return {};
  const int size = WideCharToMultiByte(code_page, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(code_page, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.resize(out.find('\0') == std::string::npos ? out.size() : out.find('\0'));
  return out;
}

jsValue JsText(jsExecState state, const std::string& text) {
  std::vector<uint8_t> wide = ToWideText(text);
  if (wide.empty()) wide.assign(2, 0);
  return WKE(jsStringW)(state, reinterpret_cast<const wchar_t*>(wide.data()));
}

std::string GetPageArgument(jsExecState state, int index) {
  return FromWideText(WKE(jsToTempStringW)(state, WKE(jsArg)(state, index)));
}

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
  const jsValue answer = handler ? handler(state, command, a3) : 0;
  return answer != 0 ? answer : JsText(state, "ok");
}

namespace {
std::string StringOf(wkeString text) { return text ? FromWideText(WKE(wkeGetStringW)(text)) : std::string(); }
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
  if (input_box == nullptr || !input_box(FrameWindow(), StringOf(message), "请输入", &text)) return false;
  std::vector<uint8_t> wide = ToWideText(text);
  if (wide.size() < 2) return false;
  WKE(wkeSetStringW)(result, reinterpret_cast<const wchar_t*>(wide.data()), wide.size() / 2 - 1);
  return true;
}

}  // namespace lumo
