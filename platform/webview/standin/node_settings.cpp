// The stand-in's settings, queries, texts and recorded registrations: each export logs its call
// and keeps or answers the view's own value, or the one answer this library has.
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

// ---- settings -------------------------------------------------------------------------------------

void WKE_CALL wkeSetNavigationToNewWindowEnable(wkeWebView view, bool enabled) {
  // Each setting here logs its call and stores its flag in the view's flags map under the export's
  // name.
  SetFlag(view, "wkeSetNavigationToNewWindowEnable", enabled);
}
void WKE_CALL wkeSetNpapiPluginsEnabled(wkeWebView view, bool enabled) {
  SetFlag(view, "wkeSetNpapiPluginsEnabled", enabled);
}
void WKE_CALL wkeSetMouseEnabled(wkeWebView view, bool enabled) { SetFlag(view, "wkeSetMouseEnabled", enabled); }
void WKE_CALL wkeSetTouchEnabled(wkeWebView view, bool enabled) { SetFlag(view, "wkeSetTouchEnabled", enabled); }
void WKE_CALL wkeSetHeadlessEnabled(wkeWebView view, bool enabled) {
  SetFlag(view, "wkeSetHeadlessEnabled", enabled);
}
void WKE_CALL wkeSetDragEnable(wkeWebView view, bool enabled) { SetFlag(view, "wkeSetDragEnable", enabled); }
void WKE_CALL wkeSetDragDropEnable(wkeWebView view, bool enabled) { SetFlag(view, "wkeSetDragDropEnable", enabled); }
void WKE_CALL wkeSetMemoryCacheEnable(wkeWebView view, bool enabled) {
  SetFlag(view, "wkeSetMemoryCacheEnable", enabled);
}
void WKE_CALL wkeSetCookieEnabled(wkeWebView view, bool enabled) {
  SetFlag(view, "wkeSetCookieEnabled", enabled);
  // The cookie setting is also kept in cookieEnabled, because wkeIsCookieEnabled reads that field
  // rather than the flags map.
  if (LumoWkeView* v = Live(view)) v->cookieEnabled = enabled;
}
void WKE_CALL wkeSetEditable(wkeWebView view, bool enabled) { SetFlag(view, "wkeSetEditable", enabled); }
void WKE_CALL wkeSetCspCheckEnable(wkeWebView view, bool enabled) { SetFlag(view, "wkeSetCspCheckEnable", enabled); }

void WKE_CALL wkeSleep(wkeWebView view) {
  Action(view, "wkeSleep");
  // Only the awake field changes, and wkeIsAwake reads it back.
  if (LumoWkeView* v = Live(view)) v->awake = false;
}
void WKE_CALL wkeWake(wkeWebView view) {
  Action(view, "wkeWake");
  if (LumoWkeView* v = Live(view)) v->awake = true;
}
// These actions are logged only: there is no load to stop and no editor to act on.
void WKE_CALL wkeStopLoading(wkeWebView view) { Action(view, "wkeStopLoading"); }
void WKE_CALL wkeEditorSelectAll(wkeWebView view) { Action(view, "wkeEditorSelectAll"); }
void WKE_CALL wkeEditorUnSelect(wkeWebView view) { Action(view, "wkeEditorUnSelect"); }
void WKE_CALL wkeEditorCopy(wkeWebView view) { Action(view, "wkeEditorCopy"); }
void WKE_CALL wkeEditorCut(wkeWebView view) { Action(view, "wkeEditorCut"); }
void WKE_CALL wkeEditorPaste(wkeWebView view) { Action(view, "wkeEditorPaste"); }
void WKE_CALL wkeEditorDelete(wkeWebView view) { Action(view, "wkeEditorDelete"); }
void WKE_CALL wkeEditorUndo(wkeWebView view) { Action(view, "wkeEditorUndo"); }
void WKE_CALL wkeEditorRedo(wkeWebView view) { Action(view, "wkeEditorRedo"); }

// ---- queries --------------------------------------------------------------------------------------

bool WKE_CALL wkeIsAwake(wkeWebView view) { return Field(view, "wkeIsAwake", &LumoWkeView::awake); }
// Nothing is ever in progress, so loading is always false.
bool WKE_CALL wkeIsLoading(wkeWebView view) { return Answer(view, "wkeIsLoading", false); }
// An address never loads here: its page counts as failed and completed.
bool WKE_CALL wkeIsLoadingSucceeded(wkeWebView view) {
  // A fresh view has loaded false, so this stays false until a page or an address is shown. After
  // ShowHtml it is true and failed is false; after ShowAddress it is false and failed is true.
  Log("wkeIsLoadingSucceeded", view);
  LumoWkeView* v = Live(view);
  return v && v->loaded && !v->showsAddress;
}
bool WKE_CALL wkeIsLoadingFailed(wkeWebView view) {
  // Failure is just showsAddress, so it is false for a fresh view and for any HTML page.
  return Field(view, "wkeIsLoadingFailed", &LumoWkeView::showsAddress);
}
bool WKE_CALL wkeIsLoadingCompleted(wkeWebView view) {
  // Both ShowHtml and ShowAddress set loaded, so this turns true on the first page or address
  // shown.
  return Field(view, "wkeIsLoadingCompleted", &LumoWkeView::loaded);
}
bool WKE_CALL wkeIsDocumentReady(wkeWebView view) {
  // Ready uses the same test as loading succeeded.
  Log("wkeIsDocumentReady", view);
  LumoWkeView* v = Live(view);
  return v && v->loaded && !v->showsAddress;
}
// There is no history, so going back or forward never happens.
bool WKE_CALL wkeCanGoBack(wkeWebView view) { return Answer(view, "wkeCanGoBack", false); }
bool WKE_CALL wkeGoBack(wkeWebView view) { return Answer(view, "wkeGoBack", false); }
bool WKE_CALL wkeCanGoForward(wkeWebView view) { return Answer(view, "wkeCanGoForward", false); }
bool WKE_CALL wkeGoForward(wkeWebView view) { return Answer(view, "wkeGoForward", false); }
bool WKE_CALL wkeIsCookieEnabled(wkeWebView view) {
  // Read from cookieEnabled, which starts true; a view not in the set answers false.
  return Field(view, "wkeIsCookieEnabled", &LumoWkeView::cookieEnabled);
}
bool WKE_CALL wkeIsProcessingUserGesture(wkeWebView view) { return Answer(view, "wkeIsProcessingUserGesture", false); }
int WKE_CALL wkeGetWidth(wkeWebView view) { return Field(view, "wkeGetWidth", &LumoWkeView::width); }
int WKE_CALL wkeGetHeight(wkeWebView view) { return Field(view, "wkeGetHeight", &LumoWkeView::height); }
// The content size is the view size, since no page is laid out. A view not in the set answers 0.
int WKE_CALL wkeGetContentWidth(wkeWebView view) { return Field(view, "wkeGetContentWidth", &LumoWkeView::width); }
int WKE_CALL wkeGetContentHeight(wkeWebView view) { return Field(view, "wkeGetContentHeight", &LumoWkeView::height); }
// Cursor type 0 is answered for every view.
int WKE_CALL wkeGetCursorInfoType(wkeWebView view) { return Answer(view, "wkeGetCursorInfoType", 0); }
float WKE_CALL wkeGetMediaVolume(wkeWebView view) {
  // A view not in the set answers 0.0, not the 1.0 that a new view holds.
  return Field(view, "wkeGetMediaVolume", &LumoWkeView::mediaVolume);
}
float WKE_CALL wkeGetZoomFactor(wkeWebView view) { return Field(view, "wkeGetZoomFactor", &LumoWkeView::zoomFactor); }
void WKE_CALL wkeSetMediaVolume(wkeWebView view, float volume) {
  SetField(view, "wkeSetMediaVolume", &LumoWkeView::mediaVolume, volume);
}
void WKE_CALL wkeSetZoomFactor(wkeWebView view, float factor) {
  // The value is stored as given and logged with it; nothing here clamps it.
  SetField(view, "wkeSetZoomFactor", &LumoWkeView::zoomFactor, factor);
}
wkeWebFrameHandle WKE_CALL wkeWebFrameGetMainFrame(wkeWebView view) {
  Log("wkeWebFrameGetMainFrame", view);
  // The main frame is the fixed handle kMainFrame, value 1, for every live view.
  return Live(view) ? kMainFrame : nullptr;
}
bool WKE_CALL wkeIsMainFrame(wkeWebView view, wkeWebFrameHandle frame) {
  Log("wkeIsMainFrame", view, static_cast<const void*>(frame));
  // True only when the view is live and the handle is kMainFrame; any other handle gives false.
  return Live(view) && frame == kMainFrame;
}
bool WKE_CALL wkeIsWebRemoteFrame(wkeWebView view, wkeWebFrameHandle frame) {
  Log("wkeIsWebRemoteFrame", view, static_cast<const void*>(frame));
  // No frame is ever remote.
  return false;
}

// ---- texts ----------------------------------------------------------------------------------------

// No page source is kept.
const char* WKE_CALL wkeGetSource(wkeWebView view) { return Answer(view, "wkeGetSource", nullptr); }
// The debug setting is logged only, with name and value both quoted.
void WKE_CALL wkeSetDebugConfig(wkeWebView view, const char* name, const char* value) {
  Log("wkeSetDebugConfig", view, name, value);
}
// The pointer is the view's own name string, which is empty until wkeSetName sets it.
const char* WKE_CALL wkeGetName(wkeWebView view) { return TextField(view, "wkeGetName", &LumoWkeView::name); }
void WKE_CALL wkeSetName(wkeWebView view, const char* name) {
  Log("wkeSetName", view, name);
  // A null name stores an empty name, so wkeGetName then answers an empty text, not null.
  if (LumoWkeView* v = Live(view)) v->name = name ? name : "";
}
void WKE_CALL wkeSetUserAgentW(wkeWebView view, const wchar_t* agent) {
  Log("wkeSetUserAgentW", view, agent);
  // A null agent converts to an empty string, which still replaces the agent text.
  if (LumoWkeView* v = Live(view)) v->userAgent = Utf8(agent);
}
const char* WKE_CALL wkeGetUserAgent(wkeWebView view) {
  // The agent starts as LumoWebViewStandIn until wkeSetUserAgentW replaces it; the pointer is the
  // view's own string.
  return TextField(view, "wkeGetUserAgent", &LumoWkeView::userAgent);
}
// This is the address kept by ShowAddress, as UTF-8. It is empty before anything is shown and
// after an HTML page.
const char* WKE_CALL wkeGetURL(wkeWebView view) { return TextField(view, "wkeGetURL", &LumoWkeView::addressUtf8); }
// No page, no title.
const wchar_t* WKE_CALL wkeGetTitleW(wkeWebView view) { return Answer(view, "wkeGetTitleW", nullptr); }
const char* WKE_CALL wkeGetCookie(wkeWebView view) {
  Log("wkeGetCookie", view);
  LumoWkeView* v = Live(view);
  // Answers null, not an empty text, while no cookie is set or the last one set was empty.
  return v && !v->cookie.empty() ? v->cookie.c_str() : nullptr;
}
// The wide cookie getter always answers null, even after wkeSetCookie.
const wchar_t* WKE_CALL wkeGetCookieW(wkeWebView view) { return Answer(view, "wkeGetCookieW", nullptr); }
void WKE_CALL wkeSetCookie(wkeWebView view, const char* url, const char* cookie) {
  Log("wkeSetCookie", view, url, cookie);
  // The url is ignored: each view keeps one cookie text, replaced by each call, and a null cookie
  // clears it.
  if (LumoWkeView* v = Live(view)) v->cookie = cookie ? cookie : "";
}
// The storage paths, network and device settings below are logged only.
void WKE_CALL wkeSetCookieJarPath(wkeWebView view, const wchar_t* path) { Log("wkeSetCookieJarPath", view, path); }
void WKE_CALL wkeSetCookieJarFullPath(wkeWebView view, const wchar_t* path) {
  Log("wkeSetCookieJarFullPath", view, path);
}
void WKE_CALL wkeSetLocalStorageFullPath(wkeWebView view, const wchar_t* path) {
  Log("wkeSetLocalStorageFullPath", view, path);
}
void WKE_CALL wkeSetViewNetInterface(wkeWebView view, const char* netInterface) {
  Log("wkeSetViewNetInterface", view, netInterface);
}
// The interval is logged, and nothing is collected.
void WKE_CALL wkeGC(wkeWebView view, long interval) { Log("wkeGC", view, interval); }
void WKE_CALL wkeSetResourceGc(wkeWebView view, long interval) { Log("wkeSetResourceGc", view, interval); }
void WKE_CALL wkeSetDeviceParameter(wkeWebView view, const char* device, const char* text, int number, float real) {
  Log("wkeSetDeviceParameter", view, device, text, number, real);
}
void WKE_CALL wkeAddPluginDirectory(wkeWebView view, const wchar_t* folder) {
  Log("wkeAddPluginDirectory", view, folder);
}
void WKE_CALL wkeInsertCSSByFrame(wkeWebView view, wkeWebFrameHandle frame, const char* css) {
  Log("wkeInsertCSSByFrame", view, static_cast<const void*>(frame), css);
}
const char* WKE_CALL wkeGetFrameUrl(wkeWebView view, wkeWebFrameHandle frame) {
  Log("wkeGetFrameUrl", view, static_cast<const void*>(frame));
  LumoWkeView* v = Live(view);
  // The frame is ignored, so every frame answers the view's own address.
  return v ? v->addressUtf8.c_str() : nullptr;
}
void WKE_CALL wkePerformCookieCommand(wkeWebView view, int command) { Log("wkePerformCookieCommand", view, command); }
// No page is kept, so there is nothing to serialize.
const char* WKE_CALL wkeUtilSerializeToMHTML(wkeWebView view) {
  return Answer(view, "wkeUtilSerializeToMHTML", nullptr);
}

// The proxy record: type at 0, host at 4 (100 bytes), port at 104, user at 106 and password at 156
// (50 bytes each). The log shows the password's length only, never the password.
void WKE_CALL wkeSetViewProxy(wkeWebView view, const void* proxy) {
  // A null record is logged as null, and nothing is read from it.
  if (!proxy) {
    Log("wkeSetViewProxy", view, static_cast<const void*>(nullptr));
    return;
  }
  const auto* bytes = static_cast<const unsigned char*>(proxy);
  // Reads at most size bytes from offset, stopping at the first zero, so a field filled to its
  // full width still ends at its size.
  auto field = [&](size_t offset, size_t size) {
    size_t n = 0;
    while (n < size && bytes[offset + n]) ++n;
    return std::string(reinterpret_cast<const char*>(bytes + offset), n);
  };
  int32_t type;
  // memcpy reads the 4-byte type without assuming the record is aligned.
  std::memcpy(&type, bytes, 4);
  // The port is two little-endian bytes: 0x50 at 104 and 0x1F at 105 give 0x1F50, which is port
  // 8016.
  unsigned port = bytes[104] | (bytes[105] << 8);
  // The password's bytes never reach the log. Only the count of bytes before its first zero does,
  // such as password:6.
  Log("wkeSetViewProxy", view, static_cast<int>(type), "\"" + field(4, 100) + "\"", port,
      "\"" + field(106, 50) + "\"", "password:" + std::to_string(field(156, 50).size()));
}

void WKE_CALL wkeSetDragFiles(wkeWebView view, const POINT* client, const POINT* screen, wkeString* files,
                              int count) {
  std::string list;
  // Names are joined with semicolons, at most the first 1000. A null file list logs empty, a null
  // entry adds an empty name, and the count is logged as given.
  for (int i = 0; files && i < count && i < 1000; ++i) {
    if (i) list += ";";
    list += files[i] ? Utf8(files[i]->text.c_str(), files[i]->text.size()) : std::string();
  }
  // A missing point logs as 0, 0.
  Log("wkeSetDragFiles", view, client ? client->x : 0, client ? client->y : 0, screen ? screen->x : 0,
      screen ? screen->y : 0, "\"" + list + "\"", count);
}

int WKE_CALL wkeNetStartUrlRequest(wkeWebView view, void* request, void* param,
                                   const wkeUrlRequestCallbacks* callbacks) {
  // No request is started, and 0 is returned either way. When callbacks are given, only which of
  // the five are set is logged, and none of them is called.
  if (!callbacks) {
    Log("wkeNetStartUrlRequest", view, static_cast<const void*>(request), static_cast<const void*>(param),
        static_cast<const void*>(nullptr));
    return 0;
  }
  Log("wkeNetStartUrlRequest", view, static_cast<const void*>(request), static_cast<const void*>(param),
      Cb(callbacks->willRedirectCallback), Cb(callbacks->didReceiveResponseCallback),
      Cb(callbacks->didReceiveDataCallback), Cb(callbacks->didFailCallback), Cb(callbacks->didFinishLoadingCallback));
  return 0;
}

// ---- registrations that are recorded only ---------------------------------------------------------

void WKE_CALL wkeOnTitleChanged(wkeWebView view, wkeTitleChangedCallback callback, void* param) {
  // These registrations are kept in otherCallbacks under the export's name, replacing any earlier
  // one. A null callback removes the entry.
  Register(view, "wkeOnTitleChanged", callback, param);
}
void WKE_CALL wkeOnURLChanged(wkeWebView view, wkeURLChangedCallback callback, void* param) {
  Register(view, "wkeOnURLChanged", callback, param);
}
void WKE_CALL wkeOnURLChanged2(wkeWebView view, wkeURLChangedCallback2 callback, void* param) {
  Register(view, "wkeOnURLChanged2", callback, param);
}
void WKE_CALL wkeOnNavigation(wkeWebView view, wkeNavigationCallback callback, void* param) {
  Register(view, "wkeOnNavigation", callback, param);
}
void WKE_CALL wkeOnCreateView(wkeWebView view, wkeCreateViewCallback callback, void* param) {
  Register(view, "wkeOnCreateView", callback, param);
}
void WKE_CALL wkeOnDocumentReady(wkeWebView view, wkeDocumentReadyCallback callback, void* param) {
  Register(view, "wkeOnDocumentReady", callback, param);
}
void WKE_CALL wkeOnDocumentReady2(wkeWebView view, wkeDocumentReady2Callback callback, void* param) {
  Register(view, "wkeOnDocumentReady2", callback, param);
}
void WKE_CALL wkeOnLoadingFinish(wkeWebView view, wkeLoadingFinishCallback callback, void* param) {
  Register(view, "wkeOnLoadingFinish", callback, param);
}
void WKE_CALL wkeOnDownload(wkeWebView view, wkeDownloadCallback callback, void* param) {
  // Download uses a typed hook instead, kept in the view's download field.
  SetHook(view, "wkeOnDownload", &LumoWkeView::download, callback, param);
}
void WKE_CALL wkeOnConsole(wkeWebView view, wkeConsoleCallback callback, void* param) {
  Register(view, "wkeOnConsole", callback, param);
}
void WKE_CALL wkeOnLoadUrlBegin(wkeWebView view, wkeLoadUrlBeginCallback callback, void* param) {
  Register(view, "wkeOnLoadUrlBegin", callback, param);
}
void WKE_CALL wkeOnLoadUrlEnd(wkeWebView view, wkeLoadUrlEndCallback callback, void* param) {
  Register(view, "wkeOnLoadUrlEnd", callback, param);
}
void WKE_CALL wkeOnDidCreateScriptContext(wkeWebView view, wkeDidCreateScriptContextCallback callback, void* param) {
  Register(view, "wkeOnDidCreateScriptContext", callback, param);
}
void WKE_CALL wkeOnWillReleaseScriptContext(wkeWebView view, wkeWillReleaseScriptContextCallback callback,
                                            void* param) {
  Register(view, "wkeOnWillReleaseScriptContext", callback, param);
}
void WKE_CALL wkeNetOnResponse(wkeWebView view, wkeNetResponseCallback callback, void* param) {
  Register(view, "wkeNetOnResponse", callback, param);
}
void WKE_CALL wkeOnMouseOverUrlChanged(wkeWebView view, wkeMouseOverUrlChangedCallback callback, void* param) {
  Register(view, "wkeOnMouseOverUrlChanged", callback, param);
}
void WKE_CALL wkeOnWillMediaLoad(wkeWebView view, wkeWillMediaLoadCallback callback, void* param) {
  Register(view, "wkeOnWillMediaLoad", callback, param);
}
void WKE_CALL wkeShowDevtools(wkeWebView view, const wchar_t* path, wkeOnShowDevtoolsCallback callback, void* param) {
  // Logged only: neither the path nor the callback is kept.
  Log("wkeShowDevtools", view, path, Cb(callback), static_cast<const void*>(param));
}
int WKE_CALL wkeNetGetFavicon(wkeWebView view, wkeOnNetGetFaviconCallback callback, void* param) {
  Log("wkeNetGetFavicon", view, Cb(callback), static_cast<const void*>(param));
  // Answers 0 and keeps no callback.
  return 0;
}
// The stand-in keeps no cookie jar, so there is nothing to visit.
void WKE_CALL wkeVisitAllCookie(wkeWebView view, void* params, wkeCookieVisitor visitor) {
  // The visitor is logged but never called.
  Log("wkeVisitAllCookie", view, static_cast<const void*>(params), Cb(visitor));
}

}  // extern "C"
