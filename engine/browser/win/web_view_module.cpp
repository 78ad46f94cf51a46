#include "engine/browser/win/web_view_module.h"

#include <windows.h>

#include <string>

#include "engine/browser/browser_texts.h"
#include "engine/browser/win/browser_state.h"
#include "engine/core/web_view_paths.h"

namespace lumo::engine {
namespace {

WebViewModule& TheLibrary() { return BrowserArea().web_view; }

bool Resolve(HMODULE module, WebViewFunctions* functions) {
#define LUMO_ENGINE_WKE_RESOLVE(ret, name, params) \
  functions->name = reinterpret_cast<decltype(functions->name)>(reinterpret_cast<void*>(GetProcAddress(module, #name)));
  LUMO_WKE_FUNCTIONS(LUMO_ENGINE_WKE_RESOLVE)
#undef LUMO_ENGINE_WKE_RESOLVE
  // What the browser control calls; the rest may be missing.
  const void* needed[] = {
      reinterpret_cast<const void*>(functions->wkeIsInitialize),
      reinterpret_cast<const void*>(functions->wkeInitialize),
      reinterpret_cast<const void*>(functions->wkeCreateWebView),
      reinterpret_cast<const void*>(functions->wkeDestroyWebView),
      reinterpret_cast<const void*>(functions->wkeSetHandle),
      reinterpret_cast<const void*>(functions->wkeOnPaintUpdated),
      reinterpret_cast<const void*>(functions->wkeResize),
      reinterpret_cast<const void*>(functions->wkeLoadURLW),
      reinterpret_cast<const void*>(functions->wkeLoadHTMLW),
      reinterpret_cast<const void*>(functions->wkeJsBindFunction),
      reinterpret_cast<const void*>(functions->jsArg),
      reinterpret_cast<const void*>(functions->jsToTempStringW),
      reinterpret_cast<const void*>(functions->jsStringW),
      reinterpret_cast<const void*>(functions->jsUndefined),
      reinterpret_cast<const void*>(functions->wkeGlobalExec),
      reinterpret_cast<const void*>(functions->wkeRunJSW),
      reinterpret_cast<const void*>(functions->wkeGetViewDC),
      reinterpret_cast<const void*>(functions->wkeRepaintIfNeeded),
  };
  for (const void* function : needed) {
    if (!function) return false;
  }
  return true;
}

// Loads the library at `full_path`; true when it offers every function the browser calls.
bool Load(WebViewModule& library, const std::u16string& full_path) {
  if (!IsFullLibraryPath(full_path)) return false;
  const std::wstring path(full_path.begin(), full_path.end());
  // A full path: the loader searches nothing for the library itself, and the altered search path
  // lets it find its own dependencies beside it.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) return false;
  WebViewFunctions functions;
  if (!Resolve(module, &functions)) {
    FreeLibrary(module);
    return false;
  }
  // Kept for the life of the process, as the program keeps it: views and bound functions of the
  // library outlive any one control.
  library.module = module;
  library.functions = functions;
  if (!functions.wkeIsInitialize()) functions.wkeInitialize();
  library.ready = true;
  return true;
}

}  // namespace

const WebViewFunctions* WebViewLibrary() {
  WebViewModule& library = TheLibrary();
  if (library.ready) return &library.functions;
  for (int variant = 0; variant < 2; ++variant) {
    const std::u16string path = WebViewLibraryPath(variant);
    if (path.empty() || path == library.tried[variant]) continue;
    library.tried[variant] = path;
    if (Load(library, path)) return &library.functions;
  }
  return nullptr;
}

}  // namespace lumo::engine
