// The web view library "node.dll" as a whole: loading it by full path, resolving its functions
// by name at first use, initialising and finalising it, the call adapters through which it calls
// the program, and the binding of script functions that pages can call.
#pragma once

#include <windows.h>

#include <string>

#include "platform/webview/wke.h"

namespace lumo {

// Every library function, resolved at its first use through WKE(name). A missing library or
// function shows the error box and ends the program (WebViewUi::exitProcess).
struct WkeFunctions {
#define LUMO_WKE_SLOT(ret, name, params) ret(WKE_CALL* name) params = nullptr;
  LUMO_WKE_FUNCTIONS(LUMO_WKE_SLOT)
#undef LUMO_WKE_SLOT
};
WkeFunctions& WkeTable();
void* ResolveWkeFunction(const char* name);

#define WKE(name)                                                                                     \
  (::lumo::WkeTable().name ? ::lumo::WkeTable().name                                                  \
                           : (::lumo::WkeTable().name = reinterpret_cast<decltype(::lumo::WkeTable().name)>( \
                                  ::lumo::ResolveWkeFunction(#name))))

// The boxes and the end of the program, replaceable so tests can answer them and the window
// framework can plug in its own. Texts are code page 936. `exitProcess` does not return.
struct WebViewUi {
  int (*messageBox)(HWND owner, const std::string& text, const std::string& title, UINT type);
  // The input box of the page's prompt: true with `text` set when the user confirms.
  bool (*inputBox)(HWND owner, const std::string& prompt, const std::string& title, std::string* text);
  void (*exitProcess)(UINT code);
};
WebViewUi& WebViewDialogs();
// The defaults: MessageBoxW, no input box (answers cancelled), ExitProcess.
WebViewUi DefaultWebViewUi();

inline constexpr char kWebViewLibraryFile[] = "node.dll";

// Loads <libraryFolder>\miniblink\node.dll by its full path. Failure is silent here: the first
// library call reports it. Never searches for the library by bare name.
bool LoadWebViewLibrary(const std::string& libraryFolder);
// The full path LoadWebViewLibrary uses (empty before it ran).
const std::string& WebViewLibraryPath();
// Forgets the module and every resolved function (the module itself stays loaded).
void ForgetWebViewLibrary();

// Initialises the library once (flag true: the extended form with the 212-byte settings block).
void InitWebViewLibrary(bool flag);
// Finalises the library when it reports being initialised.
void FinalizeWebViewLibrary();

// Call adapters: the program's routine and the number of 32-bit argument slots the library passes.
using AnyRoutine = void (*)();
struct CallThunk {
  AnyRoutine routine;
  int slots;
};
template <class F>
AnyRoutine AsRoutine(F routine) {
  return reinterpret_cast<AnyRoutine>(routine);
}
// Null when memory cannot be had; the caller then registers nothing.
CallThunk* MakeCallThunk(AnyRoutine routine, int argumentCount);
void ReleaseCallThunk(CallThunk* thunk);

// A bound page function's handler: gets the script execution state, answers a script value.
using JsHandler = jsValue (*)(jsExecState es);
void BindJsFunction(const std::string& name, JsHandler handler, unsigned argumentCount);
jsValue DispatchBoundFunction(jsExecState es, void* handler);

}  // namespace lumo
