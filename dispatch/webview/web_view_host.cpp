// Contents:
//   the library's functions and their loading; "user keys"; "life cycle": views made and ended
//   "window handling": the taken-over window procedure; "window state in user keys"
//   "settings, actions, queries"; "texts and numbers"; "callback registrations"
#include "common/text/wide_text.h"
#include "dispatch/webview/web_view_host.h"

#include <imm.h>

#include <algorithm>
#include <cstring>

#include "common/gdi/gdi_owners.h"
#include "common/text/text_convert.h"
#include "common/win/window_subclass.h"

namespace lumo {
namespace {

// Window property that holds the WebViewHost pointer. SubclassHostWindow sets it and
// ClassWindowProc reads it. While it is present, the window counts as taken over, so a second view
// created on the same window leaves it alone.
constexpr wchar_t kThisProperty[] = L"wkeEThis";
// User key that holds the window given to CreateView. DestroyView reads it back to find the window
// it has to give back. A view made without a window never sets it.
constexpr char kHostWindowKey[] = "wvhWnd";
// Set only after AddSubclass succeeds, to the procedure the window had before. DestroyView treats
// a non-null value as proof that this view did the take-over.
constexpr char kOldProcKey[] = "wvOldPorc";
// Holds the thunk for OnPaintUpdated that CreateView stores. It is also listed in
// kUnregistrations, so DestroyView switches painting off like any other event.
constexpr char kPaintKey[] = "wvOnPaintUpdate";
// A non-zero value turns on frame hit-testing in WM_NCHITTEST. SetResizeFrame stores it as a plain
// 0 or 1, not as a block.
constexpr char kZoomKey[] = "wvIsZoom";
// Heap block of four int32 (left, top, right, bottom). SetMaxRect writes it, ApplyMaxRect reads it
// and DestroyView frees it.
constexpr char kMaxRectKey[] = "wvMaxRect";
// Heap block of two int32 (width, height), written by SetMaxTrackSize and freed by DestroyView.
constexpr char kTrackMaxKey[] = "wvTrackMaxSize";
// Heap block of two int32 (width, height), written by SetMinTrackSize and freed by DestroyView.
constexpr char kTrackMinKey[] = "wvTrackMinSize";
// Holds a plain LeftButtonDownHandler pointer, not a thunk. For that reason it appears in neither
// unregistration table, and nothing releases it.
constexpr char kLeftButtonKey[] = "左键按下";
// The key is shared by CookieVisitorAdapter and VisitAllCookie. It is released only when the view
// is destroyed.
constexpr char kCookieVisitorKey[] = "wvCookieVisitorCallback";

// Texts at the library boundary.
std::wstring WideOf(const ByteBlock& bytes) {
  // The block is read as UTF-16 units, and each unit is widened unit for unit into a 16-bit
  // wchar_t. A surrogate pair therefore reaches the library as the same two units.
  std::u16string units = BytesToUtf16(bytes);
  return std::wstring(units.begin(), units.end());
}
// Converts text in the local code page to UTF-8, for library functions that take narrow UTF-8
// text.
std::string Utf8Of(const std::string& text) { return Utf16ToText(TextToUtf16(text), kCodePageUtf8); }
// A null result from the library becomes an empty string. The bytes are copied as given, with no
// code-page conversion.
std::string Copied(const char* text) { return text ? std::string(text) : std::string(); }
// Reads a UTF-8 result from the library and turns it into local-code-page text. Null gives an
// empty string.
std::string FromUtf8(const char* text) {
  return text ? Utf16ToText(TextToUtf16(text, kCodePageUtf8)) : std::string();
}
// The cast from wchar_t to char16_t holds because wchar_t is 16 bits on Windows. The text ends at
// its first zero unit.
std::string FromWide(const wchar_t* text) {
  return text ? Utf16ToText(std::u16string_view(reinterpret_cast<const char16_t*>(text))) : std::string();
}
// Returns the raw UTF-16 bytes of a wide result, for the *W getters. Null gives an empty block.
ByteBlock WideBytes(const wchar_t* text) {
  return text ? Utf16ToBytes(std::u16string_view(reinterpret_cast<const char16_t*>(text))) : ByteBlock();
}

// Returns the user routine kept inside the thunk stored under the key. It returns null when
// nothing was registered or the key was cleared on release.
AnyRoutine RoutineUnder(wkeWebView view, const char* key) {
  auto* thunk = static_cast<CallThunk*>(WKE(wkeGetUserKeyValue)(view, key));
  return thunk ? thunk->routine : nullptr;
}

// One adapter per callback type. Each finds its handler under its key of the view and copies the
// routine before calling it, so a handler that registers its event again is not cut short.
#define LUMO_VIEW_ADAPTER(Name, Key, Handler, Ret, Params, Args)                  \
  Ret WKE_CALL Name Params {                                                      \
    auto routine = reinterpret_cast<Handler>(RoutineUnder(view, Key));            \
    if (!routine) return Ret();                                                   \
    return routine Args;                                                          \
  }

// When no routine is found, each adapter returns Ret(): false for bool adapters such as
// DownloadAdapter, a null view for CreateViewAdapter, and nothing for the void ones. For
// PaintAdapter, param is the host window CreateView passed to wkeOnPaintUpdated.
LUMO_VIEW_ADAPTER(PaintAdapter, kPaintKey, PaintUpdatedHandler, void,
                  (wkeWebView view, void* param, HDC dc, int x, int y, int cx, int cy),
                  (view, param, dc, x, y, cx, cy))
LUMO_VIEW_ADAPTER(AlertAdapter, "wvOnAlertBox", AlertHandler, void, (wkeWebView view, void* param, wkeString m),
                  (view, param, m))
LUMO_VIEW_ADAPTER(ConfirmAdapter, "wvOnConfirmBox", ConfirmHandler, bool,
                  (wkeWebView view, void* param, wkeString m), (view, param, m))
LUMO_VIEW_ADAPTER(PromptAdapter, "wvOnPromptBox", PromptHandler, bool,
                  (wkeWebView view, void* param, wkeString m, wkeString d, wkeString r), (view, param, m, d, r))
LUMO_VIEW_ADAPTER(TitleChangedAdapter, "wvOnTitleChange", TitleChangedHandler, void,
                  (wkeWebView view, void* param, wkeString t), (view, param, t))
LUMO_VIEW_ADAPTER(URLChangedAdapter, "wvOnUrlChange", URLChangedHandler, void,
                  (wkeWebView view, void* param, wkeString u), (view, param, u))
LUMO_VIEW_ADAPTER(URLChanged2Adapter, "wvOnUrlChange2", URLChanged2Handler, void,
                  (wkeWebView view, void* param, wkeWebFrameHandle f, wkeString u), (view, param, f, u))
LUMO_VIEW_ADAPTER(NavigationAdapter, "wvOnNavigation", NavigationHandler, bool,
                  (wkeWebView view, void* param, int type, wkeString u), (view, param, type, u))
LUMO_VIEW_ADAPTER(CreateViewAdapter, "wvOnCreateView", CreateViewHandler, wkeWebView,
                  (wkeWebView view, void* param, int type, wkeString u, const void* features),
                  (view, param, type, u, features))
LUMO_VIEW_ADAPTER(DocumentReadyAdapter, "wvOnDocumentReady", DocumentReadyHandler, void,
                  (wkeWebView view, void* param), (view, param))
LUMO_VIEW_ADAPTER(DocumentReady2Adapter, "wvOnDocumentReady2", DocumentReady2Handler, void,
                  (wkeWebView view, void* param, wkeWebFrameHandle f), (view, param, f))
LUMO_VIEW_ADAPTER(LoadingFinishAdapter, "wvOnLoadingFinish", LoadingFinishHandler, void,
                  (wkeWebView view, void* param, wkeString u, int result, wkeString reason),
                  (view, param, u, result, reason))
LUMO_VIEW_ADAPTER(DownloadAdapter, "wvOnDownload", DownloadHandler, bool,
                  (wkeWebView view, void* param, const char* u), (view, param, u))
LUMO_VIEW_ADAPTER(ConsoleAdapter, "wvOnConsole", ConsoleHandler, void,
                  (wkeWebView view, void* param, int level, wkeString m, wkeString s, unsigned line, wkeString st),
                  (view, param, level, m, s, line, st))
LUMO_VIEW_ADAPTER(LoadUrlBeginAdapter, "wvOnLoadUrlBegin", LoadUrlBeginHandler, bool,
                  (wkeWebView view, void* param, const char* u, wkeNetJob job), (view, param, u, job))
LUMO_VIEW_ADAPTER(LoadUrlEndAdapter, "wvOnLoadUrlEnd", LoadUrlEndHandler, void,
                  (wkeWebView view, void* param, const char* u, wkeNetJob job, void* buf, int len),
                  (view, param, u, job, buf, len))
LUMO_VIEW_ADAPTER(DidCreateScriptContextAdapter, "wvOnDidCreateScriptContext", DidCreateScriptContextHandler, void,
                  (wkeWebView view, void* param, wkeWebFrameHandle f, void* c, int group, int world),
                  (view, param, f, c, group, world))
LUMO_VIEW_ADAPTER(WillReleaseScriptContextAdapter, "wvOnWillReleaseScriptContext", WillReleaseScriptContextHandler,
                  void, (wkeWebView view, void* param, wkeWebFrameHandle f, void* c, int world),
                  (view, param, f, c, world))
LUMO_VIEW_ADAPTER(ResponseAdapter, "wvOnResponse", ResponseHandler, bool,
                  (wkeWebView view, void* param, const char* u, wkeNetJob job), (view, param, u, job))
LUMO_VIEW_ADAPTER(MouseOverUrlChangedAdapter, "wvOnMouseOverUrlChanged", MouseOverUrlChangedHandler, void,
                  (wkeWebView view, void* param, wkeString u), (view, param, u))
LUMO_VIEW_ADAPTER(WillMediaLoadAdapter, "wvOnWillMediaLoad", WillMediaLoadHandler, void,
                  (wkeWebView view, void* param, const char* u, void* info), (view, param, u, info))
LUMO_VIEW_ADAPTER(ShowDevtoolsAdapter, "wvOnShowDevtools", ShowDevtoolsHandler, void,
                  (wkeWebView view, void* param), (view, param))
LUMO_VIEW_ADAPTER(NetGetFaviconAdapter, "wvOnNetGetFavicon", NetGetFaviconHandler, void,
                  (wkeWebView view, void* param, const char* u, void* buf), (view, param, u, buf))
LUMO_VIEW_ADAPTER(WillRedirectAdapter, "wvWillRedirectCallback", WillRedirectHandler, void,
                  (wkeWebView view, void* param, void* old, void* request, void* response),
                  (view, param, old, request, response))
LUMO_VIEW_ADAPTER(DidReceiveResponseAdapter, "wvDidReceiveResponseCallback", DidReceiveResponseHandler, void,
                  (wkeWebView view, void* param, void* request, void* response), (view, param, request, response))
LUMO_VIEW_ADAPTER(DidReceiveDataAdapter, "wvDidReceiveDataCallback", DidReceiveDataHandler, void,
                  (wkeWebView view, void* param, void* request, const char* data, int len),
                  (view, param, request, data, len))
LUMO_VIEW_ADAPTER(DidFailAdapter, "wvDidFailCallback", DidFailHandler, void,
                  (wkeWebView view, void* param, void* request, const char* error), (view, param, request, error))
LUMO_VIEW_ADAPTER(DidFinishLoadingAdapter, "wvDidFinishLoadingCallback", DidFinishLoadingHandler, void,
                  (wkeWebView view, void* param, void* request, double time), (view, param, request, time))
#undef LUMO_VIEW_ADAPTER

// The cookie visitor gets no view; the visit runs inside wkeVisitAllCookie, whose view is noted here.
struct CookieVisit {
  // The view whose visit is in progress. It is null whenever no wkeVisitAllCookie call is running.
  wkeWebView view = nullptr;
};
// A single record is shared by every host. VisitAllCookie saves and restores it, so a visit
// started from inside another visitor gets back the outer view when it ends.
CookieVisit cookie_visit;
bool WKE_CALL CookieVisitorAdapter(void* params, const char* name, const char* value, const char* domain,
                                   const char* path, int secure, int httpOnly, int* expires) {
  // A call that arrives outside any visit has no view to look its handler up under, so it answers
  // false.
  if (!cookie_visit.view) return false;
  // The handler is looked up under the key of the view that started the visit, where
  // VisitAllCookie stored it.
  auto routine = reinterpret_cast<CookieVisitorHandler>(RoutineUnder(cookie_visit.view, kCookieVisitorKey));
  return routine ? routine(params, name, value, domain, path, secure, httpOnly, expires) : false;
}

// The class's take-over procedure, shared by every instance and run in the window's subclass
// chain: the object is found through "wkeEThis"; without it the message goes on down the chain.
// Through the chain, a procedure that subclassed the window after the take-over (the frame's own
// size watch) stays when the view lets the window go.
LRESULT CALLBACK ClassWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Every taken-over window shares this one procedure. The property is what ties a message to its
  // host.
  auto* host = static_cast<WebViewHost*>(GetPropW(window, kThisProperty));
  // There is no host here, for example once DestroyView has removed the property. The message then
  // goes on down the chain untouched.
  if (!host) return win::CallNextSubclass(window, message, wParam, lParam);
  return host->HostWindowProc(window, message, wParam, lParam);
}
// The pair (ClassWindowProc, kTakeOverId) names the take-over in both AddSubclass and
// RemoveSubclass. Both calls must use the same pair, or the give-back removes nothing.
constexpr UINT_PTR kTakeOverId = 1;

// Coordinates from lParam are signed 16-bit values: a captured drag left of the window or a point
// on a monitor left of the primary one is negative.
int SignedLow(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int SignedHigh(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

// Only the button and modifier bits are kept. For WM_MOUSEWHEEL, the high word of wParam carries
// the wheel delta, and the mask keeps it out of the flags.
unsigned MouseFlags(WPARAM wParam) {
  return static_cast<unsigned>(wParam) & (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL | MK_MBUTTON);
}

// Bit 30 (previous key state) maps to 0x4000, and bit 24 (extended key) maps to 0x0100. For
// example, a repeated arrow key with lParam 0x41480001 gives 0x4100.
unsigned KeyFlags(LPARAM lParam) {
  unsigned flags = 0;
  if (lParam & (1 << 30)) flags |= 0x4000;  // key already down
  if (lParam & (1 << 24)) flags |= 0x0100;  // extended key
  return flags;
}

// Pairs a user key with a function that registers a null callback for the same event.
// UnregisterCallbacks calls that function only when the key still holds a thunk.
struct Unregistration {
  const char* key;
  void (*unregister)(wkeWebView view);
};

// In this order every callback with a registration function is unregistered.
const Unregistration kUnregistrations[] = {
    {"wvOnTitleChange", [](wkeWebView v) { WKE(wkeOnTitleChanged)(v, nullptr, nullptr); }},
    {"wvOnUrlChange", [](wkeWebView v) { WKE(wkeOnURLChanged)(v, nullptr, nullptr); }},
    {"wvOnUrlChange2", [](wkeWebView v) { WKE(wkeOnURLChanged2)(v, nullptr, nullptr); }},
    {"wvOnAlertBox", [](wkeWebView v) { WKE(wkeOnAlertBox)(v, nullptr, nullptr); }},
    {"wvOnConfirmBox", [](wkeWebView v) { WKE(wkeOnConfirmBox)(v, nullptr, nullptr); }},
    {"wvOnPromptBox", [](wkeWebView v) { WKE(wkeOnPromptBox)(v, nullptr, nullptr); }},
    {"wvOnNavigation", [](wkeWebView v) { WKE(wkeOnNavigation)(v, nullptr, nullptr); }},
    {"wvOnCreateView", [](wkeWebView v) { WKE(wkeOnCreateView)(v, nullptr, nullptr); }},
    {"wvOnDocumentReady", [](wkeWebView v) { WKE(wkeOnDocumentReady)(v, nullptr, nullptr); }},
    {"wvOnDocumentReady2", [](wkeWebView v) { WKE(wkeOnDocumentReady2)(v, nullptr, nullptr); }},
    {"wvOnLoadingFinish", [](wkeWebView v) { WKE(wkeOnLoadingFinish)(v, nullptr, nullptr); }},
    {"wvOnDownload", [](wkeWebView v) { WKE(wkeOnDownload)(v, nullptr, nullptr); }},
    {"wvOnConsole", [](wkeWebView v) { WKE(wkeOnConsole)(v, nullptr, nullptr); }},
    {"wvOnLoadUrlBegin", [](wkeWebView v) { WKE(wkeOnLoadUrlBegin)(v, nullptr, nullptr); }},
    {"wvOnLoadUrlEnd", [](wkeWebView v) { WKE(wkeOnLoadUrlEnd)(v, nullptr, nullptr); }},
    {kPaintKey, [](wkeWebView v) { WKE(wkeOnPaintUpdated)(v, nullptr, nullptr); }},
    {"wvOnDidCreateScriptContext", [](wkeWebView v) { WKE(wkeOnDidCreateScriptContext)(v, nullptr, nullptr); }},
    {"wvOnWillReleaseScriptContext",
     [](wkeWebView v) { WKE(wkeOnWillReleaseScriptContext)(v, nullptr, nullptr); }},
    {"wvOnResponse", [](wkeWebView v) { WKE(wkeNetOnResponse)(v, nullptr, nullptr); }},
    {"wvOnMouseOverUrlChanged", [](wkeWebView v) { WKE(wkeOnMouseOverUrlChanged)(v, nullptr, nullptr); }},
    {"wvOnWillMediaLoad", [](wkeWebView v) { WKE(wkeOnWillMediaLoad)(v, nullptr, nullptr); }},
};
// Adapters that are only released: their functions have no unregistration.
const char* const kReleasedOnly[] = {"wvOnShowDevtools", "wvOnNetGetFavicon", kCookieVisitorKey,
                                     "wvWillRedirectCallback", "wvDidReceiveResponseCallback",
                                     "wvDidReceiveDataCallback", "wvDidFailCallback", "wvDidFinishLoadingCallback"};

// Always writes least-significant byte first, whatever the host's byte order. For example, 54 is
// written as 36 00 00 00.
void WriteLe32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
// Writes a 16-bit value low byte first. For example, 32 becomes 20 00.
void WriteLe16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

// An empty paint rectangle (zero width or height) means the whole client area. Otherwise the
// result is the overlap of client and paint rectangles. Example: client {0,0,800,600} and paint
// {700,500,900,700} give {700,500,800,600}.
RECT PaintArea(const RECT& client, const RECT& paint) {
  if (paint.left == paint.right || paint.top == paint.bottom) return client;
  RECT area{std::max(client.left, paint.left), std::max(client.top, paint.top),
            std::min(client.right, paint.right), std::min(client.bottom, paint.bottom)};
  // When there is no overlap, the right edge is pulled to the left edge. Example: paint
  // {900,0,950,10} gives left 900, and right min(800,950)=800 becomes 900, so the width is 0 and
  // Paint skips the copy.
  if (area.right < area.left) area.right = area.left;
  // Same collapse for the height: a non-overlapping paint rectangle gives a zero height rather
  // than a negative one.
  if (area.bottom < area.top) area.bottom = area.top;
  return area;
}

// Resize zones are 5-pixel bands along the edges plus a 10-by-10 bottom-right corner. Ranges are
// half-open, client coordinates. Example with w 400, h 300: (200,2) gives HTTOP, (395,295) gives
// HTBOTTOMRIGHT and (392,150) gives HTCLIENT.
int FrameHitCode(int x, int y, int w, int h) {
  struct Zone {
    int left, top, right, bottom, code;
  };
  const Zone zones[] = {
      {5, 0, w - 5, 5, HTTOP},          {0, 5, 5, h - 5, HTLEFT},
      {w - 5, 5, w, h - 10, HTRIGHT},   {5, h - 5, w - 10, h, HTBOTTOM},
      {0, 0, 5, 5, HTTOPLEFT},          {0, h - 5, 5, h, HTBOTTOMLEFT},
      {w - 5, 0, w, 5, HTTOPRIGHT},     {w - 10, h - 10, w, h, HTBOTTOMRIGHT},
  };
  // The zones do not overlap, so the order only decides speed. The first match is returned, and a
  // point in no zone is client area.
  for (const Zone& zone : zones) {
    if (x >= zone.left && x < zone.right && y >= zone.top && y < zone.bottom) return zone.code;
  }
  return HTCLIENT;
}

// ---- user keys --------------------------------------------------------------------------------------

void* WebViewHost::UserKey(const char* key) { return WKE(wkeGetUserKeyValue)(view_, key); }

void WebViewHost::SetUserKey(const char* key, void* value) { WKE(wkeSetUserKeyValue)(view_, key, value); }

// Returns the block already stored under the key, or allocates a zeroed one on the process heap
// and stores it. The size given on the first call is the one that counts. If allocation fails,
// nothing is stored and null is returned, so callers skip their writes.
int32_t* WebViewHost::KeyBlock(const char* key, size_t bytes) {
  auto* block = static_cast<int32_t*>(UserKey(key));
  if (!block) {
    block = static_cast<int32_t*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes));
    if (block) SetUserKey(key, block);
  }
  return block;
}

// The old thunk is released before the new one is stored, so a key never holds two. Slots counts
// the handler's arguments, with a double counted as two. For example, paint has 7: view, param,
// dc, x, y, cx, cy.
void WebViewHost::ReplaceAdapter(const char* key, AnyRoutine routine, int slots) {
  if (auto* old = static_cast<CallThunk*>(UserKey(key))) ReleaseCallThunk(old);
  SetUserKey(key, MakeCallThunk(routine, slots));
}

// ---- life cycle -------------------------------------------------------------------------------------

bool WebViewHost::CreateView(HWND window, bool transparent) {
  // Called on every CreateView with false, before any check, so the library is ready even when
  // this call then fails.
  InitWebViewLibrary(false);
  // A host holds one view. A second call fails without touching the first view.
  if (view_) return false;
  if (!window) {
    // Without a window, the view has no host-window key, no paint adapter and no take-over.
    // DestroyView later skips the give-back for it.
    view_ = WKE(wkeCreateWebView)();
    return view_ != nullptr;
  }
  // The take-over goes through the window's subclass chain, which serves this thread's windows only.
  if (!IsWindow(window) || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return false;
  // The view is created only after the window passed the thread check, so a refused window leaves
  // no view behind.
  view_ = WKE(wkeCreateWebView)();
  if (!view_) return false;
  // Stored before the take-over so that DestroyView can find the window again.
  SetUserKey(kHostWindowKey, window);
  WKE(wkeSetHandle)(view_, window);
  // The paint adapter's thunk is stored before the library is told to call PaintAdapter, so the
  // first paint finds a routine.
  ReplaceAdapter(kPaintKey, AsRoutine(&WebViewHost::OnPaintUpdated), 7);
  WKE(wkeOnPaintUpdated)(view_, &PaintAdapter, window);
  if (transparent) {
    WKE(wkeSetTransparent)(view_, true);
    // With WS_EX_LAYERED set, OnPaintUpdated pushes each frame through UpdateLayeredWindow instead
    // of invalidating the window.
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
  } else {
    WKE(wkeSetTransparent)(view_, false);
  }
  // This can leave the window with another view that took it first. CreateView still returns true
  // in that case.
  SubclassHostWindow(window);
  RECT client{};
  GetClientRect(window, &client);
  // The view starts at the client size. After that, WM_SIZE in HostWindowProc keeps the two
  // matched.
  WKE(wkeResize)(view_, client.right - client.left, client.bottom - client.top);
  return true;
}

// A window another view has taken over stays with it. `wvOldPorc` keeps the procedure the window
// had before the take-over; the messages go on through the chain.
void WebViewHost::SubclassHostWindow(HWND window) {
  // A window that already carries a host keeps it. kOldProcKey stays unset, so this view's
  // DestroyView will not remove the other view's take-over.
  if (GetPropW(window, kThisProperty)) return;
  // Read before AddSubclass, so the value is the procedure the window had before this take-over.
  auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  // The property is set before the subclass is added, so the first message through ClassWindowProc
  // already finds its host.
  SetPropW(window, kThisProperty, this);
  if (!win::AddSubclass(window, &ClassWindowProc, kTakeOverId, 0)) {
    // If the subclass could not be added, the property is removed. The window then does not look
    // taken over, and kOldProcKey stays unset.
    RemovePropW(window, kThisProperty);
    return;
  }
  // Set only on success. DestroyView uses it as the sign that this view must give the window back.
  SetUserKey(kOldProcKey, reinterpret_cast<void*>(previous));
}

void WebViewHost::DestroyView() {
  if (!view_) return;
  // Frees the blocks KeyBlock allocated, using the same process heap, and clears each key so
  // nothing points at freed memory.
  for (const char* key : {kMaxRectKey, kTrackMaxKey, kTrackMinKey}) {
    if (void* block = UserKey(key)) {
      HeapFree(GetProcessHeap(), 0, block);
      SetUserKey(key, nullptr);
    }
  }
  // The view that took the window over (its `wvOldPorc` set) gives it back.
  auto window = static_cast<HWND>(UserKey(kHostWindowKey));
  // IsWindow guards a window already destroyed. During WM_DESTROY the window is still valid, so
  // the take-over is removed there too.
  if (window && IsWindow(window) && UserKey(kOldProcKey)) {
    // The subclass is removed before the property. A procedure added to the chain after the
    // take-over stays in place.
    win::RemoveSubclass(window, &ClassWindowProc, kTakeOverId);
    RemovePropW(window, kThisProperty);
  }
  // Callbacks are switched off and their thunks released while the view still exists, because the
  // unregistration calls need it.
  UnregisterCallbacks();
  WKE(wkeSetHandle)(view_, nullptr);
  WKE(wkeDestroyWebView)(view_);
  // A null view_ makes HostWindowProc pass every message on, and lets CreateView make a new view
  // on this host.
  view_ = nullptr;
}

// Only keys that still hold a thunk are unregistered, so events never registered are left alone.
void WebViewHost::UnregisterCallbacks() {
  for (const Unregistration& entry : kUnregistrations) {
    auto* thunk = static_cast<CallThunk*>(UserKey(entry.key));
    if (!thunk) continue;
    // The event is switched off before its thunk is released. The key is then cleared, so
    // RoutineUnder returns null afterwards.
    entry.unregister(view_);
    ReleaseCallThunk(thunk);
    SetUserKey(entry.key, nullptr);
  }
  // These adapters belong to calls that take their callback once, for example devtools, favicon,
  // cookie visit and URL requests. There is nothing to switch off, so only the thunk is freed.
  for (const char* key : kReleasedOnly) {
    if (auto* thunk = static_cast<CallThunk*>(UserKey(key))) {
      ReleaseCallThunk(thunk);
      SetUserKey(key, nullptr);
    }
  }
}

// ---- window handling ----------------------------------------------------------------------------------

LRESULT WebViewHost::HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every message this procedure does not fully handle goes to the next procedure in the subclass
  // chain.
  auto previous = [&] { return win::CallNextSubclass(window, message, wParam, lParam); };
  // After DestroyView the view is gone, so every message passes straight down the chain.
  if (!view_) return previous();
  switch (message) {
    case WM_PAINT:
      Paint(window);
      // Paint does BeginPaint and EndPaint itself, so the message is not passed on.
      return 0;
    case WM_ERASEBKGND:
      // Returning 1 reports the background as erased. The view's picture then covers the client
      // area without a fill first.
      return 1;
    case WM_SIZE:
      // LOWORD and HIWORD are the new client width and height. They are unsigned, since a size is
      // never negative.
      WKE(wkeResize)(view_, LOWORD(lParam), HIWORD(lParam));
      WKE(wkeRepaintIfNeeded)(view_);
      // Passed on after resizing, so a procedure added later to the chain, such as a frame's size
      // watch, still sees the new size.
      return previous();
    case WM_KEYDOWN:
      // The key code in wParam goes to the view. If the view does not handle the key, the window's
      // own handling runs.
      return WKE(wkeFireKeyDownEvent)(view_, static_cast<unsigned>(wParam), KeyFlags(lParam), false) ? 0 : previous();
    case WM_KEYUP:
      return WKE(wkeFireKeyUpEvent)(view_, static_cast<unsigned>(wParam), KeyFlags(lParam), false) ? 0 : previous();
    case WM_CHAR:
      return WKE(wkeFireKeyPressEvent)(view_, static_cast<unsigned>(wParam), KeyFlags(lParam), false) ? 0
                                                                                                       : previous();
    case WM_CONTEXTMENU: {
      POINT point{SignedLow(lParam), SignedHigh(lParam)};
      // Windows sends (-1,-1) when the menu is opened from the keyboard. Otherwise the point is in
      // screen coordinates.
      if (point.x == -1 || point.y == -1) {
        // Opened from the keyboard: the point goes on as it came (x 65535, y -1).
        point.x = LOWORD(lParam);
      } else {
        // A mouse-opened menu gives screen coordinates. The view wants client ones.
        ScreenToClient(window, &point);
      }
      return WKE(wkeFireContextMenuEvent)(view_, point.x, point.y, MouseFlags(wParam)) ? 0 : previous();
    }
    case WM_MOUSEWHEEL: {
      // Wheel coordinates are in screen coordinates, unlike the other mouse messages, so they are
      // converted here.
      POINT point{SignedLow(lParam), SignedHigh(lParam)};
      ScreenToClient(window, &point);
      // The delta is signed. For example, one notch away from the user is 120, and one notch
      // toward the user is -120.
      int delta = static_cast<short>(HIWORD(wParam));
      return WKE(wkeFireMouseWheelEvent)(view_, point.x, point.y, delta, MouseFlags(wParam)) ? 0 : previous();
    }
    case WM_SETFOCUS:
      // Focus changes go to the view and are not passed on.
      WKE(wkeSetFocus)(view_);
      return 0;
    case WM_KILLFOCUS:
      WKE(wkeKillFocus)(view_);
      return 0;
    case WM_IME_STARTCOMPOSITION:
      // Places the IME windows at the caret first. The message then goes on so the default
      // composition handling still runs.
      PlaceImeWindows(window);
      return previous();
    case WM_NCHITTEST:
      // Frame hit-testing applies only while SetResizeFrame has turned it on. Otherwise the chain
      // answers.
      if (UserKey(kZoomKey)) return HitTestFrame(window, lParam);
      return previous();
    case WM_GETMINMAXINFO:
      // ApplyMaxRect returns false when it filled the record. Returning 0 then keeps later
      // procedures from overwriting it. It returns true when there was nothing to apply.
      return ApplyMaxRect(window, reinterpret_cast<MINMAXINFO*>(lParam)) ? previous() : 0;
    case WM_DESTROY: {
      // The chain sees WM_DESTROY while the view still exists. The view is destroyed afterwards,
      // and DestroyView also removes this take-over.
      LRESULT result = previous();
      DestroyView();
      return result;
    }
    case WM_SETCURSOR: {
      LRESULT result = 0;
      // The library is given WM_SETCURSOR with zero wParam and lParam. If it sets the cursor, the
      // message stops here.
      return WKE(wkeFireWindowsMessage)(view_, window, WM_SETCURSOR, 0, 0, &result) ? 0 : previous();
    }
    default:
      break;
  }
  // WM_MOUSEMOVE through WM_MBUTTONDBLCLK covers move plus the left, right and middle down, up and
  // double-click messages. The wheel lies outside this range and is handled above.
  if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) {
    if (message == WM_LBUTTONDOWN) {
      // The stored left-button routine runs with 0, before the view sees the press.
      if (auto routine = reinterpret_cast<LeftButtonDownHandler>(UserKey(kLeftButtonKey))) routine(0);
    }
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
      if (GetFocus() != window) SetFocus(window);
      // Capture keeps move and up messages coming to this window during a drag that leaves it.
      SetCapture(window);
    } else if (message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP) {
      // The capture taken on any button-down ends on any button-up.
      ReleaseCapture();
    }
    // Mouse messages other than the wheel carry client coordinates. They are signed, so a captured
    // drag left of or above the window gives negative values.
    bool handled = WKE(wkeFireMouseEvent)(view_, message, SignedLow(lParam), SignedHigh(lParam), MouseFlags(wParam));
    return handled ? 0 : previous();
  }
  return previous();
}

void WebViewHost::Paint(HWND window) {
  // The view's drawing is brought up to date first, so the copy below reads the newest picture.
  WKE(wkeRepaintIfNeeded)(view_);
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(window, &ps);
  RECT client{};
  GetClientRect(window, &client);
  // Only the part of the client area that needs painting is copied.
  RECT area = PaintArea(client, ps.rcPaint);
  int width = area.right - area.left;
  int height = area.bottom - area.top;
  if (width > 0 && height > 0) {
    // GetClientRect always gives left and top 0, so the source offset in the view's DC equals the
    // destination point.
    BitBlt(dc, area.left, area.top, width, height, WKE(wkeGetViewDC)(view_), area.left - client.left,
           area.top - client.top, SRCCOPY);
  }
  EndPaint(window, &ps);
}

void WebViewHost::PlaceImeWindows(HWND window) {
  // IME windows are placed from the view's caret rectangle, in client coordinates.
  wkeRect caret = WKE(wkeGetCaretRect)(view_);
  RECT area{caret.x, caret.y, caret.x + caret.w, caret.y + caret.h};
  CANDIDATEFORM candidate{};
  candidate.dwIndex = 0;
  candidate.dwStyle = CFS_EXCLUDE;
  // Both windows are anchored just below the caret and kept off the caret rectangle. Example:
  // caret {x 100, y 40, w 2, h 18} gives point (100,58) and area {100,40,102,58}.
  candidate.ptCurrentPos = POINT{caret.x, caret.y + caret.h};
  candidate.rcArea = area;
  COMPOSITIONFORM composition{};
  composition.dwStyle = CFS_EXCLUDE;
  composition.ptCurrentPos = candidate.ptCurrentPos;
  composition.rcArea = area;
  HIMC context = ImmGetContext(window);
  // With no input context there is nothing to place.
  if (!context) return;
  ImmSetCandidateWindow(context, &candidate);
  ImmSetCompositionWindow(context, &composition);
  ImmReleaseContext(window, context);
}

bool WebViewHost::ApplyMaxRect(HWND window, MINMAXINFO* info) {
  // The block holds left, top, right and bottom, as SetMaxRect stores them.
  auto* rect = static_cast<const int32_t*>(UserKey(kMaxRectKey));
  if (!rect || !info) return true;
  info->ptMaxPosition = POINT{rect[0], rect[1]};
  // Size is recovered from the edges. Example: block {100,50,900,650} gives position (100,50) and
  // size 800x600.
  info->ptMaxSize = POINT{rect[2] - rect[0], rect[3] - rect[1]};
  return false;
}

int WebViewHost::HitTestFrame(HWND window, LPARAM lParam) {
  // A maximized window gets no resize frame. Every point is client area.
  if (IsZoomed(window)) return HTCLIENT;
  POINT point{SignedLow(lParam), SignedHigh(lParam)};
  // WM_NCHITTEST gives screen coordinates. The zones are in client coordinates.
  ScreenToClient(window, &point);
  RECT client{};
  GetClientRect(window, &client);
  return FrameHitCode(point.x, point.y, client.right - client.left, client.bottom - client.top);
}

void WebViewHost::OnPaintUpdated(wkeWebView view, void* param, HDC dc, int x, int y, int cx, int cy) {
  // param is the window CreateView passed to wkeOnPaintUpdated. A null one is ignored.
  auto window = static_cast<HWND>(param);
  if (!window) return;
  if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED)) {
    // A window that is not layered has the changed rectangle invalidated. Its WM_PAINT then runs
    // Paint, which copies from the view's DC.
    RECT rect{x, y, x + cx, y + cy};
    InvalidateRect(window, &rect, TRUE);
    return;
  }
  BITMAP picture{};
  GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof picture, &picture);
  // A layered window is pushed at the size of the bitmap selected into the library's DC.
  SIZE size{picture.bmWidth, picture.bmHeight};
  POINT source{0, 0};
  // Source-over blending with constant alpha 255, so the per-pixel alpha of the source alone
  // decides transparency.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  lumo::gdi::WindowDc screen(window);
  // If the direct push fails, the picture is copied into a bitmap compatible with the screen and
  // back into dc. The push is then tried again from the copy.
  if (!UpdateLayeredWindow(window, screen.get(), nullptr, &size, dc, &source, 0, &blend, ULW_ALPHA)) {
    lumo::gdi::MemoryDc memory(CreateCompatibleDC(screen.get()));
    lumo::gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
    lumo::gdi::SelectGuard select(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, size.cx, size.cy, dc, 0, 0, SRCCOPY | CAPTUREBLT);
    BitBlt(dc, 0, 0, size.cx, size.cy, memory.get(), 0, 0, SRCCOPY | CAPTUREBLT);
    UpdateLayeredWindow(window, screen.get(), nullptr, &size, memory.get(), &source, 0, &blend, ULW_ALPHA);
  }
}

// ---- window state in user keys ------------------------------------------------------------------------

HWND WebViewHost::GetHostWindow() { return WKE(wkeGetHostHWND)(view_); }

// Stores edges, not a size. Example: (100, 50, 800, 600) is stored as {100,50,900,650}. If the
// block cannot be allocated, the call does nothing.
void WebViewHost::SetMaxRect(int x, int y, int width, int height) {
  if (int32_t* rect = KeyBlock(kMaxRectKey, 16)) {
    rect[0] = x;
    rect[1] = y;
    rect[2] = x + width;
    rect[3] = y + height;
  }
}

void WebViewHost::SetResizeFrame(bool enabled) {
  // The flag is stored as the pointer value itself. A 0 reads back as null, so HostWindowProc's
  // check fails and the chain answers WM_NCHITTEST.
  SetUserKey(kZoomKey, reinterpret_cast<void*>(static_cast<intptr_t>(enabled ? 1 : 0)));
}

void WebViewHost::SetMaxTrackSize(int width, int height) {
  // Stored as width then height in an 8-byte block, reused on later calls.
  if (int32_t* size = KeyBlock(kTrackMaxKey, 8)) {
    size[0] = width;
    size[1] = height;
  }
}

void WebViewHost::SetMinTrackSize(int width, int height) {
  // Same layout as the maximum size: width then height in an 8-byte block of its own.
  if (int32_t* size = KeyBlock(kTrackMinKey, 8)) {
    size[0] = width;
    size[1] = height;
  }
}

void WebViewHost::SetLeftButtonDownHandler(LeftButtonDownHandler handler) {
  // The handler is stored as a bare pointer. Null clears it, so later presses call nothing.
  SetUserKey(kLeftButtonKey, reinterpret_cast<void*>(handler));
}

// ---- settings, actions, queries -----------------------------------------------------------------------

void WebViewHost::SetNavigationToNewWindowEnable(bool e) { WKE(wkeSetNavigationToNewWindowEnable)(view_, e); }
// These setters forward the flag to the library for this host's view, unchanged.
void WebViewHost::SetMouseEnabled(bool e) { WKE(wkeSetMouseEnabled)(view_, e); }
void WebViewHost::SetTouchEnabled(bool e) { WKE(wkeSetTouchEnabled)(view_, e); }
void WebViewHost::SetNpapiPluginsEnabled(bool e) { WKE(wkeSetNpapiPluginsEnabled)(view_, e); }
void WebViewHost::SetHeadlessEnabled(bool e) { WKE(wkeSetHeadlessEnabled)(view_, e); }
void WebViewHost::SetDragEnable(bool e) { WKE(wkeSetDragEnable)(view_, e); }
void WebViewHost::SetDragDropEnable(bool e) { WKE(wkeSetDragDropEnable)(view_, e); }
void WebViewHost::SetMemoryCacheEnable(bool e) { WKE(wkeSetMemoryCacheEnable)(view_, e); }
void WebViewHost::SetCookieEnabled(bool e) { WKE(wkeSetCookieEnabled)(view_, e); }
void WebViewHost::SetEditable(bool e) { WKE(wkeSetEditable)(view_, e); }
void WebViewHost::SetCspCheckEnable(bool e) { WKE(wkeSetCspCheckEnable)(view_, e); }

// These actions forward to the library with this host's view and return nothing.
void WebViewHost::SleepView() { WKE(wkeSleep)(view_); }
void WebViewHost::WakeView() { WKE(wkeWake)(view_); }
void WebViewHost::StopLoading() { WKE(wkeStopLoading)(view_); }
void WebViewHost::Reload() { WKE(wkeReload)(view_); }
void WebViewHost::EditorSelectAll() { WKE(wkeEditorSelectAll)(view_); }
void WebViewHost::EditorUnSelect() { WKE(wkeEditorUnSelect)(view_); }
void WebViewHost::EditorCopy() { WKE(wkeEditorCopy)(view_); }
void WebViewHost::EditorCut() { WKE(wkeEditorCut)(view_); }
void WebViewHost::EditorPaste() { WKE(wkeEditorPaste)(view_); }
void WebViewHost::EditorDelete() { WKE(wkeEditorDelete)(view_); }
void WebViewHost::EditorUndo() { WKE(wkeEditorUndo)(view_); }
void WebViewHost::EditorRedo() { WKE(wkeEditorRedo)(view_); }
void WebViewHost::SetViewFocus() { WKE(wkeSetFocus)(view_); }
void WebViewHost::KillViewFocus() { WKE(wkeKillFocus)(view_); }

// These queries return the library's answer for this host's view as it comes.
bool WebViewHost::IsAwake() { return WKE(wkeIsAwake)(view_); }
bool WebViewHost::IsLoading() { return WKE(wkeIsLoading)(view_); }
bool WebViewHost::IsLoadingSucceeded() { return WKE(wkeIsLoadingSucceeded)(view_); }
bool WebViewHost::IsLoadingFailed() { return WKE(wkeIsLoadingFailed)(view_); }
bool WebViewHost::IsLoadingCompleted() { return WKE(wkeIsLoadingCompleted)(view_); }
bool WebViewHost::IsDocumentReady() { return WKE(wkeIsDocumentReady)(view_); }
int WebViewHost::GetWidth() { return WKE(wkeGetWidth)(view_); }
int WebViewHost::GetHeight() { return WKE(wkeGetHeight)(view_); }
int WebViewHost::GetContentWidth() { return WKE(wkeGetContentWidth)(view_); }
int WebViewHost::GetContentHeight() { return WKE(wkeGetContentHeight)(view_); }
bool WebViewHost::CanGoBack() { return WKE(wkeCanGoBack)(view_); }
bool WebViewHost::GoBack() { return WKE(wkeGoBack)(view_); }
bool WebViewHost::CanGoForward() { return WKE(wkeCanGoForward)(view_); }
bool WebViewHost::GoForward() { return WKE(wkeGoForward)(view_); }
HDC WebViewHost::GetViewDC() { return WKE(wkeGetViewDC)(view_); }
bool WebViewHost::IsCookieEnabled() { return WKE(wkeIsCookieEnabled)(view_); }
float WebViewHost::GetMediaVolume() { return WKE(wkeGetMediaVolume)(view_); }
float WebViewHost::GetZoomFactor() { return WKE(wkeGetZoomFactor)(view_); }
int WebViewHost::GetCursorInfoType() { return WKE(wkeGetCursorInfoType)(view_); }
jsExecState WebViewHost::GlobalExec() { return WKE(wkeGlobalExec)(view_); }
wkeWebFrameHandle WebViewHost::GetMainFrame() { return WKE(wkeWebFrameGetMainFrame)(view_); }
bool WebViewHost::IsProcessingUserGesture() { return WKE(wkeIsProcessingUserGesture)(view_); }
bool WebViewHost::IsMainFrame(wkeWebFrameHandle f) { return WKE(wkeIsMainFrame)(view_, f); }
bool WebViewHost::IsWebRemoteFrame(wkeWebFrameHandle f) { return WKE(wkeIsWebRemoteFrame)(view_, f); }
jsExecState WebViewHost::GetGlobalExecByFrame(wkeWebFrameHandle f) { return WKE(wkeGetGlobalExecByFrame)(view_, f); }

// ---- texts and numbers ----------------------------------------------------------------------------------

std::string WebViewHost::GetSource() { return Copied(WKE(wkeGetSource)(view_)); }
void WebViewHost::SetDebugConfig(const std::string& name, const std::string& value) {
  // Only the value is converted to UTF-8. The name is passed as given.
  WKE(wkeSetDebugConfig)(view_, name.c_str(), Utf8Of(value).c_str());
}
void WebViewHost::SetDebugConfigRaw(const std::string& name, const std::string& value) {
  // Raw variant: both name and value go to the library byte for byte.
  WKE(wkeSetDebugConfig)(view_, name.c_str(), value.c_str());
}
std::string WebViewHost::GetName() { return Copied(WKE(wkeGetName)(view_)); }
void WebViewHost::SetName(const std::string& name) { WKE(wkeSetName)(view_, name.c_str()); }
// Plain text is read in the local code page. The W variant below takes a block of UTF-16 bytes
// instead.
void WebViewHost::SetUserAgent(const std::string& agent) { WKE(wkeSetUserAgentW)(view_, TextToWide(agent).c_str()); }
void WebViewHost::SetUserAgentW(const ByteBlock& agent) { WKE(wkeSetUserAgentW)(view_, WideOf(agent).c_str()); }
// Returned byte for byte, with no conversion.
std::string WebViewHost::GetUserAgent() { return Copied(WKE(wkeGetUserAgent)(view_)); }
// Each W/plain pair below differs only in input: a UTF-16 byte block, or local text converted to
// wide.
void WebViewHost::LoadPageW(const ByteBlock& address) { WKE(wkeLoadW)(view_, WideOf(address).c_str()); }
void WebViewHost::LoadPage(const std::string& address) { WKE(wkeLoadW)(view_, TextToWide(address).c_str()); }
void WebViewHost::LoadURLW(const ByteBlock& address) { WKE(wkeLoadURLW)(view_, WideOf(address).c_str()); }
void WebViewHost::LoadURL(const std::string& address) { WKE(wkeLoadURLW)(view_, TextToWide(address).c_str()); }
void WebViewHost::LoadHTMLW(const ByteBlock& html) { WKE(wkeLoadHTMLW)(view_, WideOf(html).c_str()); }
void WebViewHost::LoadHTML(const std::string& html) { WKE(wkeLoadHTMLW)(view_, TextToWide(html).c_str()); }
void WebViewHost::LoadHtmlWithBaseUrl(const std::string& html, const std::string& baseUrl) {
  // Both the HTML and the base address are converted to UTF-8. The Raw variant passes the bytes as
  // they are.
  WKE(wkeLoadHtmlWithBaseUrl)(view_, Utf8Of(html).c_str(), Utf8Of(baseUrl).c_str());
}
void WebViewHost::LoadHtmlWithBaseUrlRaw(const std::string& html, const std::string& baseUrl) {
  WKE(wkeLoadHtmlWithBaseUrl)(view_, html.c_str(), baseUrl.c_str());
}
void WebViewHost::LoadFileW(const ByteBlock& path) { WKE(wkeLoadFileW)(view_, WideOf(path).c_str()); }
void WebViewHost::LoadFile(const std::string& path) { WKE(wkeLoadFileW)(view_, TextToWide(path).c_str()); }
void WebViewHost::PostURLW(const ByteBlock& address, const ByteBlock& data) {
  // The body is passed as bytes with its length from the block, so it may contain zeros and needs
  // no terminator.
  WKE(wkePostURLW)(view_, WideOf(address).c_str(), reinterpret_cast<const char*>(data.data()),
                   static_cast<int>(data.size()));
}
void WebViewHost::PostURL(const std::string& address, const ByteBlock& data) {
  WKE(wkePostURLW)(view_, TextToWide(address).c_str(), reinterpret_cast<const char*>(data.data()),
                   static_cast<int>(data.size()));
}
// Raw returns the library's bytes. GetURL converts them from UTF-8 to the local code page.
std::string WebViewHost::GetURLRaw() { return Copied(WKE(wkeGetURL)(view_)); }
std::string WebViewHost::GetURL() { return FromUtf8(WKE(wkeGetURL)(view_)); }
// The title is read through the wide getter. GetTitle converts it to local text, and GetTitleW
// returns its UTF-16 bytes.
std::string WebViewHost::GetTitle() { return FromWide(WKE(wkeGetTitleW)(view_)); }
ByteBlock WebViewHost::GetTitleW() { return WideBytes(WKE(wkeGetTitleW)(view_)); }
// Both cookie getters return text: GetCookie converts from UTF-8, and GetCookieW returns UTF-16
// bytes.
std::string WebViewHost::GetCookie() { return FromUtf8(WKE(wkeGetCookie)(view_)); }
ByteBlock WebViewHost::GetCookieW() { return WideBytes(WKE(wkeGetCookieW)(view_)); }
void WebViewHost::SetCookie(const std::string& address, const std::string& cookie) {
  // Address and cookie are passed byte for byte, with no conversion.
  WKE(wkeSetCookie)(view_, address.c_str(), cookie.c_str());
}
// Paths are given to the library in wide form, from either a UTF-16 block or local text.
void WebViewHost::SetCookieJarPathW(const ByteBlock& p) { WKE(wkeSetCookieJarPath)(view_, WideOf(p).c_str()); }
void WebViewHost::SetCookieJarPath(const std::string& p) { WKE(wkeSetCookieJarPath)(view_, TextToWide(p).c_str()); }
void WebViewHost::SetCookieJarFullPathW(const ByteBlock& p) {
  WKE(wkeSetCookieJarFullPath)(view_, WideOf(p).c_str());
}
void WebViewHost::SetCookieJarFullPath(const std::string& p) { WKE(wkeSetCookieJarFullPath)(view_, TextToWide(p).c_str()); }
void WebViewHost::SetLocalStorageFullPathW(const ByteBlock& p) {
  WKE(wkeSetLocalStorageFullPath)(view_, WideOf(p).c_str());
}
void WebViewHost::SetLocalStorageFullPath(const std::string& p) {
  WKE(wkeSetLocalStorageFullPath)(view_, TextToWide(p).c_str());
}
void WebViewHost::SetMediaVolume(float volume) { WKE(wkeSetMediaVolume)(view_, volume); }
void WebViewHost::SetZoomFactor(float factor) { WKE(wkeSetZoomFactor)(view_, factor); }
// UTF-16 units pass through WideOf unchanged. A script with a character outside the local code
// page, including a surrogate pair, reaches the library intact.
jsValue WebViewHost::RunJSW(const ByteBlock& script) { return WKE(wkeRunJSW)(view_, WideOf(script).c_str()); }
jsValue WebViewHost::RunJS(const std::string& script) { return WKE(wkeRunJSW)(view_, TextToWide(script).c_str()); }
// The narrow entry point gets the bytes as given, with no conversion.
jsValue WebViewHost::RunJSRaw(const std::string& script) { return WKE(wkeRunJS)(view_, script.c_str()); }
jsValue WebViewHost::RunJsByFrameRaw(wkeWebFrameHandle frame, const std::string& script, bool inClosure) {
  return WKE(wkeRunJsByFrame)(view_, frame, script.c_str(), inClosure);
}
jsValue WebViewHost::RunJsByFrame(wkeWebFrameHandle frame, const std::string& script, bool inClosure) {
  // The script is converted to UTF-8. RunJsByFrameRaw passes its bytes as they are.
  return WKE(wkeRunJsByFrame)(view_, frame, Utf8Of(script).c_str(), inClosure);
}
void WebViewHost::GetMainWorldScriptContext(wkeWebFrameHandle frame, void* context) {
  WKE(wkeWebFrameGetMainWorldScriptContext)(view_, frame, context);
}
void WebViewHost::SetUserKeyValue(const std::string& key, intptr_t value) {
  // Writes into the same key space the host uses for its own keys, such as its window, procedure
  // and thunk keys. Setting one of those keys here replaces what the host stored.
  WKE(wkeSetUserKeyValue)(view_, key.c_str(), reinterpret_cast<void*>(value));
}
intptr_t WebViewHost::GetUserKeyValue(const std::string& key) {
  // Returns whatever pointer value is stored under the key, read as an integer.
  return reinterpret_cast<intptr_t>(WKE(wkeGetUserKeyValue)(view_, key.c_str()));
}
void WebViewHost::SetViewNetInterface(const std::string& netInterface) {
  WKE(wkeSetViewNetInterface)(view_, netInterface.c_str());
}
void WebViewHost::GC(int interval) { WKE(wkeGC)(view_, interval); }
void WebViewHost::SetResourceGc(int interval) { WKE(wkeSetResourceGc)(view_, interval); }
void WebViewHost::SetDeviceParameter(const std::string& device, const std::string& text, int number, float real) {
  // All text arguments are passed byte for byte.
  WKE(wkeSetDeviceParameter)(view_, device.c_str(), text.c_str(), number, real);
}
void WebViewHost::AddPluginDirectory(const std::string& folder) {
  // The folder is converted from local text to wide. The W variant takes UTF-16 bytes.
  WKE(wkeAddPluginDirectory)(view_, TextToWide(folder).c_str());
}
void WebViewHost::AddPluginDirectoryW(const ByteBlock& folder) {
  WKE(wkeAddPluginDirectory)(view_, WideOf(folder).c_str());
}
void WebViewHost::InsertCSSByFrame(wkeWebFrameHandle frame, const std::string& css) {
  // CSS is converted to UTF-8 before insertion.
  WKE(wkeInsertCSSByFrame)(view_, frame, Utf8Of(css).c_str());
}
// The frame address is returned byte for byte.
std::string WebViewHost::GetFrameUrl(wkeWebFrameHandle frame) { return Copied(WKE(wkeGetFrameUrl)(view_, frame)); }
void WebViewHost::PerformCookieCommand(int command) { WKE(wkePerformCookieCommand)(view_, command); }
// MHTML is converted from UTF-8 to local text. The Raw variant returns the bytes as they are.
std::string WebViewHost::SerializeToMHTML() { return FromUtf8(WKE(wkeUtilSerializeToMHTML)(view_)); }
std::string WebViewHost::SerializeToMHTMLRaw() { return Copied(WKE(wkeUtilSerializeToMHTML)(view_)); }

// The library's proxy record: type (int32) at 0, host (UTF-8, at most 99 bytes) at 4, port (low 16
// bits) at 104, user name at 106 and password at 156 (UTF-8, at most 49 bytes each). The block is
// wiped before it is freed: the password is passed on, never kept.
void WebViewHost::SetProxy(int type, const std::string& host, int port, const std::string& userName,
                           const std::string& password) {
  // The record starts zero-filled, so every text field ends in at least one zero byte. The writes
  // reach byte 205, so kWkeProxySize must be at least 206.
  auto* record = static_cast<uint8_t*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, kWkeProxySize));
  if (!record) return;
  auto put = [&](size_t offset, const std::string& text, size_t limit) {
    std::string utf8 = Utf8Of(text);
    // A longer text is cut at limit bytes. For example, a 120-byte host keeps its first 99 bytes.
    std::memcpy(record + offset, utf8.data(), std::min(utf8.size(), limit));
  };
  WriteLe32(record, static_cast<uint32_t>(type));
  put(4, host, 99);
  // Only the low 16 bits are kept. For example, 8080 is written as 90 1F, and 70000 becomes 4464.
  WriteLe16(record + 104, static_cast<uint16_t>(port));
  put(106, userName, 49);
  put(156, password, 49);
  WKE(wkeSetViewProxy)(view_, record);
  // The whole record, password included, is wiped before the memory goes back to the heap.
  SecureZeroMemory(record, kWkeProxySize);
  HeapFree(GetProcessHeap(), 0, record);
}

void WebViewHost::SetDragFiles(int clientX, int clientY, int screenX, int screenY,
                               const std::vector<std::string>& files) {
  std::vector<wkeString> list;
  list.reserve(files.size());
  for (const std::string& file : files) {
    std::wstring wide = TextToWide(file);
    // Each path is converted from local text to wide, and the string is created with its length in
    // UTF-16 units.
    list.push_back(WKE(wkeCreateStringW)(wide.c_str(), wide.size()));  // length in UTF-16 units
  }
  POINT client{clientX, clientY};
  POINT screen{screenX, screenY};
  // The library gets the array and its count. An empty list gives count 0.
  WKE(wkeSetDragFiles)(view_, &client, &screen, list.data(), static_cast<int>(list.size()));
}

ByteBlock WebViewHost::CapturePageBitmap() {
  // With no view there is nothing to capture, and an empty block is returned.
  if (!view_) return {};
  // The largest picture taken: 256 MiB of pixels. The page chooses its content size.
  constexpr uint64_t kMaxPixelBytes = 256ull << 20;
  // Scrollbars are hidden before measuring, so the content size does not include them.
  WKE(wkeRunJS)(view_, "document.body.style.overflow='hidden'");
  int width = WKE(wkeGetWidth)(view_);
  // The current view size is saved so it can be restored after the capture.
  int height = WKE(wkeGetHeight)(view_);
  int contentWidth = WKE(wkeGetContentWidth)(view_);
  int contentHeight = WKE(wkeGetContentHeight)(view_);
  // Negative sizes are clamped to 0 before multiplying, and 64 bits hold any product of two ints
  // times 4. Example: 1280 by 20000 gives 102,400,000 bytes.
  uint64_t n = static_cast<uint64_t>(std::max(contentWidth, 0)) * static_cast<uint64_t>(std::max(contentHeight, 0)) * 4;
  // An empty page, or one over 256 MiB, is refused before any resize, with overflow shown again.
  // Example: 4000 by 20000 gives 320,000,000 bytes and is refused.
  if (contentWidth <= 0 || contentHeight <= 0 || n > kMaxPixelBytes) {
    WKE(wkeRunJS)(view_, "document.body.style.overflow='visible'");
    return {};
  }
  // The view is resized to the full content, so one paint draws the whole page.
  WKE(wkeResize)(view_, contentWidth, contentHeight);
  // A 54-byte header (14 bytes of file header, 40 of info header) is followed by 4 bytes per
  // pixel.
  ByteBlock image(54 + static_cast<size_t>(n), 0);
  // The pixels are painted straight after the header.
  WKE(wkePaint)(view_, image.data() + 54, 0);
  uint8_t* header = image.data();
  header[0] = 'B';
  header[1] = 'M';
  // The file size fits in 32 bits because n is at most 256 MiB.
  WriteLe32(header + 2, static_cast<uint32_t>(54 + n));
  WriteLe32(header + 10, 54);
  WriteLe32(header + 14, 40);
  WriteLe32(header + 18, static_cast<uint32_t>(contentWidth));
  // A negative height marks a top-down bitmap, matching the order in which the rows were painted.
  WriteLe32(header + 22, static_cast<uint32_t>(-contentHeight));  // rows run top-down
  WriteLe16(header + 26, 1);
  WriteLe16(header + 28, 32);
  // 1 plane, 32 bits per pixel, and compression 0, meaning uncompressed.
  WriteLe32(header + 30, 0);
  WriteLe32(header + 34, static_cast<uint32_t>(n));
  // Resolution of 3780 pixels per metre on both axes, about 96 per inch.
  WriteLe32(header + 38, 3780);
  WriteLe32(header + 42, 3780);
  // The saved size and visible overflow are restored only on this path. The refused path never
  // resized the view.
  WKE(wkeResize)(view_, width, height);
  WKE(wkeRunJS)(view_, "document.body.style.overflow='visible'");
  return image;
}

// ---- callback registrations ---------------------------------------------------------------------------

#define LUMO_REGISTER(Key, Slots, Adapter, Function)               \
  ReplaceAdapter(Key, AsRoutine(handler), Slots);                  \
  WKE(Function)(view_, &Adapter, param)

// Each setter below stores a thunk for the user's handler, then registers the shared adapter with
// param. Calling a setter again replaces the thunk, and the adapter stays the same.
void WebViewHost::SetTitleChangedHandler(TitleChangedHandler handler, void* param) {
  LUMO_REGISTER("wvOnTitleChange", 3, TitleChangedAdapter, wkeOnTitleChanged);
}
void WebViewHost::SetURLChangedHandler(URLChangedHandler handler, void* param) {
  LUMO_REGISTER("wvOnUrlChange", 3, URLChangedAdapter, wkeOnURLChanged);
}
void WebViewHost::SetURLChanged2Handler(URLChanged2Handler handler, void* param) {
  LUMO_REGISTER("wvOnUrlChange2", 4, URLChanged2Adapter, wkeOnURLChanged2);
}
void WebViewHost::SetAlertHandler(AlertHandler handler, void* param) {
  LUMO_REGISTER("wvOnAlertBox", 3, AlertAdapter, wkeOnAlertBox);
}
void WebViewHost::SetConfirmHandler(ConfirmHandler handler, void* param) {
  LUMO_REGISTER("wvOnConfirmBox", 3, ConfirmAdapter, wkeOnConfirmBox);
}
void WebViewHost::SetPromptHandler(PromptHandler handler, void* param) {
  LUMO_REGISTER("wvOnPromptBox", 5, PromptAdapter, wkeOnPromptBox);
}
void WebViewHost::SetNavigationHandler(NavigationHandler handler, void* param) {
  LUMO_REGISTER("wvOnNavigation", 4, NavigationAdapter, wkeOnNavigation);
}
void WebViewHost::SetCreateViewHandler(CreateViewHandler handler, void* param) {
  LUMO_REGISTER("wvOnCreateView", 5, CreateViewAdapter, wkeOnCreateView);
}
void WebViewHost::SetDocumentReadyHandler(DocumentReadyHandler handler, void* param) {
  LUMO_REGISTER("wvOnDocumentReady", 2, DocumentReadyAdapter, wkeOnDocumentReady);
}
void WebViewHost::SetDocumentReady2Handler(DocumentReady2Handler handler, void* param) {
  LUMO_REGISTER("wvOnDocumentReady2", 3, DocumentReady2Adapter, wkeOnDocumentReady2);
}
void WebViewHost::SetLoadingFinishHandler(LoadingFinishHandler handler, void* param) {
  LUMO_REGISTER("wvOnLoadingFinish", 5, LoadingFinishAdapter, wkeOnLoadingFinish);
}
void WebViewHost::SetDownloadHandler(DownloadHandler handler, void* param) {
  // DownloadAdapter returns the handler's bool. Once the key is cleared, it returns false.
  LUMO_REGISTER("wvOnDownload", 3, DownloadAdapter, wkeOnDownload);
}
void WebViewHost::SetConsoleHandler(ConsoleHandler handler, void* param) {
  LUMO_REGISTER("wvOnConsole", 7, ConsoleAdapter, wkeOnConsole);
}
void WebViewHost::SetLoadUrlBeginHandler(LoadUrlBeginHandler handler, void* param) {
  LUMO_REGISTER("wvOnLoadUrlBegin", 4, LoadUrlBeginAdapter, wkeOnLoadUrlBegin);
}
void WebViewHost::SetLoadUrlEndHandler(LoadUrlEndHandler handler, void* param) {
  LUMO_REGISTER("wvOnLoadUrlEnd", 6, LoadUrlEndAdapter, wkeOnLoadUrlEnd);
}
void WebViewHost::SetDidCreateScriptContextHandler(DidCreateScriptContextHandler handler, void* param) {
  LUMO_REGISTER("wvOnDidCreateScriptContext", 6, DidCreateScriptContextAdapter, wkeOnDidCreateScriptContext);
}
void WebViewHost::SetWillReleaseScriptContextHandler(WillReleaseScriptContextHandler handler, void* param) {
  LUMO_REGISTER("wvOnWillReleaseScriptContext", 5, WillReleaseScriptContextAdapter, wkeOnWillReleaseScriptContext);
}
void WebViewHost::SetResponseHandler(ResponseHandler handler, void* param) {
  LUMO_REGISTER("wvOnResponse", 4, ResponseAdapter, wkeNetOnResponse);
}
void WebViewHost::SetMouseOverUrlChangedHandler(MouseOverUrlChangedHandler handler, void* param) {
  LUMO_REGISTER("wvOnMouseOverUrlChanged", 3, MouseOverUrlChangedAdapter, wkeOnMouseOverUrlChanged);
}
void WebViewHost::SetWillMediaLoadHandler(WillMediaLoadHandler handler, void* param) {
  LUMO_REGISTER("wvOnWillMediaLoad", 4, WillMediaLoadAdapter, wkeOnWillMediaLoad);
}
#undef LUMO_REGISTER

void WebViewHost::ShowDevtoolsW(const ByteBlock& path, ShowDevtoolsHandler handler, void* param) {
  // Both ShowDevtools overloads share one key, so a later call replaces the earlier handler.
  ReplaceAdapter("wvOnShowDevtools", AsRoutine(handler), 2);
  WKE(wkeShowDevtools)(view_, WideOf(path).c_str(), &ShowDevtoolsAdapter, param);
}

void WebViewHost::ShowDevtools(const std::string& path, ShowDevtoolsHandler handler, void* param) {
  ReplaceAdapter("wvOnShowDevtools", AsRoutine(handler), 2);
  WKE(wkeShowDevtools)(view_, TextToWide(path).c_str(), &ShowDevtoolsAdapter, param);
}

int WebViewHost::NetGetFavicon(NetGetFaviconHandler handler, void* param) {
  ReplaceAdapter("wvOnNetGetFavicon", AsRoutine(handler), 4);
  // The thunk stays under its key until replaced or the view is destroyed. The library's answer is
  // returned as it comes.
  return WKE(wkeNetGetFavicon)(view_, &NetGetFaviconAdapter, param);
}

void WebViewHost::VisitAllCookie(CookieVisitorHandler visitor, void* param) {
  // The visitor's thunk stays after the visit. It is released by the next visit or by DestroyView.
  ReplaceAdapter(kCookieVisitorKey, AsRoutine(visitor), 8);
  // The outer value is saved, so a visitor that starts a visit on another host gets its own view
  // back afterwards. Example: A visits, and its visitor calls B's VisitAllCookie. During B's visit
  // the record names B, and afterwards it names A again.
  wkeWebView outer = cookie_visit.view;
  cookie_visit.view = view_;
  WKE(wkeVisitAllCookie)(view_, param, &CookieVisitorAdapter);
  // Restored after the visit ends. Outside any visit the record is null again.
  cookie_visit.view = outer;
}

// The adapters stay under their keys until the next request replaces them or the view goes, so
// the library can call them for as long as the request runs.
int WebViewHost::NetStartUrlRequest(void* request, void* param, WillRedirectHandler willRedirect,
                                    DidReceiveResponseHandler didReceiveResponse,
                                    DidReceiveDataHandler didReceiveData, DidFailHandler didFail,
                                    DidFinishLoadingHandler didFinishLoading) {
  // Zero-initialised, so each callback that was not given stays null and its adapter is not passed
  // to the library.
  wkeUrlRequestCallbacks callbacks{};
  if (willRedirect) {
    // The keys are per view, not per request. A later request on the same view replaces these
    // thunks.
    ReplaceAdapter("wvWillRedirectCallback", AsRoutine(willRedirect), 5);
    callbacks.willRedirectCallback = &WillRedirectAdapter;
  }
  if (didReceiveResponse) {
    ReplaceAdapter("wvDidReceiveResponseCallback", AsRoutine(didReceiveResponse), 4);
    callbacks.didReceiveResponseCallback = &DidReceiveResponseAdapter;
  }
  if (didReceiveData) {
    ReplaceAdapter("wvDidReceiveDataCallback", AsRoutine(didReceiveData), 5);
    callbacks.didReceiveDataCallback = &DidReceiveDataAdapter;
  }
  if (didFail) {
    ReplaceAdapter("wvDidFailCallback", AsRoutine(didFail), 4);
    callbacks.didFailCallback = &DidFailAdapter;
  }
  if (didFinishLoading) {
    ReplaceAdapter("wvDidFinishLoadingCallback", AsRoutine(didFinishLoading), 5);  // the double takes two
    callbacks.didFinishLoadingCallback = &DidFinishLoadingAdapter;
  }
  // The library's answer to the request start is returned as it comes.
  return WKE(wkeNetStartUrlRequest)(view_, request, param, &callbacks);
}

}  // namespace lumo
