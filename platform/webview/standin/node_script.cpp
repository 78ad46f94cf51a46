// The stand-in's script, string and page dialog exports: bound functions, script values and
// states, scripts run (logged, answered undefined), wkeString texts and the dialog callbacks.
#define LUMO_WKE_DECLARE_EXPORTS
#include "platform/webview/wke.h"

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

using namespace lumo::node;

extern "C" {

// ---- script ---------------------------------------------------------------------------------------

void WKE_CALL wkeJsBindFunction(const char* name, wkeJsNativeFunction fn, void* param, unsigned argCount) {
  // The call is logged even when name is null, which then binds nothing. Binding a name again
  // replaces the earlier function, parameter and count.
  Log("wkeJsBindFunction", name, Cb(fn), static_cast<const void*>(param), argCount);
  if (!name) return;
  Lib().bindings[name] = Binding{fn, param, argCount};
}

jsValue WKE_CALL jsArg(jsExecState es, int index) {
  LumoWkeExecState* state = LiveExec(es);
  // An unknown state, or an index outside the arguments, gives undefined. Each read pushes a fresh
  // copy, so reading one argument twice gives two different values.
  if (!state || index < 0 || static_cast<size_t>(index) >= state->args.size()) return kUndefinedValue;
  return MakeString(state, state->args[static_cast<size_t>(index)]);
}

const wchar_t* WKE_CALL jsToTempStringW(jsExecState es, jsValue value) {
  LumoWkeExecState* state = LiveExec(es);
  if (!state) return L"";
  // The text points into the state's deque, whose elements stay put as later values are pushed.
  // Undefined reads as the text undefined, and any other non-string value reads as empty.
  if (const std::wstring* text = StringOf(state, value)) return text->c_str();
  return value == kUndefinedValue ? L"undefined" : L"";
}

jsValue WKE_CALL jsStringW(jsExecState es, const wchar_t* text) {
  LumoWkeExecState* state = LiveExec(es);
  // For an unknown state the string is made in the global state instead of being refused.
  if (!state) state = &Lib().globalExec;
  return MakeString(state, text ? text : L"");
}

jsValue WKE_CALL jsUndefined() { return kUndefinedValue; }

jsExecState WKE_CALL wkeGlobalExec(wkeWebView view) {
  // Every view and every frame share this one global state.
  Log("wkeGlobalExec", view);
  return &Lib().globalExec;
}

jsExecState WKE_CALL wkeGetGlobalExecByFrame(wkeWebView view, wkeWebFrameHandle frame) {
  Log("wkeGetGlobalExecByFrame", view, static_cast<const void*>(frame));
  return &Lib().globalExec;
}

jsValue WKE_CALL wkeRunJSW(wkeWebView view, const wchar_t* script) {
  Log("wkeRunJSW", view, script);
  // Only this wide form keeps its script, replacing the last one. No script is run, and each run
  // export answers undefined.
  if (LumoWkeView* v = Live(view)) v->lastScript = script ? script : L"";
  return kUndefinedValue;
}

jsValue WKE_CALL wkeRunJS(wkeWebView view, const char* script) {
  Log("wkeRunJS", view, script);
  return kUndefinedValue;
}

jsValue WKE_CALL wkeRunJsByFrame(wkeWebView view, wkeWebFrameHandle frame, const char* script, bool inClosure) {
  Log("wkeRunJsByFrame", view, static_cast<const void*>(frame), script, inClosure);
  return kUndefinedValue;
}

void WKE_CALL wkeWebFrameGetMainWorldScriptContext(wkeWebView view, wkeWebFrameHandle frame, void* context) {
  Log("wkeWebFrameGetMainWorldScriptContext", view, static_cast<const void*>(frame), static_cast<const void*>(context));
  // When an out pointer is given it is set to null, because there is no script context.
  if (context) *static_cast<void**>(context) = nullptr;
}

// ---- strings --------------------------------------------------------------------------------------

const wchar_t* WKE_CALL wkeGetStringW(wkeString text) { return text ? text->text.c_str() : L""; }

// length counts characters, and value need not end in a null. A null value empties the string, and
// a null handle is ignored.
void WKE_CALL wkeSetStringW(wkeString text, const wchar_t* value, size_t length) {
  if (!text) return;
  if (value) {
    text->text.assign(value, length);
  } else {
    text->text.clear();
  }
}

wkeString WKE_CALL wkeCreateStringW(const wchar_t* value, size_t length) {
  // The text is copied into a temporary std::wstring for the log, since value may not end in a
  // null. The temporary lives until the log line is built.
  Log("wkeCreateStringW", value ? std::wstring(value, length).c_str() : nullptr, static_cast<unsigned>(length));
  auto text = std::make_unique<LumoWkeString>();
  if (value) text->text.assign(value, length);
  // The library owns every string made here. Each is held by unique_ptr, so the pointer handed out
  // stays put as more strings are made.
  Lib().madeStrings.push_back(std::move(text));
  return Lib().madeStrings.back().get();
}

// ---- page dialogs -------------------------------------------------------------------------------

void WKE_CALL wkeOnAlertBox(wkeWebView view, wkeAlertBoxCallback callback, void* param) {
  // Each dialog export keeps its callback and parameter in the view's own hook of that kind.
  SetHook(view, "wkeOnAlertBox", &LumoWkeView::alert, callback, param);
}

void WKE_CALL wkeOnConfirmBox(wkeWebView view, wkeConfirmBoxCallback callback, void* param) {
  SetHook(view, "wkeOnConfirmBox", &LumoWkeView::confirm, callback, param);
}

void WKE_CALL wkeOnPromptBox(wkeWebView view, wkePromptBoxCallback callback, void* param) {
  SetHook(view, "wkeOnPromptBox", &LumoWkeView::prompt, callback, param);
}

}  // extern "C"
