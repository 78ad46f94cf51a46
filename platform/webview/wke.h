// The C interface of the web view library "node.dll" as the program uses it: value types, callback
// types and every function, listed once (LUMO_WKE_FUNCTIONS) so that the library and the program's
// lazily resolved function table cannot drift apart.
//
// Views, execution states, strings, frames and user-key values are pointer-sized. Script values
// are 64-bit. Every function and every callback uses WKE_CALL (__stdcall on 32-bit x86; the one
// convention of x64 otherwise). A bool result is read from its low byte only.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#if defined(__i386__) || defined(_M_IX86)
// On 32-bit x86 the called function pops its own arguments. Because every export and callback
// typedef uses WKE_CALL, the program and the library must agree on it, or the stack goes out of
// balance after each call.
#define WKE_CALL __stdcall
#else
#define WKE_CALL
#endif

extern "C" {

// An opaque view handle. In the library it points to LumoWkeView, which holds the window, user
// keys, callbacks, memory DC and bitmap; the program only passes it back.
typedef struct LumoWkeView* wkeWebView;
// An execution-state handle handed to bound native functions and read with jsArg and
// jsToTempStringW. After wkeInitialize the library's list of live states holds its global state.
typedef struct LumoWkeExecState* jsExecState;
// A string handle: wkeGetStringW reads its text and wkeSetStringW replaces it. Dialog and
// notification callbacks receive their texts as these handles.
typedef struct LumoWkeString* wkeString;
// A frame handle. wkeWebFrameGetMainFrame gives one, and wkeIsMainFrame and
// wkeGetGlobalExecByFrame take one back.
typedef void* wkeWebFrameHandle;
// A request handle passed to the load-begin, load-end and response callbacks, which give it no
// other meaning here.
typedef void* wkeNetJob;
// Script values are 64-bit integers passed by value, not pointers. jsArg, jsStringW, jsUndefined
// and wkeRunJSW all trade in them.
typedef int64_t jsValue;

// Origin plus extent (w, h), not the right and bottom edges of a Windows RECT. wkeGetCaretRect
// returns one by value; the library answers all zeros.
typedef struct wkeRect {
  int x;
  int y;
  int w;
  int h;
} wkeRect;

// The extended settings block of wkeInitializeEx: 212 bytes, the settings mask at byte 208.
constexpr size_t kWkeSettingsSize = 212;
// The mask sits at byte 208 of a 212-byte block, so it takes the final four bytes. The library
// logs only the address of the block and reads neither field.
constexpr size_t kWkeSettingsMaskOffset = 208;
// The proxy record of wkeSetViewProxy.
constexpr size_t kWkeProxySize = 208;

// Registered with wkeOnPaintUpdated. The library keeps the callback and its param and clears the
// param when the callback is null. The callback receives a DC and an area given as an origin with
// extents cx and cy.
typedef void(WKE_CALL* wkePaintUpdatedCallback)(wkeWebView view, void* param, HDC dc, int x, int y, int cx, int cy);
// Registered by name with wkeJsBindFunction together with a param and an argument count. It
// receives the execution state and that param, reads its arguments with jsArg, and returns a
// jsValue such as one from jsStringW or jsUndefined. Per the test hooks, a text answer reports 1,
// anything else 0.
typedef jsValue(WKE_CALL* wkeJsNativeFunction)(jsExecState es, void* param);
// The alert handler, set with wkeOnAlertBox, gets the message as a string handle and returns
// nothing. lumoTestFireAlert raises it on a view.
typedef void(WKE_CALL* wkeAlertBoxCallback)(wkeWebView view, void* param, wkeString message);
// The confirm handler, set with wkeOnConfirmBox, answers true or false. Like every bool crossing
// this interface, only its low byte is read.
typedef bool(WKE_CALL* wkeConfirmBoxCallback)(wkeWebView view, void* param, wkeString message);
// The prompt handler, set with wkeOnPromptBox, gets the message and the default text and writes
// its reply into result. Its bool answer is read from the low byte.
typedef bool(WKE_CALL* wkePromptBoxCallback)(wkeWebView view, void* param, wkeString message, wkeString defaultText,
                                             wkeString result);
// Set with wkeOnTitleChanged; it receives the new title as a string handle.
typedef void(WKE_CALL* wkeTitleChangedCallback)(wkeWebView view, void* param, wkeString title);
// Set with wkeOnURLChanged; it receives only the address.
typedef void(WKE_CALL* wkeURLChangedCallback)(wkeWebView view, void* param, wkeString url);
// Set with wkeOnURLChanged2; it receives the frame as well as the address.
typedef void(WKE_CALL* wkeURLChangedCallback2)(wkeWebView view, void* param, wkeWebFrameHandle frame, wkeString url);
// Set with wkeOnNavigation; it receives an integer navigation type and the target address and
// answers a bool.
typedef bool(WKE_CALL* wkeNavigationCallback)(wkeWebView view, void* param, int navigationType, wkeString url);
// Set with wkeOnCreateView. It answers a view handle; the window features arrive as an untyped
// pointer this header does not describe.
typedef wkeWebView(WKE_CALL* wkeCreateViewCallback)(wkeWebView view, void* param, int navigationType, wkeString url,
                                                    const void* windowFeatures);
// Set with wkeOnDocumentReady; it receives the view and its param only.
typedef void(WKE_CALL* wkeDocumentReadyCallback)(wkeWebView view, void* param);
// Set with wkeOnDocumentReady2, the frame-aware variant of the document-ready handler.
typedef void(WKE_CALL* wkeDocumentReady2Callback)(wkeWebView view, void* param, wkeWebFrameHandle frame);
// Set with wkeOnLoadingFinish; it receives the address, an integer result and a failure reason,
// all but the result as string handles.
typedef void(WKE_CALL* wkeLoadingFinishCallback)(wkeWebView view, void* param, wkeString url, int result,
                                                 wkeString failedReason);
// Set with wkeOnDownload. Unlike most callbacks it receives the address as a plain char pointer,
// which the test hook lumoTestFireDownload fills with UTF-8. Its bool answer becomes that hook's 0
// or 1.
typedef bool(WKE_CALL* wkeDownloadCallback)(wkeWebView view, void* param, const char* url);
// Set with wkeOnConsole. It receives a level, the message, the source name and line, and a stack
// trace; the texts are string handles.
typedef void(WKE_CALL* wkeConsoleCallback)(wkeWebView view, void* param, int level, wkeString message,
                                           wkeString sourceName, unsigned sourceLine, wkeString stackTrace);
// Set with wkeOnLoadUrlBegin; it receives a narrow address and the request handle and answers a
// bool.
typedef bool(WKE_CALL* wkeLoadUrlBeginCallback)(wkeWebView view, void* param, const char* url, wkeNetJob job);
// Set with wkeOnLoadUrlEnd; it receives the address, the request handle and a buffer with its
// length in bytes.
typedef void(WKE_CALL* wkeLoadUrlEndCallback)(wkeWebView view, void* param, const char* url, wkeNetJob job, void* buf,
                                              int len);
// Set with wkeOnDidCreateScriptContext; the context is untyped and arrives with an extension group
// and a world id.
typedef void(WKE_CALL* wkeDidCreateScriptContextCallback)(wkeWebView view, void* param, wkeWebFrameHandle frame,
                                                          void* context, int extensionGroup, int worldId);
// Set with wkeOnWillReleaseScriptContext; it mirrors the creation callback without the extension
// group.
typedef void(WKE_CALL* wkeWillReleaseScriptContextCallback)(wkeWebView view, void* param, wkeWebFrameHandle frame,
                                                            void* context, int worldId);
// Set with wkeNetOnResponse; it receives a narrow address and the request handle and answers a
// bool.
typedef bool(WKE_CALL* wkeNetResponseCallback)(wkeWebView view, void* param, const char* url, wkeNetJob job);
// Set with wkeOnMouseOverUrlChanged; it receives the address as a string handle.
typedef void(WKE_CALL* wkeMouseOverUrlChangedCallback)(wkeWebView view, void* param, wkeString url);
// Set with wkeOnWillMediaLoad; the info block arrives as an untyped pointer.
typedef void(WKE_CALL* wkeWillMediaLoadCallback)(wkeWebView view, void* param, const char* url, void* info);
// Passed to wkeShowDevtools together with a path; it receives the view and its param only.
typedef void(WKE_CALL* wkeOnShowDevtoolsCallback)(wkeWebView view, void* param);
// Passed to wkeNetGetFavicon; it receives the address and an untyped buffer pointer.
typedef void(WKE_CALL* wkeOnNetGetFaviconCallback)(wkeWebView view, void* param, const char* url, void* buf);
// Passed to wkeVisitAllCookie with an untyped params pointer that reaches every call. The secure
// and httpOnly flags are ints and the expiry arrives through a pointer. Each call answers a bool.
typedef bool(WKE_CALL* wkeCookieVisitor)(void* params, const char* name, const char* value, const char* domain,
                                         const char* path, int secure, int httpOnly, int* expires);

// Handlers of one URL request (wkeNetStartUrlRequest); the finish time is a double.
typedef void(WKE_CALL* wkeOnUrlRequestWillRedirectCallback)(wkeWebView view, void* param, void* oldRequest,
                                                            void* request, void* redirectResponse);
// Called with the request and its response, both untyped.
typedef void(WKE_CALL* wkeOnUrlRequestDidReceiveResponseCallback)(wkeWebView view, void* param, void* request,
                                                                  void* response);
// Called with a chunk of body data and its length in bytes.
typedef void(WKE_CALL* wkeOnUrlRequestDidReceiveDataCallback)(wkeWebView view, void* param, void* request,
                                                              const char* data, int len);
// Called with the error as a narrow text.
typedef void(WKE_CALL* wkeOnUrlRequestDidFailCallback)(wkeWebView view, void* param, void* request,
                                                       const char* error);
// The finish time arrives as a double.
typedef void(WKE_CALL* wkeOnUrlRequestDidFinishLoadingCallback)(wkeWebView view, void* param, void* request,
                                                                double finishTime);
// Five handlers passed by pointer to wkeNetStartUrlRequest. The field order fixes the layout the
// library reads, so the struct must not be reordered.
typedef struct wkeUrlRequestCallbacks {
  wkeOnUrlRequestWillRedirectCallback willRedirectCallback;
  wkeOnUrlRequestDidReceiveResponseCallback didReceiveResponseCallback;
  wkeOnUrlRequestDidReceiveDataCallback didReceiveDataCallback;
  wkeOnUrlRequestDidFailCallback didFailCallback;
  wkeOnUrlRequestDidFinishLoadingCallback didFinishLoadingCallback;
} wkeUrlRequestCallbacks;

}  // extern "C"

// X(result type, name, parameter list) for every library function the program can call.
#define LUMO_WKE_FUNCTIONS(X)                                                                               \
  X(bool, wkeIsInitialize, ())                                                                              \
  X(void, wkeInitialize, ())                                                                                \
  X(void, wkeInitializeEx, (const void* settings))                                                          \
  X(void, wkeFinalize, ())                                                                                  \
  X(wkeWebView, wkeCreateWebView, ())                                                                       \
  X(void, wkeDestroyWebView, (wkeWebView view))                                                             \
  X(void, wkeSetHandle, (wkeWebView view, HWND window))                                                     \
  X(void, wkeSetUserKeyValue, (wkeWebView view, const char* key, void* value))                              \
  X(void*, wkeGetUserKeyValue, (wkeWebView view, const char* key))                                          \
  X(void, wkeOnPaintUpdated, (wkeWebView view, wkePaintUpdatedCallback callback, void* param))              \
  X(void, wkeSetTransparent, (wkeWebView view, bool transparent))                                           \
  X(void, wkeResize, (wkeWebView view, int width, int height))                                              \
  X(void, wkeLoadHTMLW, (wkeWebView view, const wchar_t* html))                                             \
  X(void, wkeLoadURLW, (wkeWebView view, const wchar_t* url))                                               \
  X(void, wkeJsBindFunction, (const char* name, wkeJsNativeFunction fn, void* param, unsigned argCount))     \
  X(void, wkeOnAlertBox, (wkeWebView view, wkeAlertBoxCallback callback, void* param))                      \
  X(void, wkeOnConfirmBox, (wkeWebView view, wkeConfirmBoxCallback callback, void* param))                  \
  X(void, wkeOnPromptBox, (wkeWebView view, wkePromptBoxCallback callback, void* param))                    \
  X(void, wkeRepaintIfNeeded, (wkeWebView view))                                                            \
  X(HDC, wkeGetViewDC, (wkeWebView view))                                                                   \
  X(bool, wkeFireKeyDownEvent, (wkeWebView view, unsigned keyCode, unsigned flags, bool systemKey))         \
  X(bool, wkeFireKeyUpEvent, (wkeWebView view, unsigned keyCode, unsigned flags, bool systemKey))           \
  X(bool, wkeFireKeyPressEvent, (wkeWebView view, unsigned charCode, unsigned flags, bool systemKey))       \
  X(bool, wkeFireMouseEvent, (wkeWebView view, unsigned message, int x, int y, unsigned flags))             \
  X(bool, wkeFireContextMenuEvent, (wkeWebView view, int x, int y, unsigned flags))                         \
  X(bool, wkeFireMouseWheelEvent, (wkeWebView view, int x, int y, int delta, unsigned flags))               \
  X(bool, wkeFireWindowsMessage,                                                                            \
    (wkeWebView view, HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result))            \
  X(void, wkeSetFocus, (wkeWebView view))                                                                   \
  X(void, wkeKillFocus, (wkeWebView view))                                                                  \
  X(wkeRect, wkeGetCaretRect, (wkeWebView view))                                                            \
  X(jsValue, jsArg, (jsExecState es, int index))                                                            \
  X(const wchar_t*, jsToTempStringW, (jsExecState es, jsValue value))                                       \
  X(jsValue, jsStringW, (jsExecState es, const wchar_t* text))                                              \
  X(jsValue, jsUndefined, ())                                                                               \
  X(const wchar_t*, wkeGetStringW, (wkeString text))                                                        \
  X(void, wkeSetStringW, (wkeString text, const wchar_t* value, size_t length))                             \
  X(wkeString, wkeCreateStringW, (const wchar_t* value, size_t length))                                     \
  X(void, wkeSetNavigationToNewWindowEnable, (wkeWebView view, bool enabled))                               \
  X(void, wkeSetNpapiPluginsEnabled, (wkeWebView view, bool enabled))                                       \
  X(void, wkeSetMouseEnabled, (wkeWebView view, bool enabled))                                              \
  X(void, wkeSetTouchEnabled, (wkeWebView view, bool enabled))                                              \
  X(void, wkeSetHeadlessEnabled, (wkeWebView view, bool enabled))                                           \
  X(void, wkeSetDragEnable, (wkeWebView view, bool enabled))                                                \
  X(void, wkeSetDragDropEnable, (wkeWebView view, bool enabled))                                            \
  X(void, wkeSetMemoryCacheEnable, (wkeWebView view, bool enabled))                                         \
  X(void, wkeSetCookieEnabled, (wkeWebView view, bool enabled))                                             \
  X(void, wkeSetEditable, (wkeWebView view, bool enabled))                                                  \
  X(void, wkeSetCspCheckEnable, (wkeWebView view, bool enabled))                                            \
  X(void, wkeSleep, (wkeWebView view))                                                                      \
  X(void, wkeWake, (wkeWebView view))                                                                       \
  X(void, wkeStopLoading, (wkeWebView view))                                                                \
  X(void, wkeReload, (wkeWebView view))                                                                     \
  X(void, wkeEditorSelectAll, (wkeWebView view))                                                            \
  X(void, wkeEditorUnSelect, (wkeWebView view))                                                             \
  X(void, wkeEditorCopy, (wkeWebView view))                                                                 \
  X(void, wkeEditorCut, (wkeWebView view))                                                                  \
  X(void, wkeEditorPaste, (wkeWebView view))                                                                \
  X(void, wkeEditorDelete, (wkeWebView view))                                                               \
  X(void, wkeEditorUndo, (wkeWebView view))                                                                 \
  X(void, wkeEditorRedo, (wkeWebView view))                                                                 \
  X(HWND, wkeGetHostHWND, (wkeWebView view))                                                                \
  X(bool, wkeIsAwake, (wkeWebView view))                                                                    \
  X(bool, wkeIsLoading, (wkeWebView view))                                                                  \
  X(bool, wkeIsLoadingSucceeded, (wkeWebView view))                                                         \
  X(bool, wkeIsLoadingFailed, (wkeWebView view))                                                            \
  X(bool, wkeIsLoadingCompleted, (wkeWebView view))                                                         \
  X(bool, wkeIsDocumentReady, (wkeWebView view))                                                            \
  X(bool, wkeCanGoBack, (wkeWebView view))                                                                  \
  X(bool, wkeGoBack, (wkeWebView view))                                                                     \
  X(bool, wkeCanGoForward, (wkeWebView view))                                                               \
  X(bool, wkeGoForward, (wkeWebView view))                                                                  \
  X(bool, wkeIsCookieEnabled, (wkeWebView view))                                                            \
  X(bool, wkeIsProcessingUserGesture, (wkeWebView view))                                                    \
  X(int, wkeGetWidth, (wkeWebView view))                                                                    \
  X(int, wkeGetHeight, (wkeWebView view))                                                                   \
  X(int, wkeGetContentWidth, (wkeWebView view))                                                             \
  X(int, wkeGetContentHeight, (wkeWebView view))                                                            \
  X(int, wkeGetCursorInfoType, (wkeWebView view))                                                           \
  X(float, wkeGetMediaVolume, (wkeWebView view))                                                            \
  X(float, wkeGetZoomFactor, (wkeWebView view))                                                             \
  X(jsExecState, wkeGlobalExec, (wkeWebView view))                                                          \
  X(wkeWebFrameHandle, wkeWebFrameGetMainFrame, (wkeWebView view))                                          \
  X(bool, wkeIsMainFrame, (wkeWebView view, wkeWebFrameHandle frame))                                       \
  X(bool, wkeIsWebRemoteFrame, (wkeWebView view, wkeWebFrameHandle frame))                                  \
  X(jsExecState, wkeGetGlobalExecByFrame, (wkeWebView view, wkeWebFrameHandle frame))                       \
  X(const char*, wkeGetSource, (wkeWebView view))                                                           \
  X(void, wkeSetDebugConfig, (wkeWebView view, const char* name, const char* value))                        \
  X(const char*, wkeGetName, (wkeWebView view))                                                             \
  X(void, wkeSetName, (wkeWebView view, const char* name))                                                  \
  X(void, wkeSetUserAgentW, (wkeWebView view, const wchar_t* agent))                                        \
  X(const char*, wkeGetUserAgent, (wkeWebView view))                                                        \
  X(void, wkeLoadW, (wkeWebView view, const wchar_t* address))                                              \
  X(void, wkeLoadFileW, (wkeWebView view, const wchar_t* path))                                             \
  X(void, wkeLoadHtmlWithBaseUrl, (wkeWebView view, const char* html, const char* baseUrl))                 \
  X(void, wkePostURLW, (wkeWebView view, const wchar_t* url, const char* data, int length))                 \
  X(const char*, wkeGetURL, (wkeWebView view))                                                              \
  X(const wchar_t*, wkeGetTitleW, (wkeWebView view))                                                        \
  X(const char*, wkeGetCookie, (wkeWebView view))                                                           \
  X(const wchar_t*, wkeGetCookieW, (wkeWebView view))                                                       \
  X(void, wkeSetCookie, (wkeWebView view, const char* url, const char* cookie))                             \
  X(void, wkeSetCookieJarPath, (wkeWebView view, const wchar_t* path))                                      \
  X(void, wkeSetCookieJarFullPath, (wkeWebView view, const wchar_t* path))                                  \
  X(void, wkeSetLocalStorageFullPath, (wkeWebView view, const wchar_t* path))                               \
  X(void, wkeSetMediaVolume, (wkeWebView view, float volume))                                               \
  X(void, wkeSetZoomFactor, (wkeWebView view, float factor))                                                \
  X(jsValue, wkeRunJSW, (wkeWebView view, const wchar_t* script))                                           \
  X(jsValue, wkeRunJS, (wkeWebView view, const char* script))                                               \
  X(jsValue, wkeRunJsByFrame, (wkeWebView view, wkeWebFrameHandle frame, const char* script, bool inClosure)) \
  X(void, wkeWebFrameGetMainWorldScriptContext, (wkeWebView view, wkeWebFrameHandle frame, void* context))  \
  X(void, wkeSetViewNetInterface, (wkeWebView view, const char* netInterface))                              \
  X(void, wkeGC, (wkeWebView view, long interval))                                                          \
  X(void, wkeSetResourceGc, (wkeWebView view, long interval))                                               \
  X(void, wkeSetDeviceParameter,                                                                            \
    (wkeWebView view, const char* device, const char* text, int number, float real))                        \
  X(void, wkeAddPluginDirectory, (wkeWebView view, const wchar_t* folder))                                  \
  X(void, wkeInsertCSSByFrame, (wkeWebView view, wkeWebFrameHandle frame, const char* css))                 \
  X(const char*, wkeGetFrameUrl, (wkeWebView view, wkeWebFrameHandle frame))                               \
  X(void, wkePerformCookieCommand, (wkeWebView view, int command))                                          \
  X(const char*, wkeUtilSerializeToMHTML, (wkeWebView view))                                                \
  X(void, wkeSetViewProxy, (wkeWebView view, const void* proxy))                                            \
  X(void, wkeSetDragFiles,                                                                                  \
    (wkeWebView view, const POINT* client, const POINT* screen, wkeString* files, int count))               \
  X(void, wkePaint, (wkeWebView view, void* bits, int pitch))                                               \
  X(int, wkeNetStartUrlRequest,                                                                             \
    (wkeWebView view, void* request, void* param, const wkeUrlRequestCallbacks* callbacks))                 \
  X(void, wkeOnTitleChanged, (wkeWebView view, wkeTitleChangedCallback callback, void* param))              \
  X(void, wkeOnURLChanged, (wkeWebView view, wkeURLChangedCallback callback, void* param))                  \
  X(void, wkeOnURLChanged2, (wkeWebView view, wkeURLChangedCallback2 callback, void* param))                \
  X(void, wkeOnNavigation, (wkeWebView view, wkeNavigationCallback callback, void* param))                  \
  X(void, wkeOnCreateView, (wkeWebView view, wkeCreateViewCallback callback, void* param))                  \
  X(void, wkeOnDocumentReady, (wkeWebView view, wkeDocumentReadyCallback callback, void* param))            \
  X(void, wkeOnDocumentReady2, (wkeWebView view, wkeDocumentReady2Callback callback, void* param))          \
  X(void, wkeOnLoadingFinish, (wkeWebView view, wkeLoadingFinishCallback callback, void* param))            \
  X(void, wkeOnDownload, (wkeWebView view, wkeDownloadCallback callback, void* param))                      \
  X(void, wkeOnConsole, (wkeWebView view, wkeConsoleCallback callback, void* param))                        \
  X(void, wkeOnLoadUrlBegin, (wkeWebView view, wkeLoadUrlBeginCallback callback, void* param))              \
  X(void, wkeOnLoadUrlEnd, (wkeWebView view, wkeLoadUrlEndCallback callback, void* param))                  \
  X(void, wkeOnDidCreateScriptContext, (wkeWebView view, wkeDidCreateScriptContextCallback callback, void* param)) \
  X(void, wkeOnWillReleaseScriptContext,                                                                    \
    (wkeWebView view, wkeWillReleaseScriptContextCallback callback, void* param))                           \
  X(void, wkeNetOnResponse, (wkeWebView view, wkeNetResponseCallback callback, void* param))                \
  X(void, wkeOnMouseOverUrlChanged, (wkeWebView view, wkeMouseOverUrlChangedCallback callback, void* param)) \
  X(void, wkeOnWillMediaLoad, (wkeWebView view, wkeWillMediaLoadCallback callback, void* param))            \
  X(void, wkeShowDevtools, (wkeWebView view, const wchar_t* path, wkeOnShowDevtoolsCallback callback, void* param)) \
  X(int, wkeNetGetFavicon, (wkeWebView view, wkeOnNetGetFaviconCallback callback, void* param))             \
  X(void, wkeVisitAllCookie, (wkeWebView view, void* params, wkeCookieVisitor visitor))

#ifdef LUMO_WKE_DECLARE_EXPORTS
extern "C" {
// Defined only when LUMO_WKE_DECLARE_EXPORTS is set, as node_stand_in.cpp does before including
// this header. Each entry becomes a prototype; for example X(void, wkeReload, (wkeWebView view))
// yields void WKE_CALL wkeReload(wkeWebView view);. A library definition that differs from its
// C-linkage prototype then fails to compile.
#define LUMO_WKE_DECLARE(ret, name, params) ret WKE_CALL name params;
// The list expands once here, one prototype per entry. The macro is then removed so later code can
// define its own X of the same name.
LUMO_WKE_FUNCTIONS(LUMO_WKE_DECLARE)
#undef LUMO_WKE_DECLARE
}
#endif
