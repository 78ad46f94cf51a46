#pragma once
// The engine's hold on the web view library. It is loaded only from a full path that a host gave
// the engine (internal function 2019: the first variant's path, else the second's), never
// searched for by name; its functions are resolved once and it is initialised before first use.
#include <string>

#include "platform/webview/wke.h"

namespace lumo::engine {

struct WebViewFunctions {
#define LUMO_ENGINE_WKE_SLOT(ret, name, params) ret(WKE_CALL* name) params = nullptr;
  LUMO_WKE_FUNCTIONS(LUMO_ENGINE_WKE_SLOT)
#undef LUMO_ENGINE_WKE_SLOT
};

// The library in use, loaded on first need; null while none can be had (no path given, a path
// that is not a full one, or a library that lacks what the browser calls). A path that failed is
// not tried again until the host gives another.
const WebViewFunctions* WebViewLibrary();

}  // namespace lumo::engine
