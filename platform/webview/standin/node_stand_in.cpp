// node.dll, the stand-in web view library. It keeps views with their windows, user keys, callbacks
// and a picture in a memory DC; it renders no HTML. A page given as HTML shows its body's background
// colour; a page given by address shows the same background with a short notice that the page
// cannot be shown here and the address asked for. Bound script functions, page dialogs and the
// call log are reached through the test hooks (node_test_hooks.h).
// The library state, view and input exports are here; the rest are in node_script.cpp,
// node_settings.cpp and node_automation.cpp, on the state of node_library.h.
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

#include "platform/webview/standin/node_automation.h"
#include "platform/webview/standin/node_library.h"

using namespace lumo::node;

extern "C" {

// ---- library state ------------------------------------------------------------------------------

bool WKE_CALL wkeIsInitialize() {
  // Logging comes before the answer, so every query lands in the call log, even one made before
  // initialisation.
  Log("wkeIsInitialize");
  // Only wkeInitialize sets this and only wkeFinalize clears it, so a fresh library answers false
  // until wkeInitialize runs.
  return Lib().initialized;
}

void WKE_CALL wkeInitialize() {
  Log("wkeInitialize");
  Library& lib = Lib();
  // A repeated initialise is only logged. It does not reset the execution-state list or start the
  // automation channel a second time.
  if (lib.initialized) return;
  lib.initialized = true;
  // After initialisation the list of live execution states holds exactly one entry, the library's
  // global state.
  lib.liveExec.assign(1, &lib.globalExec);
  // Started after the flags and execution states are set, so automation requests arriving at once
  // see an initialised library.
  StartAutomation();
}

void WKE_CALL wkeInitializeEx(const void* settings) {
  Log("wkeInitializeEx", settings);
  // The settings block is logged by address and never read, so this behaves exactly like
  // wkeInitialize, repeat calls included.
  wkeInitialize();
}

void WKE_CALL wkeFinalize() {
  Log("wkeFinalize");
  Library& lib = Lib();
  // Each view the program left open is freed here before the set is emptied, so finalising does
  // not leak them.
  for (LumoWkeView* v : lib.views) FreeView(v);
  lib.views.clear();
  // With no newest view, hooks given a null view find no target until a new view is created.
  lib.newest = nullptr;
  lib.madeStrings.clear();
  lib.globalExec.values.clear();
  StopAutomation();
  // Cleared last, after automation stops; from here on wkeCreateWebView refuses with null until
  // wkeInitialize runs again.
  lib.initialized = false;
}

// ---- views --------------------------------------------------------------------------------------

wkeWebView WKE_CALL wkeCreateWebView() {
  Library& lib = Lib();
  // Creating a view before initialisation answers null and logs the reason in place of a view id.
  if (!lib.initialized) {
    Log("wkeCreateWebView", std::string("not initialised"));
    return nullptr;
  }
  auto* v = new LumoWkeView;
  // This id is what the call log and the test hooks print as "v<id>". The shown code only ever
  // raises nextViewId.
  v->id = lib.nextViewId++;
  // The view's unique_ptr-style holder owns the memory DC; wkeGetViewDC hands out the raw handle
  // without giving up ownership.
  v->dc.reset(CreateCompatibleDC(nullptr));
  lib.views.insert(v);
  // The most recent view becomes the target of test hooks that are given a null view.
  lib.newest = v;
  // Drawn at once, so the DC holds a picture before any page is loaded.
  Draw(v);
  Log("wkeCreateWebView", std::string("v") + std::to_string(v->id));
  return v;
}

void WKE_CALL wkeDestroyWebView(wkeWebView view) {
  Log("wkeDestroyWebView", view);
  // If Live answers null, every step below is skipped and the call does nothing.
  LumoWkeView* v = Live(view);
  if (!v) return;
  Library& lib = Lib();
  lib.views.erase(v);
  // The fallback is the last element in the set's order. That need not be the view created most
  // recently.
  if (lib.newest == v) lib.newest = lib.views.empty() ? nullptr : *lib.views.rbegin();
  FreeView(v);
}

void WKE_CALL wkeSetHandle(wkeWebView view, HWND window) {
  SetField(view, "wkeSetHandle", &LumoWkeView::window, window);
}

HWND WKE_CALL wkeGetHostHWND(wkeWebView view) { return Field(view, "wkeGetHostHWND", &LumoWkeView::window); }

void WKE_CALL wkeSetUserKeyValue(wkeWebView view, const char* key, void* value) {
  Log("wkeSetUserKeyValue", view, key, static_cast<const void*>(value));
  LumoWkeView* v = Live(view);
  // A null key is ignored. Setting an existing key overwrites its value.
  if (!v || !key) return;
  v->userKeys[key] = value;
}

void* WKE_CALL wkeGetUserKeyValue(wkeWebView view, const char* key) {
  LumoWkeView* v = Live(view);
  if (!v || !key) return nullptr;
  auto it = v->userKeys.find(key);
  // An absent key and a key stored with a null value both answer null, so callers cannot tell them
  // apart.
  return it == v->userKeys.end() ? nullptr : it->second;
}

void WKE_CALL wkeOnPaintUpdated(wkeWebView view, wkePaintUpdatedCallback callback, void* param) {
  Log("wkeOnPaintUpdated", view, Cb(callback), static_cast<const void*>(param));
  LumoWkeView* v = Live(view);
  if (!v) return;
  v->paint = callback;
  // The param is dropped together with the callback, so unregistering with a null callback leaves
  // no stale param behind.
  v->paintParam = callback ? param : nullptr;
}

void WKE_CALL wkeSetTransparent(wkeWebView view, bool transparent) {
  SetField(view, "wkeSetTransparent", &LumoWkeView::transparent, transparent);
}

void WKE_CALL wkeResize(wkeWebView view, int width, int height) {
  Log("wkeResize", view, width, height);
  LumoWkeView* v = Live(view);
  if (!v) return;
  // Negative sizes become 0 and large ones stop at kMaxViewSide. For example, (-5, 800) gives
  // width 0 and height min(800, kMaxViewSide).
  v->width = std::clamp(width, 0, kMaxViewSide);
  v->height = std::clamp(height, 0, kMaxViewSide);
  // Each resize repaints, even when the size is unchanged.
  Repaint(v);
}

void WKE_CALL wkeRepaintIfNeeded(wkeWebView view) {
  LumoWkeView* v = Live(view);
  // Draws only when no bitmap exists yet; a view that already has a picture is left alone.
  if (v && !v->bitmap) Draw(v);
}

HDC WKE_CALL wkeGetViewDC(wkeWebView view) {
  LumoWkeView* v = Live(view);
  return v ? v->dc.get() : nullptr;
}

void WKE_CALL wkePaint(wkeWebView view, void* bits, int pitch) {
  Log("wkePaint", view, static_cast<const void*>(bits), pitch);
  LumoWkeView* v = Live(view);
  // With no destination or no bitmap, nothing is copied and the caller's buffer stays untouched.
  if (!v || !bits || !v->bits) return;
  // Only the area covered by both the view's size and the bitmap is copied, so a bitmap smaller
  // than the view never reads past its rows.
  int w = std::min(v->width, v->bitmapWidth);
  int h = std::min(v->height, v->bitmapHeight);
  size_t rowBytes = static_cast<size_t>(w) * 4;
  // A pitch of zero or less means tightly packed rows. For example, w = 100 gives rowBytes 400;
  // pitch 0 spaces rows 400 bytes apart, pitch 512 spaces them 512 apart.
  size_t stride = pitch > 0 ? static_cast<size_t>(pitch) : rowBytes;
  for (int y = 0; y < h; ++y) {
    std::memcpy(static_cast<char*>(bits) + stride * y, v->bits + static_cast<size_t>(y) * v->bitmapWidth, rowBytes);
  }
}

void WKE_CALL wkeLoadHTMLW(wkeWebView view, const wchar_t* html) {
  Log("wkeLoadHTMLW", view, html);
  // Null HTML is shown as an empty page.
  if (LumoWkeView* v = Live(view)) ShowHtml(v, html ? html : L"");
}

void WKE_CALL wkeLoadURLW(wkeWebView view, const wchar_t* url) {
  Log("wkeLoadURLW", view, url);
  // Only wkeLoadURLW records lastUrl, and it does so before the view check, so lumoTestLastUrl
  // reports it even for an unknown view.
  Lib().lastUrl = url ? url : L"";
  if (LumoWkeView* v = Live(view)) ShowAddress(v, url);
}

void WKE_CALL wkeLoadW(wkeWebView view, const wchar_t* address) {
  Log("wkeLoadW", view, address);
  // Shows the address picture like wkeLoadURLW but leaves lastUrl unchanged.
  if (LumoWkeView* v = Live(view)) ShowAddress(v, address);
}

void WKE_CALL wkeLoadFileW(wkeWebView view, const wchar_t* path) {
  Log("wkeLoadFileW", view, path);
  if (LumoWkeView* v = Live(view)) ShowAddress(v, path);
}

void WKE_CALL wkeLoadHtmlWithBaseUrl(wkeWebView view, const char* html, const char* baseUrl) {
  Log("wkeLoadHtmlWithBaseUrl", view, html, baseUrl);
  // The HTML arrives as UTF-8 and is widened first. The base address is only logged.
  if (LumoWkeView* v = Live(view)) ShowHtml(v, FromUtf8(html));
}

void WKE_CALL wkePostURLW(wkeWebView view, const wchar_t* url, const char* data, int length) {
  // The posted bytes are only logged, in quotes, and are empty when data is null or length is not
  // positive. Nothing is sent.
  std::string bytes = data && length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
  Log("wkePostURLW", view, url, "\"" + bytes + "\"", length);
  if (LumoWkeView* v = Live(view)) ShowAddress(v, url);
}

void WKE_CALL wkeReload(wkeWebView view) {
  Log("wkeReload", view);
  // A reload only repaints what the view already shows.
  if (LumoWkeView* v = Live(view)) Repaint(v);
}

// ---- input ----------------------------------------------------------------------------------------
// The stand-in handles no input: every event answers "not handled", so the window's own handling runs.

bool WKE_CALL wkeFireKeyDownEvent(wkeWebView view, unsigned keyCode, unsigned flags, bool systemKey) {
  Log("wkeFireKeyDownEvent", view, keyCode, Hex(flags), systemKey);
  return false;
}

bool WKE_CALL wkeFireKeyUpEvent(wkeWebView view, unsigned keyCode, unsigned flags, bool systemKey) {
  Log("wkeFireKeyUpEvent", view, keyCode, Hex(flags), systemKey);
  return false;
}

bool WKE_CALL wkeFireKeyPressEvent(wkeWebView view, unsigned charCode, unsigned flags, bool systemKey) {
  Log("wkeFireKeyPressEvent", view, charCode, Hex(flags), systemKey);
  return false;
}

bool WKE_CALL wkeFireMouseEvent(wkeWebView view, unsigned message, int x, int y, unsigned flags) {
  Log("wkeFireMouseEvent", view, Hex(message), x, y, Hex(flags));
  return false;
}

bool WKE_CALL wkeFireContextMenuEvent(wkeWebView view, int x, int y, unsigned flags) {
  Log("wkeFireContextMenuEvent", view, x, y, Hex(flags));
  return false;
}

bool WKE_CALL wkeFireMouseWheelEvent(wkeWebView view, int x, int y, int delta, unsigned flags) {
  Log("wkeFireMouseWheelEvent", view, x, y, delta, Hex(flags));
  return false;
}

bool WKE_CALL wkeFireWindowsMessage(wkeWebView view, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT* result) {
  Log("wkeFireWindowsMessage", view, window, Hex(message), Hex(wParam), Hex(static_cast<uintptr_t>(lParam)));
  // The result is zeroed so a caller that reads it after the "not handled" answer sees 0.
  if (result) *result = 0;
  return false;
}

void WKE_CALL wkeSetFocus(wkeWebView view) {
  Log("wkeSetFocus", view);
  // Focus is only recorded on the view; nothing else reacts to it here.
  if (LumoWkeView* v = Live(view)) v->focused = true;
}

void WKE_CALL wkeKillFocus(wkeWebView view) {
  Log("wkeKillFocus", view);
  if (LumoWkeView* v = Live(view)) v->focused = false;
}

// The caret rectangle handed to Answer is all zeros.
wkeRect WKE_CALL wkeGetCaretRect(wkeWebView view) { return Answer(view, "wkeGetCaretRect", wkeRect{0, 0, 0, 0}); }

}  // extern "C"
