#pragma once
// What the browser control's Windows side keeps between calls, in one place: the web view library
// once loaded, and the routines bound under page functions' names. Both stay for the life of the
// process, so no reset clears them: the library's views and bindings outlive any one control, and
// the library keeps each page function's entry address as its binding's parameter.
#include <windows.h>

#include <map>
#include <string>

#include "engine/abi/engine_abi.h"
#include "engine/browser/win/web_view_module.h"

namespace lumo::engine {

// The web view library (web_view_module.cpp).
struct WebViewModule {
  HMODULE module = nullptr;
  WebViewFunctions functions;
  bool ready = false;
  std::u16string tried[2];  // the paths already tried without success
};

// A routine bound under a page function's name.
struct PageFunction {
  EngineAddress routine = 0;
};

struct BrowserAreaState {
  WebViewModule web_view;
  std::map<std::string, PageFunction> page_functions;  // by name
};

// The one state of the browser control's Windows side.
BrowserAreaState& BrowserArea();

}  // namespace lumo::engine
