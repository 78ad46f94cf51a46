#pragma once
// The script bridge between the service page and the program: the bound function RunLumoEditCmd,
// the page-command handler, the page's alert/confirm/prompt, and the text conversions at the
// boundary between the program's code page 936 texts and the web view's UTF-16.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/webview/wke.h"

namespace lumo {

jsValue DispatchPageCommand(jsExecState state);
std::string GetPageArgument(jsExecState state, int index);
jsValue PageBridgeCallback(jsExecState state, const std::string& command, const std::string& value);
jsValue JsText(jsExecState state, const std::string& text);

// UTF-16LE with its two-byte terminator; empty bytes when the conversion fails.
std::vector<uint8_t> ToWideText(const std::string& text, unsigned code_page = 936);
// Up to the terminator; "" for a null pointer.
std::string FromWideText(const wchar_t* text, unsigned code_page = 936);

void ShowPageAlert(wkeWebView view, void* param, wkeString message);
bool ConfirmPageQuestion(wkeWebView view, void* param, wkeString message);
bool ShowPagePrompt(wkeWebView view, void* param, wkeString message, wkeString default_text, wkeString result);

}  // namespace lumo
