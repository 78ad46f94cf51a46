// WebViewHost: one view of the web view library shown inside one window of the program. It creates
// the view on the window, takes over the window's messages so painting and input reach the view,
// keeps the callbacks it registers (with their call adapters) in user keys of the view, and offers
// a thin operation for most library functions.
//
// Texts ("text") are code page 936; "wide text" is a byte block of UTF-16LE with its terminator;
// "raw text" is passed byte for byte.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dispatch/webview/web_view_library.h"
#include "platform/webview/wke.h"

namespace lumo {

using ByteBlock = std::vector<uint8_t>;

// The program's handlers. Each receives exactly what the library passes for its event.
using PaintUpdatedHandler = void (*)(wkeWebView view, void* param, HDC dc, int x, int y, int cx, int cy);
using AlertHandler = void (*)(wkeWebView view, void* param, wkeString message);
using ConfirmHandler = bool (*)(wkeWebView view, void* param, wkeString message);
using PromptHandler = bool (*)(wkeWebView view, void* param, wkeString message, wkeString defaultText,
                               wkeString result);
using TitleChangedHandler = void (*)(wkeWebView view, void* param, wkeString title);
using URLChangedHandler = void (*)(wkeWebView view, void* param, wkeString url);
using URLChanged2Handler = void (*)(wkeWebView view, void* param, wkeWebFrameHandle frame, wkeString url);
using NavigationHandler = bool (*)(wkeWebView view, void* param, int navigationType, wkeString url);
using CreateViewHandler = wkeWebView (*)(wkeWebView view, void* param, int navigationType, wkeString url,
                                         const void* windowFeatures);
using DocumentReadyHandler = void (*)(wkeWebView view, void* param);
using DocumentReady2Handler = void (*)(wkeWebView view, void* param, wkeWebFrameHandle frame);
using LoadingFinishHandler = void (*)(wkeWebView view, void* param, wkeString url, int result,
                                      wkeString failedReason);
using DownloadHandler = bool (*)(wkeWebView view, void* param, const char* url);
using ConsoleHandler = void (*)(wkeWebView view, void* param, int level, wkeString message, wkeString sourceName,
                                unsigned sourceLine, wkeString stackTrace);
using LoadUrlBeginHandler = bool (*)(wkeWebView view, void* param, const char* url, wkeNetJob job);
using LoadUrlEndHandler = void (*)(wkeWebView view, void* param, const char* url, wkeNetJob job, void* buf,
                                   int len);
using DidCreateScriptContextHandler = void (*)(wkeWebView view, void* param, wkeWebFrameHandle frame, void* context,
                                               int extensionGroup, int worldId);
using WillReleaseScriptContextHandler = void (*)(wkeWebView view, void* param, wkeWebFrameHandle frame,
                                                 void* context, int worldId);
using ResponseHandler = bool (*)(wkeWebView view, void* param, const char* url, wkeNetJob job);
using MouseOverUrlChangedHandler = void (*)(wkeWebView view, void* param, wkeString url);
using WillMediaLoadHandler = void (*)(wkeWebView view, void* param, const char* url, void* info);
using ShowDevtoolsHandler = void (*)(wkeWebView view, void* param);
using NetGetFaviconHandler = void (*)(wkeWebView view, void* param, const char* url, void* buf);
using CookieVisitorHandler = bool (*)(void* params, const char* name, const char* value, const char* domain,
                                      const char* path, int secure, int httpOnly, int* expires);
using WillRedirectHandler = void (*)(wkeWebView view, void* param, void* oldRequest, void* request,
                                     void* redirectResponse);
using DidReceiveResponseHandler = void (*)(wkeWebView view, void* param, void* request, void* response);
using DidReceiveDataHandler = void (*)(wkeWebView view, void* param, void* request, const char* data, int len);
using DidFailHandler = void (*)(wkeWebView view, void* param, void* request, const char* error);
using DidFinishLoadingHandler = void (*)(wkeWebView view, void* param, void* request, double finishTime);
// Called with 0 on every left-button press in the host window.
using LeftButtonDownHandler = void (*)(intptr_t argument);

// The area of the view's picture that WM_PAINT copies: the client rectangle, narrowed to the paint
// rectangle unless that one is empty.
RECT PaintArea(const RECT& client, const RECT& paint);
// The resize-frame code of a client point of a width x height client area (HTCLIENT inside).
int FrameHitCode(int x, int y, int width, int height);

// The class's only field is the view handle. Any other per-view data it keeps must be reached
// through that handle, for example through the private user-key helpers declared below.
class WebViewHost {
 public:
  // Default construction leaves view_ null, so GetView returns nullptr until a view is assigned.
  WebViewHost() = default;
  ~WebViewHost() = default;  // the view is destroyed by its window, never here
  // A copy takes the same view handle and does not duplicate the view. Every copy therefore drives
  // the same view and sees the same user keys.
  WebViewHost(const WebViewHost&) = default;
  WebViewHost& operator=(const WebViewHost&) = default;

  // The signature has the shape of a window procedure: HWND, UINT, WPARAM and LPARAM in, LRESULT
  // out. Because it is a non-static member, it cannot be installed directly. A routine with no
  // this pointer has to find the host and forward to it.
  LRESULT HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // True when the message was not handled (no maximised rectangle set).
  bool ApplyMaxRect(HWND window, MINMAXINFO* info);
  // Takes the window together with the message's LPARAM and returns an int. The free FrameHitCode
  // function above works on client coordinates and a client size instead.
  int HitTestFrame(HWND window, LPARAM lParam);
  void UnregisterCallbacks();
  // Success is reported as a bool. Check it before relying on GetView, since view_ starts out
  // null.
  bool CreateView(HWND window, bool transparent);
  // Ending the view is an explicit call here. The defaulted destructor does nothing to the view.
  void DestroyView();
  // Static, so its address converts to a plain function pointer with the same shape as
  // PaintUpdatedHandler. With no this pointer, its only context is the void* second argument,
  // which is named window here.
  static void OnPaintUpdated(wkeWebView view, void* window, HDC dc, int x, int y, int cx, int cy);

  HWND GetHostWindow();
  void SetMaxRect(int x, int y, int width, int height);
  void SetResizeFrame(bool enabled);
  void SetMaxTrackSize(int width, int height);
  void SetMinTrackSize(int width, int height);
  // Inline and const. It hands back the raw handle without passing on ownership, and returns
  // nullptr while no view is set.
  wkeWebView GetView() const { return view_; }
  std::string GetSource();
  void SetDebugConfig(const std::string& name, const std::string& value);
  void SetDebugConfigRaw(const std::string& name, const std::string& value);
  void SetNavigationToNewWindowEnable(bool enabled);
  void SetMouseEnabled(bool enabled);
  void SetTouchEnabled(bool enabled);
  void SetNpapiPluginsEnabled(bool enabled);
  void SetHeadlessEnabled(bool enabled);
  void SetDragEnable(bool enabled);
  void SetDragDropEnable(bool enabled);
  void SetMemoryCacheEnable(bool enabled);
  void SetProxy(int type, const std::string& host, int port, const std::string& userName,
                const std::string& password);
  std::string GetName();
  void SetName(const std::string& name);
  void SleepView();
  void WakeView();
  bool IsAwake();
  void SetUserAgent(const std::string& agent);
  // The ByteBlock must already hold UTF-16LE text including its terminator. The std::string
  // sibling above takes code page 936 text instead.
  void SetUserAgentW(const ByteBlock& agent);
  std::string GetUserAgent();
  void LoadPageW(const ByteBlock& address);
  void LoadPage(const std::string& address);
  void LoadURLW(const ByteBlock& address);
  void LoadURL(const std::string& address);
  void LoadHTMLW(const ByteBlock& html);
  void LoadHTML(const std::string& html);
  void LoadHtmlWithBaseUrl(const std::string& html, const std::string& baseUrl);
  void LoadHtmlWithBaseUrlRaw(const std::string& html, const std::string& baseUrl);
  void LoadFileW(const ByteBlock& path);
  void LoadFile(const std::string& path);
  void PostURLW(const ByteBlock& address, const ByteBlock& data);
  void PostURL(const std::string& address, const ByteBlock& data);
  // Both forms return std::string. The Raw form gives the bytes unchanged, and the plain form
  // gives code page 936 text, so the two can differ for addresses with non-ASCII characters.
  std::string GetURLRaw();
  std::string GetURL();
  bool IsLoading();
  bool IsLoadingSucceeded();
  bool IsLoadingFailed();
  bool IsLoadingCompleted();
  bool IsDocumentReady();
  void StopLoading();
  void Reload();
  std::string GetTitle();
  ByteBlock GetTitleW();
  int GetWidth();
  int GetHeight();
  int GetContentWidth();
  int GetContentHeight();
  bool CanGoBack();
  bool GoBack();
  bool CanGoForward();
  bool GoForward();
  void EditorSelectAll();
  void EditorUnSelect();
  void EditorCopy();
  void EditorCut();
  void EditorPaste();
  void EditorDelete();
  void EditorUndo();
  void EditorRedo();
  HDC GetViewDC();
  std::string GetCookie();
  ByteBlock GetCookieW();
  void SetCookie(const std::string& address, const std::string& cookie);
  void SetCookieEnabled(bool enabled);
  bool IsCookieEnabled();
  void SetCookieJarPathW(const ByteBlock& path);
  void SetCookieJarPath(const std::string& path);
  void SetCookieJarFullPathW(const ByteBlock& path);
  void SetCookieJarFullPath(const std::string& path);
  void SetLocalStorageFullPathW(const ByteBlock& path);
  void SetLocalStorageFullPath(const std::string& path);
  void SetMediaVolume(float volume);
  float GetMediaVolume();
  void SetViewFocus();
  void KillViewFocus();
  // The script comes in as a UTF-16LE byte block with its terminator. The result is a jsValue
  // returned by value, like its two siblings below.
  jsValue RunJSW(const ByteBlock& script);
  jsValue RunJS(const std::string& script);
  jsValue RunJSRaw(const std::string& script);
  // Works on one given frame rather than the whole view. The Raw form passes the script byte for
  // byte, while RunJsByFrame below takes code page 936 text.
  jsValue RunJsByFrameRaw(wkeWebFrameHandle frame, const std::string& script, bool inClosure);
  jsValue RunJsByFrame(wkeWebFrameHandle frame, const std::string& script, bool inClosure);
  // Returns void, so any result can come back only through the context pointer the caller
  // supplies.
  void GetMainWorldScriptContext(wkeWebFrameHandle frame, void* context);
  jsExecState GlobalExec();
  void SetZoomFactor(float factor);
  float GetZoomFactor();
  void SetEditable(bool enabled);
  int GetCursorInfoType();
  // Values are intptr_t, which is wide enough to carry a pointer, and GetUserKeyValue reads back
  // the same type. Keys are code page 936 text.
  void SetUserKeyValue(const std::string& key, intptr_t value);
  intptr_t GetUserKeyValue(const std::string& key);
  // Both the client and the screen coordinates of the drop point are supplied. The files are given
  // as text strings in one vector.
  void SetDragFiles(int clientX, int clientY, int screenX, int screenY, const std::vector<std::string>& files);
  wkeWebFrameHandle GetMainFrame();
  void SetCspCheckEnable(bool enabled);
  void SetViewNetInterface(const std::string& netInterface);
  bool IsMainFrame(wkeWebFrameHandle frame);
  bool IsWebRemoteFrame(wkeWebFrameHandle frame);
  // The page as a BMP file image (top-down 32-bit rows); empty without a view.
  ByteBlock CapturePageBitmap();
  void GC(int interval);
  void SetDeviceParameter(const std::string& device, const std::string& text, int number, float real);
  void AddPluginDirectory(const std::string& folder);
  void AddPluginDirectoryW(const ByteBlock& folder);
  jsExecState GetGlobalExecByFrame(wkeWebFrameHandle frame);
  void InsertCSSByFrame(wkeWebFrameHandle frame, const std::string& css);
  void SetResourceGc(int interval);
  std::string GetFrameUrl(wkeWebFrameHandle frame);
  bool IsProcessingUserGesture();
  void PerformCookieCommand(int command);
  // The visitor's first argument is a void* params, and it is given no view. Any context it needs
  // must travel inside param.
  void VisitAllCookie(CookieVisitorHandler visitor, void* param);
  std::string SerializeToMHTML();
  std::string SerializeToMHTMLRaw();
  // The handler and param are registered as a pair. If param points at data the handler reads,
  // that data must outlive the registration; the host keeps only the pointer value.
  void SetTitleChangedHandler(TitleChangedHandler handler, void* param);
  void SetURLChangedHandler(URLChangedHandler handler, void* param);
  void SetURLChanged2Handler(URLChanged2Handler handler, void* param);
  void SetAlertHandler(AlertHandler handler, void* param);
  void SetConfirmHandler(ConfirmHandler handler, void* param);
  void SetPromptHandler(PromptHandler handler, void* param);
  void SetNavigationHandler(NavigationHandler handler, void* param);
  void SetCreateViewHandler(CreateViewHandler handler, void* param);
  void SetDocumentReadyHandler(DocumentReadyHandler handler, void* param);
  void SetDocumentReady2Handler(DocumentReady2Handler handler, void* param);
  void SetLoadingFinishHandler(LoadingFinishHandler handler, void* param);
  void SetDownloadHandler(DownloadHandler handler, void* param);
  void SetConsoleHandler(ConsoleHandler handler, void* param);
  void SetLoadUrlBeginHandler(LoadUrlBeginHandler handler, void* param);
  void SetLoadUrlEndHandler(LoadUrlEndHandler handler, void* param);
  void SetDidCreateScriptContextHandler(DidCreateScriptContextHandler handler, void* param);
  void SetWillReleaseScriptContextHandler(WillReleaseScriptContextHandler handler, void* param);
  void SetResponseHandler(ResponseHandler handler, void* param);
  void SetMouseOverUrlChangedHandler(MouseOverUrlChangedHandler handler, void* param);
  void SetWillMediaLoadHandler(WillMediaLoadHandler handler, void* param);
  // Unlike the other handler setters, this one takes no param. Per the type's comment, the handler
  // always receives 0.
  void SetLeftButtonDownHandler(LeftButtonDownHandler handler);
  // The handler has the same view-and-param shape as DocumentReadyHandler. The path is a UTF-16LE
  // byte block with its terminator, while ShowDevtools below takes code page 936 text.
  void ShowDevtoolsW(const ByteBlock& path, ShowDevtoolsHandler handler, void* param);
  void ShowDevtools(const std::string& path, ShowDevtoolsHandler handler, void* param);
  // Returns an int, unlike the void setters. Callers get a result from the request itself as well
  // as from the handler.
  int NetGetFavicon(NetGetFaviconHandler handler, void* param);
  // One request and five stage handlers share a single param. One context object therefore has to
  // serve the redirect, response, data, failure and finish callbacks alike.
  int NetStartUrlRequest(void* request, void* param, WillRedirectHandler willRedirect,
                         DidReceiveResponseHandler didReceiveResponse, DidReceiveDataHandler didReceiveData,
                         DidFailHandler didFail, DidFinishLoadingHandler didFinishLoading);

 private:
  // Private and taking only the window. A routine installed this way has to recover this host from
  // the window to reach HostWindowProc.
  void SubclassHostWindow(HWND window);
  void Paint(HWND window);
  void PlaceImeWindows(HWND window);
  // Releases the adapter under `key`, makes one for `routine` and stores it there.
  void ReplaceAdapter(const char* key, AnyRoutine routine, int slots);
  // Reads a void* stored on the view under a C-string key. It pairs with SetUserKey below, which
  // writes under the same kind of key.
  void* UserKey(const char* key);
  void SetUserKey(const char* key, void* value);
  // The heap block under `key`, made zero-filled at its first use.
  int32_t* KeyBlock(const char* key, size_t bytes);

  // Starts null. The destructor never releases it, so ending the view is left to DestroyView or to
  // the window.
  wkeWebView view_ = nullptr;
};

}  // namespace lumo
