// The browser control: one web view per control, made at the control's first browser call while
// a web view library is in use. The view paints into its own picture, which the control's view
// copies; input of the control's window goes to the view first and then on to the engine's
// common handling. Bound page functions run the program's routines.
#include "engine/browser/win/browser_view.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "engine/abi/browser_exports.h"
#include "engine/browser/browser_texts.h"
#include "engine/browser/win/browser_state.h"
#include "engine/browser/win/web_view_module.h"
#include "engine/controls/win/kind_view.h"
#include "common/text/text_convert.h"
#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"

namespace lumo::engine {
namespace {

// Property index of the transparent-background flag.
constexpr int32_t kPropIndexTransparent = 7;

// The kind state of a browser control.
struct BrowserState {
  wkeWebView view = nullptr;
  bool transparent = false;
  DownloadList downloads;
  BrowserState() = default;
  BrowserState(const BrowserState&) = delete;
  BrowserState& operator=(const BrowserState&) = delete;
  ~BrowserState() {
    const WebViewFunctions* library = WebViewLibrary();
    if (view && library) {
      library->wkeSetHandle(view, nullptr);
      library->wkeDestroyWebView(view);
    }
  }
};

// Entries live for the process: the library keeps the entry's address as the binding's parameter.
std::map<std::string, PageFunction>& PageFunctions() { return BrowserArea().page_functions; }

void* AsParam(int32_t handle) { return reinterpret_cast<void*>(static_cast<intptr_t>(handle)); }
int32_t HandleOf(void* param) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(param)); }

// An engine text in the text ring (CreateBinEx -6 copies a zero-terminated UTF-16 text); 0 for
// an empty text.
EngineAddress EngineText(const std::u16string& text) {
  return text.empty() ? 0 : CreateBinEx(reinterpret_cast<EngineAddress>(text.c_str()), -6);
}

EngineAddress EngineText(const wchar_t* text) {
  return text ? EngineText(std::u16string(reinterpret_cast<const char16_t*>(text))) : 0;
}

// The UTF-16 text of a block argument (an engine text or the system's byte array).
std::u16string TextOfBlock(EngineAddress block) {
  if (!block) return {};
  BlockView view(reinterpret_cast<const void*>(block));
  return BytesToUtf16(view.bytes());
}

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

std::u16string FromUtf8(const char* text) { return text ? TextToUtf16(text, kCodePageUtf8) : std::u16string(); }

// ---- library callbacks ----------------------------------------------------------------------

void WKE_CALL OnPaintUpdated(wkeWebView, void* param, HDC, int, int, int, int) { RequestRedraw(HandleOf(param)); }

// A download the page starts: kept under a number, announced as the browser's event 6 (a1 the
// number, a4 the form); a handler's answer other than 0 tells the library the program took it.
bool WKE_CALL OnDownload(wkeWebView, void* param, const char* url) {
  const int32_t handle = HandleOf(param);
  const EngineControl* control = FindControl(handle);
  BrowserState* state = control && control->kind->code == kKindBrowser ? KindState<BrowserState>(handle) : nullptr;
  if (!state) return false;
  const int32_t number = state->downloads.Add(FromUtf8(url));
  const int32_t code = EventCodeOf(control->kind->event_offset, kBrowserDownloadEvent);
  return RaiseControlEvent(handle, code, number, 0, 0, kBrowserTextFormDownload) != 0;
}

jsValue WKE_CALL CallPageFunction(jsExecState es, void* param) {
  const WebViewFunctions* library = WebViewLibrary();
  if (!library) return 0;
  const auto* function = static_cast<const PageFunction*>(param);
  if (!function || !function->routine) return library->jsUndefined();
  EngineAddress args[3] = {};
  const jsValue undefined = library->jsUndefined();
  for (int i = 0; i < 3; ++i) {
    const jsValue value = library->jsArg(es, i);
    if (value != undefined) args[i] = EngineText(library->jsToTempStringW(es, value));
  }
  const auto routine = reinterpret_cast<PageFunctionRoutine>(function->routine);
  const int32_t answer = routine(args[0], args[1], args[2]);
  return library->jsStringW(es, std::to_wstring(answer).c_str());
}

// ---- the control's view -----------------------------------------------------------------------

// The browser state of a live browser control; with `make_view`, its web view is made when a
// library is in use. Null for any other handle.
BrowserState* BrowserOf(int32_t handle, bool make_view) {
  const EngineControl* control = FindControl(handle);
  if (!control || !control->kind || control->kind->code != kKindBrowser) return nullptr;
  BrowserState* state = KindState<BrowserState>(handle);
  const WebViewFunctions* library = WebViewLibrary();
  if (!state || !make_view || state->view || !library) return state;
  wkeWebView view = library->wkeCreateWebView();
  if (!view) return state;
  state->view = view;
  library->wkeSetHandle(view, reinterpret_cast<HWND>(control->own_window));
  library->wkeOnPaintUpdated(view, &OnPaintUpdated, AsParam(handle));
  if (library->wkeOnDownload) library->wkeOnDownload(view, &OnDownload, AsParam(handle));
  state->transparent =
      control->properties.size() > kPropIndexTransparent && control->properties[kPropIndexTransparent].number != 0;
  if (library->wkeSetTransparent) library->wkeSetTransparent(view, state->transparent);
  library->wkeResize(view, control->width, control->height);
  return state;
}

wkeWebView ViewOf(int32_t handle) {
  BrowserState* state = BrowserOf(handle, true);
  return state ? state->view : nullptr;
}

void PaintBrowser(const EngineControl& control, HDC dc, int width, int height) {
  auto* state = static_cast<BrowserState*>(control.kind_state.get());
  const WebViewFunctions* library = WebViewLibrary();
  if (!state || !state->view || !library) {
    PaintCommonLook(control, dc, width, height);
    return;
  }
  const bool transparent =
      control.properties.size() > kPropIndexTransparent && control.properties[kPropIndexTransparent].number != 0;
  if (transparent != state->transparent && library->wkeSetTransparent) {
    state->transparent = transparent;
    library->wkeSetTransparent(state->view, transparent);
  }
  library->wkeRepaintIfNeeded(state->view);
  if (HDC page = library->wkeGetViewDC(state->view)) BitBlt(dc, 0, 0, width, height, page, 0, 0, SRCCOPY);
}

unsigned MouseFlags(WPARAM wparam) {
  return static_cast<unsigned>(wparam & (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL | MK_MBUTTON));
}

unsigned KeyFlags(LPARAM lparam) {
  unsigned flags = 0;
  if (lparam & (1 << 30)) flags |= 0x4000;  // repeated: the key was already down
  if (lparam & (1 << 24)) flags |= 0x0100;  // extended key
  return flags;
}

// The page sees the window's input first; the engine's common handling follows for every
// message, so the control still takes the focus and raises its common events.
bool BrowserMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT*) {
  const WebViewFunctions* library = WebViewLibrary();
  const EngineControl* control = FindControl(handle);
  const auto* state = control ? static_cast<BrowserState*>(control->kind_state.get()) : nullptr;
  if (!library || !state || !state->view) return false;
  wkeWebView view = state->view;
  switch (message) {
    case WM_SIZE:
      library->wkeResize(view, LOWORD(lparam), HIWORD(lparam));
      break;
    case WM_SETFOCUS:
      if (library->wkeSetFocus) library->wkeSetFocus(view);
      break;
    case WM_KILLFOCUS:
      if (library->wkeKillFocus) library->wkeKillFocus(view);
      break;
    case WM_KEYDOWN:
      if (library->wkeFireKeyDownEvent) {
        library->wkeFireKeyDownEvent(view, static_cast<unsigned>(wparam), KeyFlags(lparam), false);
      }
      break;
    case WM_KEYUP:
      if (library->wkeFireKeyUpEvent) {
        library->wkeFireKeyUpEvent(view, static_cast<unsigned>(wparam), KeyFlags(lparam), false);
      }
      break;
    case WM_CHAR:
      if (library->wkeFireKeyPressEvent) {
        library->wkeFireKeyPressEvent(view, static_cast<unsigned>(wparam), KeyFlags(lparam), false);
      }
      break;
    case WM_MOUSEWHEEL:
      if (library->wkeFireMouseWheelEvent) {
        POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        ScreenToClient(window, &point);
        library->wkeFireMouseWheelEvent(view, point.x, point.y, static_cast<short>(HIWORD(wparam)),
                                        MouseFlags(LOWORD(wparam)));
      }
      break;
    default:
      if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK && library->wkeFireMouseEvent) {
        library->wkeFireMouseEvent(view, message, static_cast<short>(LOWORD(lparam)),
                                   static_cast<short>(HIWORD(lparam)), MouseFlags(wparam));
      }
      break;
  }
  return false;
}

}  // namespace

void InstallBrowserView() {
  KindView view;
  view.paint = &PaintBrowser;
  view.message = &BrowserMessage;
  RegisterKindView(kKindBrowser, view);
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API void LUMO_ENGINE_CALL Load_WebBrowserEx(int32_t browser, EngineAddress page, EngineAddress, int32_t) {
  const WebViewFunctions* library = WebViewLibrary();
  wkeWebView view = ViewOf(browser);
  const std::u16string text = TextOfBlock(page);
  if (!library || !view || text.empty()) return;
  if (IsPageText(text)) {
    library->wkeLoadHTMLW(view, Wide(text).c_str());
  } else {
    library->wkeLoadURLW(view, Wide(text).c_str());
  }
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL RunJS_WebBrowserEx(int32_t browser, EngineAddress script, int32_t,
                                                                  int32_t) {
  const WebViewFunctions* library = WebViewLibrary();
  wkeWebView view = ViewOf(browser);
  const std::u16string text = TextOfBlock(script);
  if (!library || !view || text.empty()) return 0;
  const jsValue value = library->wkeRunJSW(view, Wide(text).c_str());
  if (value == library->jsUndefined()) return 0;
  return EngineText(library->jsToTempStringW(library->wkeGlobalExec(view), value));
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL BindFunction_WebBrowserEx(int32_t browser, EngineAddress name,
                                                                EngineAddress routine, int32_t, int32_t) {
  const WebViewFunctions* library = WebViewLibrary();
  if (!library || !BrowserOf(browser, false)) return;
  const std::string key = lumo::Utf16ToText(TextOfBlock(name), lumo::kCodePageUtf8);
  if (key.empty()) return;
  PageFunction& function = PageFunctions()[key];
  const bool bound = function.routine != 0;
  function.routine = routine;
  // The entry's address stays the binding's parameter; a later routine replaces it in place.
  if (!bound && routine) library->wkeJsBindFunction(key.c_str(), &CallPageFunction, &function, 3);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetSource_WebBrowserEx(int32_t browser) {
  const WebViewFunctions* library = WebViewLibrary();
  wkeWebView view = ViewOf(browser);
  if (!library || !view || !library->wkeGetSource) return 0;
  return EngineText(FromUtf8(library->wkeGetSource(view)));
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetDownloadAddress_WebBrowserEx(int32_t browser, int32_t value,
                                                                               int32_t form) {
  const BrowserState* state = BrowserOf(browser, false);
  if (!state || form != kBrowserTextFormDownload) return 0;
  const std::u16string* address = state->downloads.Find(value);
  return address ? EngineText(*address) : 0;
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetPageAddress_WebBrowserEx(int32_t browser) {
  const WebViewFunctions* library = WebViewLibrary();
  const BrowserState* state = BrowserOf(browser, false);
  if (!library || !state || !state->view || !library->wkeGetURL) return 0;
  return EngineText(FromUtf8(library->wkeGetURL(state->view)));
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL RunCmd_WebBrowserEx(int32_t browser, int32_t command, int32_t value,
                                                             int32_t form, int32_t, int32_t) {
  if (command != kBrowserCommandEventText) return 0;
  if constexpr (sizeof(EngineAddress) == sizeof(int32_t)) {
    return static_cast<int32_t>(GetDownloadAddress_WebBrowserEx(browser, value, form));
  } else {
    return 0;  // an address does not fit the int32 answer here
  }
}
