/*
 * Keeps the web view library's module, full path, resolved function table, dialog hooks and shared
 * call adapter in the current dispatch state, and works on them there. LoadWebViewLibrary sets the
 * path and module first. Each WKE(name) call then resolves its slot through ResolveWkeFunction on
 * first use, and a missing module or function shows an error box and ends the process. Script
 * functions bound by pages all enter through one adapter, which passes the handler on to
 * DispatchBoundFunction.
 */
#include "common/text/wide_text.h"
#include "dispatch/webview/web_view_library.h"

#include <new>
#include <optional>

#include "common/text/text_convert.h"
#include "dispatch/dispatch_state.h"

namespace lumo {
namespace {

// Every function here reaches the library state through CurrentDispatchState, so module, path,
// table and hooks belong to that state.
WebViewLibraryState& Library() { return CurrentDispatchState().web_view; }

int DefaultMessageBox(HWND owner, const std::string& text, const std::string& title, UINT type) {
  return MessageBoxW(owner, TextToWide(text).c_str(), TextToWide(title).c_str(), type);
}

// Answers false, as if the user cancelled, so a page prompt gets no text.
bool NoInputBox(HWND, const std::string&, const std::string&, std::string*) { return false; }

void DefaultExit(UINT code) { ExitProcess(code); }

[[noreturn]] void FailAndExit(const std::string& text) {
  // Goes through the replaceable hooks, so a test can catch the message and the exit.
  WebViewDialogs().messageBox(nullptr, text, "错误", MB_OK | MB_ICONERROR);
  WebViewDialogs().exitProcess(0);
  ExitProcess(0);  // an exit hook that returns still ends the program
}

// The shared adapter of every bound page function; the handler travels as the binding's parameter.
jsValue WKE_CALL BoundFunctionAdapter(jsExecState es, void* param) {
  // The routine is the one BindJsFunction stored, and BindJsFunction creates the thunk before it
  // binds anything, so it exists whenever the library calls here.
  auto routine = reinterpret_cast<jsValue (*)(jsExecState, void*)>(Library().bound_thunk->routine);
  return routine(es, param);
}

}  // namespace

WkeFunctions& WkeTable() { return Library().functions; }

WebViewUi DefaultWebViewUi() { return WebViewUi{DefaultMessageBox, NoInputBox, DefaultExit}; }

WebViewUi& WebViewDialogs() {
  std::optional<WebViewUi>& ui = Library().ui;
  // The defaults are filled in on first use; a hook set before that is kept.
  if (!ui) ui = DefaultWebViewUi();
  return *ui;
}

void* ResolveWkeFunction(const char* name) {
  const WebViewLibraryState& library = Library();
  if (!library.module) {
    // An empty path means LoadWebViewLibrary never ran, so the bare file name is reported.
    std::string file = library.path.empty() ? std::string(kWebViewLibraryFile) : library.path;
    FailAndExit("无法加载网页视图库 \"" + file + "\"，不能调用函数 " + name + "。程序将退出。");
  }
  FARPROC address = GetProcAddress(library.module, name);
  if (!address) {
    FailAndExit("网页视图库 \"" + library.path + "\" 中找不到函数 " + name + "。程序将退出。");
  }
  return reinterpret_cast<void*>(address);
}

bool LoadWebViewLibrary(const std::string& libraryFolder) {
  WebViewLibraryState& library = Library();
  std::wstring relative = TextToWide(libraryFolder + "\\miniblink\\" + kWebViewLibraryFile);
  wchar_t full[MAX_PATH * 4];
  // GetFullPathNameW returns 0 on failure, or the needed size when the buffer is too small. Either
  // case keeps the unresolved path for messages and loads nothing.
  DWORD n = GetFullPathNameW(relative.c_str(), MAX_PATH * 4, full, nullptr);
  if (n == 0 || n >= MAX_PATH * 4) {
    library.path = libraryFolder + "\\miniblink\\" + kWebViewLibraryFile;
    return false;
  }
  library.path = Utf16ToText(std::u16string(full, full + n));
  // A full path: the loader searches nothing. The altered search path lets the library find its
  // own dependencies beside it.
  HMODULE module = LoadLibraryExW(full, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  // The module is stored only on success, so a failed load leaves an earlier module in place.
  if (module) library.module = module;
  return module != nullptr;
}

const std::string& WebViewLibraryPath() { return Library().path; }

void ForgetWebViewLibrary() {
  WebViewLibraryState& library = Library();
  library.module = nullptr;
  library.path.clear();
  // Every slot goes back to null, so the next WKE(name) resolves again, against a null module.
  WkeTable() = WkeFunctions{};
}

void InitWebViewLibrary(bool flag) {
  if (WKE(wkeIsInitialize)()) return;
  if (!flag) {
    WKE(wkeInitialize)();
    return;
  }
  // The block is zeroed so every field except the one set below stays 0. It is freed as soon as
  // the call returns.
  void* settings = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, kWkeSettingsSize);
  if (!settings) return;
  *reinterpret_cast<int32_t*>(static_cast<char*>(settings) + kWkeSettingsMaskOffset) = 4;
  WKE(wkeInitializeEx)(settings);
  HeapFree(GetProcessHeap(), 0, settings);
}

void FinalizeWebViewLibrary() {
  if (WKE(wkeIsInitialize)()) WKE(wkeFinalize)();
}

CallThunk* MakeCallThunk(AnyRoutine routine, int argumentCount) {
  // nothrow makes an allocation failure answer null instead of throwing.
  return new (std::nothrow) CallThunk{routine, argumentCount};
}

void ReleaseCallThunk(CallThunk* thunk) { delete thunk; }

jsValue DispatchBoundFunction(jsExecState es, void* handler) {
  // A binding made with a null handler answers undefined to the page.
  if (!handler) return WKE(jsUndefined)();
  return reinterpret_cast<JsHandler>(handler)(es);
}

void BindJsFunction(const std::string& name, JsHandler handler, unsigned argumentCount) {
  WebViewLibraryState& library = Library();
  // One thunk serves every binding. It is created once, with 2 slots for the state and the handler
  // parameter.
  if (!library.bound_thunk) library.bound_thunk.reset(MakeCallThunk(AsRoutine(&DispatchBoundFunction), 2));
  // If the thunk could not be allocated, nothing is bound.
  if (!library.bound_thunk) return;
  WKE(wkeJsBindFunction)(name.c_str(), &BoundFunctionAdapter, reinterpret_cast<void*>(handler), argumentCount);
}

}  // namespace lumo
