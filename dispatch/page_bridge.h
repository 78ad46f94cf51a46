#pragma once
// The script bridge between the service page and the program: the bound function RunLumoEditCmd,
// the page-command handler, the page's alert/confirm/prompt.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/webview/wke.h"

namespace lumo {

jsValue DispatchPageCommand(jsExecState state);
std::string GetPageArgument(jsExecState state, int index);
jsValue PageBridgeCallback(jsExecState state, const std::string& command, const std::string& value);
jsValue JsText(jsExecState state, const std::string& text);

void ShowPageAlert(wkeWebView view, void* param, wkeString message);
bool ConfirmPageQuestion(wkeWebView view, void* param, wkeString message);
bool ShowPagePrompt(wkeWebView view, void* param, wkeString message, wkeString default_text, wkeString result);

}  // namespace lumo
