// node.dll, the stand-in web view library. It keeps views with their windows, user keys, callbacks
// and a picture in a memory DC; it renders no HTML. A page given as HTML shows its body's background
// colour; a page given by address shows the same background with a short notice that the page
// cannot be shown here and the address asked for. Bound script functions, page dialogs and the
// call log are reached through the test hooks (node_test_hooks.h).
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

#include "common/gdi/gdi_owners.h"
#include "platform/webview/standin/node_test_hooks.h"
#include "platform/webview/standin/page_background.h"

struct LumoWkeString {
  std::wstring text;
};

// One script call's state: its arguments and the values made during it. Values live in a deque so
// the texts handed out by jsToTempStringW stay put while more values are made.
struct LumoWkeExecState {
  std::vector<std::wstring> args;
  std::deque<std::wstring> values;
};

// A callback the page calls, with the value handed back to it.
template <class F>
struct Hook {
  F fn = nullptr;
  void* param = nullptr;
};

struct LumoWkeView {
  int id = 0;
  HWND window = nullptr;
  int width = 0;
  int height = 0;
  // The bitmap is declared before the DC, so the DC (which holds it selected) goes first.
  lumo::gdi::Bitmap bitmap;
  lumo::gdi::MemoryDc dc;
  HGDIOBJ firstBitmap = nullptr;
  uint32_t* bits = nullptr;
  int bitmapWidth = 0;
  int bitmapHeight = 0;
  COLORREF background = RGB(255, 255, 255);
  bool showsAddress = false;
  bool loaded = false;
  bool transparent = false;
  bool focused = false;
  bool awake = true;
  bool cookieEnabled = true;
  float mediaVolume = 1.0f;
  float zoomFactor = 1.0f;
  std::wstring address;
  std::string addressUtf8;
  std::string name;
  std::string userAgent = "LumoWebViewStandIn";
  std::string cookie;
  std::map<std::string, void*> userKeys;  // keys are byte strings ("左键按下" is not ASCII)
  std::map<std::string, bool> flags;
  wkePaintUpdatedCallback paint = nullptr;
  void* paintParam = nullptr;
  Hook<wkeAlertBoxCallback> alert;
  Hook<wkeConfirmBoxCallback> confirm;
  Hook<wkePromptBoxCallback> prompt;
  std::wstring lastScript;  // the last script given to wkeRunJSW
  Hook<wkeDownloadCallback> download;
  std::map<std::string, std::pair<const void*, void*>> otherCallbacks;  // recorded, never called

  ~LumoWkeView() {
    if (dc && firstBitmap) SelectObject(dc.get(), firstBitmap);
  }
};

namespace {

constexpr jsValue kUndefinedValue = 1;
constexpr jsValue kStringTag = 4;
constexpr size_t kLogLimit = 20000;
constexpr int kMaxViewSide = 16384;
const wkeWebFrameHandle kMainFrame = reinterpret_cast<wkeWebFrameHandle>(static_cast<intptr_t>(1));

struct Binding {
  wkeJsNativeFunction fn = nullptr;
  void* param = nullptr;
  unsigned argCount = 0;
};

struct Library {
  bool initialized = false;
  int nextViewId = 1;
  std::set<LumoWkeView*> views;
  LumoWkeView* newest = nullptr;
  std::map<std::string, Binding> bindings;
  std::deque<std::string> log;
  std::wstring lastUrl;
  LumoWkeExecState globalExec;
  std::vector<LumoWkeExecState*> liveExec;  // the global state, then the calls in progress
  std::vector<std::unique_ptr<LumoWkeString>> madeStrings;
  HWND automation = nullptr;
};

Library& Lib() {
  static Library library;
  return library;
}

LumoWkeView* Live(wkeWebView view) {
  return view && Lib().views.count(view) ? view : nullptr;
}

LumoWkeExecState* LiveExec(jsExecState es) {
  Library& lib = Lib();
  if (es == &lib.globalExec) return es;
  for (LumoWkeExecState* live : lib.liveExec) {
    if (live == es) return es;
  }
  return nullptr;
}

std::string Utf8(const wchar_t* text, size_t length) {
  if (!text || length == 0) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(std::max(n, 0)), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), n, nullptr, nullptr);
  return out;
}

std::string Utf8(const wchar_t* text) { return text ? Utf8(text, wcslen(text)) : std::string(); }

std::wstring FromUtf8(const char* text) {
  if (!text || !*text) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(std::max(n, 1)), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
  out.resize(wcslen(out.c_str()));
  return out;
}

// ---- call log -------------------------------------------------------------------------------

struct Callback {
  const void* address;
};
template <class F>
Callback Cb(F f) {
  return Callback{reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(f))};
}

std::string Hex(uintptr_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(value));
  return buffer;
}

std::string Fmt(wkeWebView view) {
  if (!view) return "null";
  return Live(view) ? "v" + std::to_string(view->id) : "v?";
}
std::string Fmt(bool value) { return value ? "1" : "0"; }
std::string Fmt(int value) { return std::to_string(value); }
std::string Fmt(unsigned value) { return std::to_string(value); }
std::string Fmt(long value) { return std::to_string(value); }
std::string Fmt(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}
std::string Fmt(const wchar_t* text) { return text ? "\"" + Utf8(text) + "\"" : "null"; }
std::string Fmt(const char* text) { return text ? "\"" + std::string(text) + "\"" : "null"; }
std::string Fmt(const void* pointer) { return pointer ? Hex(reinterpret_cast<uintptr_t>(pointer)) : "null"; }
std::string Fmt(HWND window) { return Fmt(static_cast<const void*>(window)); }
std::string Fmt(Callback callback) { return callback.address ? "cb" : "null"; }
std::string Fmt(const std::string& text) { return text; }

void Record(std::string line) {
  Library& lib = Lib();
  if (lib.log.size() >= kLogLimit) lib.log.pop_front();
  lib.log.push_back(std::move(line));
}

template <class... A>
void Log(const char* name, const A&... args) {
  std::string line = name;
  line += '(';
  bool first = true;
  ((line += (first ? "" : ","), line += Fmt(args), first = false), ...);
  line += ')';
  Record(std::move(line));
}

// ---- picture ----------------------------------------------------------------------------------

void EnsureBitmap(LumoWkeView* v) {
  int w = std::max(v->width, 1);
  int h = std::max(v->height, 1);
  if (v->bitmap && v->bitmapWidth == w && v->bitmapHeight == h) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // rows top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  lumo::gdi::Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) return;
  HGDIOBJ previous = SelectObject(v->dc.get(), bitmap.get());
  if (!v->firstBitmap) v->firstBitmap = previous;
  v->bitmap = std::move(bitmap);
  v->bits = static_cast<uint32_t*>(bits);
  v->bitmapWidth = w;
  v->bitmapHeight = h;
}

COLORREF TextColourOn(COLORREF background) {
  int luminance = (GetRValue(background) * 30 + GetGValue(background) * 59 + GetBValue(background) * 11) / 100;
  return luminance < 128 ? RGB(230, 230, 230) : RGB(40, 40, 40);
}

void Draw(LumoWkeView* v) {
  EnsureBitmap(v);
  if (!v->bitmap) return;
  RECT all{0, 0, v->bitmapWidth, v->bitmapHeight};
  HDC dc = v->dc.get();
  lumo::gdi::Brush brush(CreateSolidBrush(v->background));
  FillRect(dc, &all, brush.get());
  if (v->showsAddress) {
    static const wchar_t kNotice[] =
        L"Web view stand-in: the service page cannot be shown (no browser engine, no network)";
    lumo::gdi::SelectGuard font(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColourOn(v->background));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    int line = std::max<int>(metrics.tmHeight + 2, 14);
    TextOutW(dc, 10, 8, kNotice, static_cast<int>(wcslen(kNotice)));
    TextOutW(dc, 10, 8 + line, v->address.c_str(), static_cast<int>(std::min<size_t>(v->address.size(), 2048)));
  }
  GdiFlush();
  // GDI leaves the alpha bytes at 0; an opaque page is opaque for layered windows too.
  size_t count = static_cast<size_t>(v->bitmapWidth) * static_cast<size_t>(v->bitmapHeight);
  for (size_t i = 0; i < count; ++i) v->bits[i] |= 0xFF000000u;
}

void Repaint(LumoWkeView* v) {
  Draw(v);
  if (v->paint) v->paint(v, v->paintParam, v->dc.get(), 0, 0, v->width, v->height);
}

void ShowHtml(LumoWkeView* v, const std::wstring& html) {
  std::optional<uint32_t> rgb =
      lumo::PageBackground(std::u16string_view(reinterpret_cast<const char16_t*>(html.data()), html.size()));
  v->background = rgb ? RGB(*rgb >> 16 & 0xFF, *rgb >> 8 & 0xFF, *rgb & 0xFF) : RGB(255, 255, 255);
  v->showsAddress = false;
  v->address.clear();
  v->addressUtf8.clear();
  v->loaded = true;
  Repaint(v);
}

void ShowAddress(LumoWkeView* v, const wchar_t* address) {
  v->address = address ? address : L"";
  v->addressUtf8 = Utf8(v->address.c_str(), v->address.size());
  v->showsAddress = true;
  v->loaded = true;
  Repaint(v);
}

void FreeView(LumoWkeView* v) { delete v; }

// ---- script values ------------------------------------------------------------------------------

jsValue MakeString(LumoWkeExecState* es, std::wstring text) {
  es->values.push_back(std::move(text));
  return (static_cast<jsValue>(es->values.size()) << 8) | kStringTag;
}

const std::wstring* StringOf(LumoWkeExecState* es, jsValue value) {
  if ((value & 0xFF) != kStringTag) return nullptr;
  uint64_t index = static_cast<uint64_t>(value) >> 8;
  if (index == 0 || index > es->values.size()) return nullptr;
  return &es->values[static_cast<size_t>(index - 1)];
}

// ---- test hooks ---------------------------------------------------------------------------------

int CopyOut(const std::wstring& text, wchar_t* out, int capacity) {
  if (out && capacity > 0) {
    size_t n = std::min(text.size(), static_cast<size_t>(capacity - 1));
    std::copy_n(text.data(), n, out);
    out[n] = L'\0';
  }
  return static_cast<int>(text.size());
}

int CallBound(const std::string& name, const std::vector<std::wstring>& args, std::wstring* answer) {
  Library& lib = Lib();
  auto it = lib.bindings.find(name);
  if (it == lib.bindings.end() || !it->second.fn) return -1;
  Binding binding = it->second;
  LumoWkeExecState es;
  es.args = args;
  if (es.args.size() > binding.argCount && binding.argCount > 0) es.args.resize(binding.argCount);
  lib.liveExec.push_back(&es);
  jsValue result = binding.fn(&es, binding.param);
  lib.liveExec.erase(std::find(lib.liveExec.begin(), lib.liveExec.end(), &es));
  const std::wstring* text = StringOf(&es, result);
  if (!text) text = StringOf(&lib.globalExec, result);
  if (!text) return 0;
  *answer = *text;
  return 1;
}

LumoWkeView* Target(wkeWebView view) { return view ? Live(view) : Lib().newest; }

// The view the channel names by its log number; no number (or 0) names the newest view.
LumoWkeView* TargetById(const std::wstring& id) {
  int number = id.empty() ? 0 : _wtoi(id.c_str());
  if (number == 0) return Lib().newest;
  for (LumoWkeView* v : Lib().views) {
    if (v->id == number) return v;
  }
  return nullptr;
}

// Runs the view's download callback as the library would when its page starts a download.
int FireDownload(LumoWkeView* v, const wchar_t* address) {
  if (!v || !v->download.fn) return -1;
  std::string url = Utf8(address ? address : L"");
  return v->download.fn(v, v->download.param, url.c_str()) ? 1 : 0;
}

// The page moves by itself: the view shows the address as after a load, but the program asked
// for none, so the last loaded address stays.
int Navigate(LumoWkeView* v, const wchar_t* address) {
  if (!v) return -1;
  Log("navigate", static_cast<wkeWebView>(v), address);
  ShowAddress(v, address);
  return 1;
}

int FireAlert(wkeWebView view, const wchar_t* message) {
  LumoWkeView* v = Target(view);
  if (!v || !v->alert.fn) return -1;
  LumoWkeString text{message ? message : L""};
  v->alert.fn(v, v->alert.param, &text);
  return 1;
}

int FireConfirm(wkeWebView view, const wchar_t* message) {
  LumoWkeView* v = Target(view);
  if (!v || !v->confirm.fn) return -1;
  LumoWkeString text{message ? message : L""};
  return v->confirm.fn(v, v->confirm.param, &text) ? 1 : 0;
}

int FirePrompt(wkeWebView view, const wchar_t* message, const wchar_t* defaultText, std::wstring* result) {
  LumoWkeView* v = Target(view);
  if (!v || !v->prompt.fn) return -1;
  LumoWkeString text{message ? message : L""};
  LumoWkeString initial{defaultText ? defaultText : L""};
  LumoWkeString answer;
  bool ok = v->prompt.fn(v, v->prompt.param, &text, &initial, &answer);
  if (ok) *result = answer.text;
  return ok ? 1 : 0;
}

std::string CallLogText() {
  std::string text;
  for (const std::string& line : Lib().log) {
    text += line;
    text += '\n';
  }
  return text;
}

// The automation channel: WM_COPYDATA in, WM_COPYDATA back to the sender's window.
LRESULT CALLBACK AutomationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace lumo::webview_test;
  if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  HWND reply = reinterpret_cast<HWND>(wParam);
  if (!data) return FALSE;
  std::vector<std::wstring> fields;
  const auto* units = static_cast<const wchar_t*>(data->lpData);
  size_t count = data->lpData ? data->cbData / sizeof(wchar_t) : 0;
  std::wstring field;
  for (size_t i = 0; i < count; ++i) {
    if (units[i] == L'\0') {
      fields.push_back(std::move(field));
      field.clear();
    } else {
      field += units[i];
    }
  }
  if (!field.empty()) fields.push_back(std::move(field));
  auto at = [&](size_t i) { return i < fields.size() ? fields[i] : std::wstring(); };

  intptr_t status = 0;
  std::wstring answer;
  switch (data->dwData) {
    case kCallBound: {
      std::vector<std::wstring> args(fields.size() > 1 ? fields.begin() + 1 : fields.end(), fields.end());
      status = CallBound(Utf8(at(0).c_str()), args, &answer);
      break;
    }
    case kFireAlert: status = FireAlert(nullptr, at(0).c_str()); break;
    case kFireConfirm: status = FireConfirm(nullptr, at(0).c_str()); break;
    case kFirePrompt: status = FirePrompt(nullptr, at(0).c_str(), at(1).c_str(), &answer); break;
    case kLastUrl: answer = Lib().lastUrl; status = 1; break;
    case kCallLog: answer = FromUtf8(CallLogText().c_str()); status = 1; break;
    case kClearCallLog: Lib().log.clear(); status = 1; break;
    case kFireDownload: status = FireDownload(TargetById(at(1)), at(0).c_str()); break;
    case kNavigate: status = Navigate(TargetById(at(1)), at(0).c_str()); break;
    case kLastScript:
    case kViewUrl: {
      LumoWkeView* v = TargetById(at(0));
      status = v ? 1 : -1;
      if (v) answer = data->dwData == kLastScript ? v->lastScript : v->address;
      break;
    }
    default: status = -1; break;
  }
  if (reply && IsWindow(reply)) {
    COPYDATASTRUCT out{};
    out.dwData = static_cast<ULONG_PTR>(status);
    out.cbData = static_cast<DWORD>(answer.size() * sizeof(wchar_t));
    out.lpData = answer.empty() ? nullptr : answer.data();
    // SMTO_BLOCK: nothing else sent to this thread runs inside the reply (see the framework's
    // automation server); a sender that gave up does not hold the program for long.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(reply, WM_COPYDATA, reinterpret_cast<WPARAM>(window), reinterpret_cast<LPARAM>(&out),
                        SMTO_BLOCK, 10000, &ignored);
  }
  return TRUE;
}

HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&AutomationProc), &module);
  return module;
}

void StartAutomation() {
  using namespace lumo::webview_test;
  wchar_t value[8] = {};
  DWORD n = GetEnvironmentVariableW(kAutomationEnvironment, value, 8);
  if (n != 1 || value[0] != L'1' || Lib().automation) return;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = AutomationProc;
  windowClass.hInstance = ThisModule();
  windowClass.lpszClassName = kAutomationClass;
  RegisterClassW(&windowClass);
  std::wstring title = kAutomationTitlePrefix + std::to_wstring(GetCurrentProcessId());
  Lib().automation = CreateWindowExW(0, kAutomationClass, title.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     windowClass.hInstance, nullptr);
}

void StopAutomation() {
  if (Lib().automation) DestroyWindow(Lib().automation);
  Lib().automation = nullptr;
}

void SetFlag(wkeWebView view, const char* name, bool enabled) {
  Log(name, view, enabled);
  if (LumoWkeView* v = Live(view)) v->flags[name] = enabled;
}

void Action(wkeWebView view, const char* name) { Log(name, view); }

// A query this library has one answer to, whatever the view.
template <class T>
T Answer(wkeWebView view, const char* name, T answer) {
  Log(name, view);
  return answer;
}

// A query of one of the view's own values; an empty answer for a view this library did not make or
// has destroyed.
template <class T>
T Field(wkeWebView view, const char* name, T LumoWkeView::*field) {
  Log(name, view);
  LumoWkeView* v = Live(view);
  return v ? v->*field : T{};
}

// The same for a text value, answered as the view's own C string.
const char* TextField(wkeWebView view, const char* name, std::string LumoWkeView::*field) {
  Log(name, view);
  LumoWkeView* v = Live(view);
  return v ? (v->*field).c_str() : nullptr;
}

// Keeps the callback the page calls with its value, logged.
template <class F>
void SetHook(wkeWebView view, const char* name, Hook<F> LumoWkeView::*hook, F callback, void* param) {
  Log(name, view, Cb(callback), static_cast<const void*>(param));
  if (LumoWkeView* v = Live(view)) v->*hook = {callback, param};
}

// Sets one of the view's own values, logged with it.
template <class T>
void SetField(wkeWebView view, const char* name, T LumoWkeView::*field, T value) {
  Log(name, view, value);
  if (LumoWkeView* v = Live(view)) v->*field = value;
}

template <class F>
void Register(wkeWebView view, const char* name, F callback, void* param) {
  Log(name, view, Cb(callback), static_cast<const void*>(param));
  LumoWkeView* v = Live(view);
  if (!v) return;
  if (callback) {
    v->otherCallbacks[name] = {Cb(callback).address, param};
  } else {
    v->otherCallbacks.erase(name);
  }
}

}  // namespace

extern "C" {

// ---- library state ------------------------------------------------------------------------------

bool WKE_CALL wkeIsInitialize() {
  Log("wkeIsInitialize");
  return Lib().initialized;
}

void WKE_CALL wkeInitialize() {
  Log("wkeInitialize");
  Library& lib = Lib();
  if (lib.initialized) return;
  lib.initialized = true;
  lib.liveExec.assign(1, &lib.globalExec);
  StartAutomation();
}

void WKE_CALL wkeInitializeEx(const void* settings) {
  Log("wkeInitializeEx", settings);
  wkeInitialize();
}

void WKE_CALL wkeFinalize() {
  Log("wkeFinalize");
  Library& lib = Lib();
  for (LumoWkeView* v : lib.views) FreeView(v);
  lib.views.clear();
  lib.newest = nullptr;
  lib.madeStrings.clear();
  lib.globalExec.values.clear();
  StopAutomation();
  lib.initialized = false;
}

// ---- views --------------------------------------------------------------------------------------

wkeWebView WKE_CALL wkeCreateWebView() {
  Library& lib = Lib();
  if (!lib.initialized) {
    Log("wkeCreateWebView", std::string("not initialised"));
    return nullptr;
  }
  auto* v = new LumoWkeView;
  v->id = lib.nextViewId++;
  v->dc.reset(CreateCompatibleDC(nullptr));
  lib.views.insert(v);
  lib.newest = v;
  Draw(v);
  Log("wkeCreateWebView", std::string("v") + std::to_string(v->id));
  return v;
}

void WKE_CALL wkeDestroyWebView(wkeWebView view) {
  Log("wkeDestroyWebView", view);
  LumoWkeView* v = Live(view);
  if (!v) return;
  Library& lib = Lib();
  lib.views.erase(v);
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
  if (!v || !key) return;
  v->userKeys[key] = value;
}

void* WKE_CALL wkeGetUserKeyValue(wkeWebView view, const char* key) {
  LumoWkeView* v = Live(view);
  if (!v || !key) return nullptr;
  auto it = v->userKeys.find(key);
  return it == v->userKeys.end() ? nullptr : it->second;
}

void WKE_CALL wkeOnPaintUpdated(wkeWebView view, wkePaintUpdatedCallback callback, void* param) {
  Log("wkeOnPaintUpdated", view, Cb(callback), static_cast<const void*>(param));
  LumoWkeView* v = Live(view);
  if (!v) return;
  v->paint = callback;
  v->paintParam = callback ? param : nullptr;
}

void WKE_CALL wkeSetTransparent(wkeWebView view, bool transparent) {
  SetField(view, "wkeSetTransparent", &LumoWkeView::transparent, transparent);
}

void WKE_CALL wkeResize(wkeWebView view, int width, int height) {
  Log("wkeResize", view, width, height);
  LumoWkeView* v = Live(view);
  if (!v) return;
  v->width = std::clamp(width, 0, kMaxViewSide);
  v->height = std::clamp(height, 0, kMaxViewSide);
  Repaint(v);
}

void WKE_CALL wkeRepaintIfNeeded(wkeWebView view) {
  LumoWkeView* v = Live(view);
  if (v && !v->bitmap) Draw(v);
}

HDC WKE_CALL wkeGetViewDC(wkeWebView view) {
  LumoWkeView* v = Live(view);
  return v ? v->dc.get() : nullptr;
}

void WKE_CALL wkePaint(wkeWebView view, void* bits, int pitch) {
  Log("wkePaint", view, static_cast<const void*>(bits), pitch);
  LumoWkeView* v = Live(view);
  if (!v || !bits || !v->bits) return;
  int w = std::min(v->width, v->bitmapWidth);
  int h = std::min(v->height, v->bitmapHeight);
  size_t rowBytes = static_cast<size_t>(w) * 4;
  size_t stride = pitch > 0 ? static_cast<size_t>(pitch) : rowBytes;
  for (int y = 0; y < h; ++y) {
    std::memcpy(static_cast<char*>(bits) + stride * y, v->bits + static_cast<size_t>(y) * v->bitmapWidth, rowBytes);
  }
}

void WKE_CALL wkeLoadHTMLW(wkeWebView view, const wchar_t* html) {
  Log("wkeLoadHTMLW", view, html);
  if (LumoWkeView* v = Live(view)) ShowHtml(v, html ? html : L"");
}

void WKE_CALL wkeLoadURLW(wkeWebView view, const wchar_t* url) {
  Log("wkeLoadURLW", view, url);
  Lib().lastUrl = url ? url : L"";
  if (LumoWkeView* v = Live(view)) ShowAddress(v, url);
}

void WKE_CALL wkeLoadW(wkeWebView view, const wchar_t* address) {
  Log("wkeLoadW", view, address);
  if (LumoWkeView* v = Live(view)) ShowAddress(v, address);
}

void WKE_CALL wkeLoadFileW(wkeWebView view, const wchar_t* path) {
  Log("wkeLoadFileW", view, path);
  if (LumoWkeView* v = Live(view)) ShowAddress(v, path);
}

void WKE_CALL wkeLoadHtmlWithBaseUrl(wkeWebView view, const char* html, const char* baseUrl) {
  Log("wkeLoadHtmlWithBaseUrl", view, html, baseUrl);
  if (LumoWkeView* v = Live(view)) ShowHtml(v, FromUtf8(html));
}

void WKE_CALL wkePostURLW(wkeWebView view, const wchar_t* url, const char* data, int length) {
  std::string bytes = data && length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
  Log("wkePostURLW", view, url, "\"" + bytes + "\"", length);
  if (LumoWkeView* v = Live(view)) ShowAddress(v, url);
}

void WKE_CALL wkeReload(wkeWebView view) {
  Log("wkeReload", view);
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
  if (result) *result = 0;
  return false;
}

void WKE_CALL wkeSetFocus(wkeWebView view) {
  Log("wkeSetFocus", view);
  if (LumoWkeView* v = Live(view)) v->focused = true;
}

void WKE_CALL wkeKillFocus(wkeWebView view) {
  Log("wkeKillFocus", view);
  if (LumoWkeView* v = Live(view)) v->focused = false;
}

wkeRect WKE_CALL wkeGetCaretRect(wkeWebView view) { return Answer(view, "wkeGetCaretRect", wkeRect{0, 0, 0, 0}); }

// ---- script ---------------------------------------------------------------------------------------

void WKE_CALL wkeJsBindFunction(const char* name, wkeJsNativeFunction fn, void* param, unsigned argCount) {
  Log("wkeJsBindFunction", name, Cb(fn), static_cast<const void*>(param), argCount);
  if (!name) return;
  Lib().bindings[name] = Binding{fn, param, argCount};
}

jsValue WKE_CALL jsArg(jsExecState es, int index) {
  LumoWkeExecState* state = LiveExec(es);
  if (!state || index < 0 || static_cast<size_t>(index) >= state->args.size()) return kUndefinedValue;
  return MakeString(state, state->args[static_cast<size_t>(index)]);
}

const wchar_t* WKE_CALL jsToTempStringW(jsExecState es, jsValue value) {
  LumoWkeExecState* state = LiveExec(es);
  if (!state) return L"";
  if (const std::wstring* text = StringOf(state, value)) return text->c_str();
  return value == kUndefinedValue ? L"undefined" : L"";
}

jsValue WKE_CALL jsStringW(jsExecState es, const wchar_t* text) {
  LumoWkeExecState* state = LiveExec(es);
  if (!state) state = &Lib().globalExec;
  return MakeString(state, text ? text : L"");
}

jsValue WKE_CALL jsUndefined() { return kUndefinedValue; }

jsExecState WKE_CALL wkeGlobalExec(wkeWebView view) {
  Log("wkeGlobalExec", view);
  return &Lib().globalExec;
}

jsExecState WKE_CALL wkeGetGlobalExecByFrame(wkeWebView view, wkeWebFrameHandle frame) {
  Log("wkeGetGlobalExecByFrame", view, static_cast<const void*>(frame));
  return &Lib().globalExec;
}

jsValue WKE_CALL wkeRunJSW(wkeWebView view, const wchar_t* script) {
  Log("wkeRunJSW", view, script);
  if (LumoWkeView* v = Live(view)) v->lastScript = script ? script : L"";
  return kUndefinedValue;
}

jsValue WKE_CALL wkeRunJS(wkeWebView view, const char* script) {
  Log("wkeRunJS", view, script);
  return kUndefinedValue;
}

jsValue WKE_CALL wkeRunJsByFrame(wkeWebView view, wkeWebFrameHandle frame, const char* script, bool inClosure) {
  Log("wkeRunJsByFrame", view, static_cast<const void*>(frame), script, inClosure);
  return kUndefinedValue;
}

void WKE_CALL wkeWebFrameGetMainWorldScriptContext(wkeWebView view, wkeWebFrameHandle frame, void* context) {
  Log("wkeWebFrameGetMainWorldScriptContext", view, static_cast<const void*>(frame), static_cast<const void*>(context));
  if (context) *static_cast<void**>(context) = nullptr;
}

// ---- strings --------------------------------------------------------------------------------------

const wchar_t* WKE_CALL wkeGetStringW(wkeString text) { return text ? text->text.c_str() : L""; }

void WKE_CALL wkeSetStringW(wkeString text, const wchar_t* value, size_t length) {
  if (!text) return;
  if (value) {
    text->text.assign(value, length);
  } else {
    text->text.clear();
  }
}

wkeString WKE_CALL wkeCreateStringW(const wchar_t* value, size_t length) {
  Log("wkeCreateStringW", value ? std::wstring(value, length).c_str() : nullptr, static_cast<unsigned>(length));
  auto text = std::make_unique<LumoWkeString>();
  if (value) text->text.assign(value, length);
  Lib().madeStrings.push_back(std::move(text));
  return Lib().madeStrings.back().get();
}

// ---- page dialogs -------------------------------------------------------------------------------

void WKE_CALL wkeOnAlertBox(wkeWebView view, wkeAlertBoxCallback callback, void* param) {
  SetHook(view, "wkeOnAlertBox", &LumoWkeView::alert, callback, param);
}

void WKE_CALL wkeOnConfirmBox(wkeWebView view, wkeConfirmBoxCallback callback, void* param) {
  SetHook(view, "wkeOnConfirmBox", &LumoWkeView::confirm, callback, param);
}

void WKE_CALL wkeOnPromptBox(wkeWebView view, wkePromptBoxCallback callback, void* param) {
  SetHook(view, "wkeOnPromptBox", &LumoWkeView::prompt, callback, param);
}

// ---- settings -------------------------------------------------------------------------------------

void WKE_CALL wkeSetNavigationToNewWindowEnable(wkeWebView view, bool enabled) {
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
  if (LumoWkeView* v = Live(view)) v->cookieEnabled = enabled;
}
void WKE_CALL wkeSetEditable(wkeWebView view, bool enabled) { SetFlag(view, "wkeSetEditable", enabled); }
void WKE_CALL wkeSetCspCheckEnable(wkeWebView view, bool enabled) { SetFlag(view, "wkeSetCspCheckEnable", enabled); }

void WKE_CALL wkeSleep(wkeWebView view) {
  Action(view, "wkeSleep");
  if (LumoWkeView* v = Live(view)) v->awake = false;
}
void WKE_CALL wkeWake(wkeWebView view) {
  Action(view, "wkeWake");
  if (LumoWkeView* v = Live(view)) v->awake = true;
}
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
bool WKE_CALL wkeIsLoading(wkeWebView view) { return Answer(view, "wkeIsLoading", false); }
// An address never loads here: its page counts as failed and completed.
bool WKE_CALL wkeIsLoadingSucceeded(wkeWebView view) {
  Log("wkeIsLoadingSucceeded", view);
  LumoWkeView* v = Live(view);
  return v && v->loaded && !v->showsAddress;
}
bool WKE_CALL wkeIsLoadingFailed(wkeWebView view) {
  return Field(view, "wkeIsLoadingFailed", &LumoWkeView::showsAddress);
}
bool WKE_CALL wkeIsLoadingCompleted(wkeWebView view) {
  return Field(view, "wkeIsLoadingCompleted", &LumoWkeView::loaded);
}
bool WKE_CALL wkeIsDocumentReady(wkeWebView view) {
  Log("wkeIsDocumentReady", view);
  LumoWkeView* v = Live(view);
  return v && v->loaded && !v->showsAddress;
}
bool WKE_CALL wkeCanGoBack(wkeWebView view) { return Answer(view, "wkeCanGoBack", false); }
bool WKE_CALL wkeGoBack(wkeWebView view) { return Answer(view, "wkeGoBack", false); }
bool WKE_CALL wkeCanGoForward(wkeWebView view) { return Answer(view, "wkeCanGoForward", false); }
bool WKE_CALL wkeGoForward(wkeWebView view) { return Answer(view, "wkeGoForward", false); }
bool WKE_CALL wkeIsCookieEnabled(wkeWebView view) {
  return Field(view, "wkeIsCookieEnabled", &LumoWkeView::cookieEnabled);
}
bool WKE_CALL wkeIsProcessingUserGesture(wkeWebView view) { return Answer(view, "wkeIsProcessingUserGesture", false); }
int WKE_CALL wkeGetWidth(wkeWebView view) { return Field(view, "wkeGetWidth", &LumoWkeView::width); }
int WKE_CALL wkeGetHeight(wkeWebView view) { return Field(view, "wkeGetHeight", &LumoWkeView::height); }
int WKE_CALL wkeGetContentWidth(wkeWebView view) { return Field(view, "wkeGetContentWidth", &LumoWkeView::width); }
int WKE_CALL wkeGetContentHeight(wkeWebView view) { return Field(view, "wkeGetContentHeight", &LumoWkeView::height); }
int WKE_CALL wkeGetCursorInfoType(wkeWebView view) { return Answer(view, "wkeGetCursorInfoType", 0); }
float WKE_CALL wkeGetMediaVolume(wkeWebView view) {
  return Field(view, "wkeGetMediaVolume", &LumoWkeView::mediaVolume);
}
float WKE_CALL wkeGetZoomFactor(wkeWebView view) { return Field(view, "wkeGetZoomFactor", &LumoWkeView::zoomFactor); }
void WKE_CALL wkeSetMediaVolume(wkeWebView view, float volume) {
  SetField(view, "wkeSetMediaVolume", &LumoWkeView::mediaVolume, volume);
}
void WKE_CALL wkeSetZoomFactor(wkeWebView view, float factor) {
  SetField(view, "wkeSetZoomFactor", &LumoWkeView::zoomFactor, factor);
}
wkeWebFrameHandle WKE_CALL wkeWebFrameGetMainFrame(wkeWebView view) {
  Log("wkeWebFrameGetMainFrame", view);
  return Live(view) ? kMainFrame : nullptr;
}
bool WKE_CALL wkeIsMainFrame(wkeWebView view, wkeWebFrameHandle frame) {
  Log("wkeIsMainFrame", view, static_cast<const void*>(frame));
  return Live(view) && frame == kMainFrame;
}
bool WKE_CALL wkeIsWebRemoteFrame(wkeWebView view, wkeWebFrameHandle frame) {
  Log("wkeIsWebRemoteFrame", view, static_cast<const void*>(frame));
  return false;
}

// ---- texts ----------------------------------------------------------------------------------------

// No page source is kept.
const char* WKE_CALL wkeGetSource(wkeWebView view) { return Answer(view, "wkeGetSource", nullptr); }
void WKE_CALL wkeSetDebugConfig(wkeWebView view, const char* name, const char* value) {
  Log("wkeSetDebugConfig", view, name, value);
}
const char* WKE_CALL wkeGetName(wkeWebView view) { return TextField(view, "wkeGetName", &LumoWkeView::name); }
void WKE_CALL wkeSetName(wkeWebView view, const char* name) {
  Log("wkeSetName", view, name);
  if (LumoWkeView* v = Live(view)) v->name = name ? name : "";
}
void WKE_CALL wkeSetUserAgentW(wkeWebView view, const wchar_t* agent) {
  Log("wkeSetUserAgentW", view, agent);
  if (LumoWkeView* v = Live(view)) v->userAgent = Utf8(agent);
}
const char* WKE_CALL wkeGetUserAgent(wkeWebView view) {
  return TextField(view, "wkeGetUserAgent", &LumoWkeView::userAgent);
}
const char* WKE_CALL wkeGetURL(wkeWebView view) { return TextField(view, "wkeGetURL", &LumoWkeView::addressUtf8); }
// No page, no title.
const wchar_t* WKE_CALL wkeGetTitleW(wkeWebView view) { return Answer(view, "wkeGetTitleW", nullptr); }
const char* WKE_CALL wkeGetCookie(wkeWebView view) {
  Log("wkeGetCookie", view);
  LumoWkeView* v = Live(view);
  return v && !v->cookie.empty() ? v->cookie.c_str() : nullptr;
}
const wchar_t* WKE_CALL wkeGetCookieW(wkeWebView view) { return Answer(view, "wkeGetCookieW", nullptr); }
void WKE_CALL wkeSetCookie(wkeWebView view, const char* url, const char* cookie) {
  Log("wkeSetCookie", view, url, cookie);
  if (LumoWkeView* v = Live(view)) v->cookie = cookie ? cookie : "";
}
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
  return v ? v->addressUtf8.c_str() : nullptr;
}
void WKE_CALL wkePerformCookieCommand(wkeWebView view, int command) { Log("wkePerformCookieCommand", view, command); }
const char* WKE_CALL wkeUtilSerializeToMHTML(wkeWebView view) {
  return Answer(view, "wkeUtilSerializeToMHTML", nullptr);
}

// The proxy record: type at 0, host at 4 (100 bytes), port at 104, user at 106 and password at 156
// (50 bytes each). The log shows the password's length only, never the password.
void WKE_CALL wkeSetViewProxy(wkeWebView view, const void* proxy) {
  if (!proxy) {
    Log("wkeSetViewProxy", view, static_cast<const void*>(nullptr));
    return;
  }
  const auto* bytes = static_cast<const unsigned char*>(proxy);
  auto field = [&](size_t offset, size_t size) {
    size_t n = 0;
    while (n < size && bytes[offset + n]) ++n;
    return std::string(reinterpret_cast<const char*>(bytes + offset), n);
  };
  int32_t type;
  std::memcpy(&type, bytes, 4);
  unsigned port = bytes[104] | (bytes[105] << 8);
  Log("wkeSetViewProxy", view, static_cast<int>(type), "\"" + field(4, 100) + "\"", port,
      "\"" + field(106, 50) + "\"", "password:" + std::to_string(field(156, 50).size()));
}

void WKE_CALL wkeSetDragFiles(wkeWebView view, const POINT* client, const POINT* screen, wkeString* files,
                              int count) {
  std::string list;
  for (int i = 0; files && i < count && i < 1000; ++i) {
    if (i) list += ";";
    list += files[i] ? Utf8(files[i]->text.c_str(), files[i]->text.size()) : std::string();
  }
  Log("wkeSetDragFiles", view, client ? client->x : 0, client ? client->y : 0, screen ? screen->x : 0,
      screen ? screen->y : 0, "\"" + list + "\"", count);
}

int WKE_CALL wkeNetStartUrlRequest(wkeWebView view, void* request, void* param,
                                   const wkeUrlRequestCallbacks* callbacks) {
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
  Log("wkeShowDevtools", view, path, Cb(callback), static_cast<const void*>(param));
}
int WKE_CALL wkeNetGetFavicon(wkeWebView view, wkeOnNetGetFaviconCallback callback, void* param) {
  Log("wkeNetGetFavicon", view, Cb(callback), static_cast<const void*>(param));
  return 0;
}
// The stand-in keeps no cookie jar, so there is nothing to visit.
void WKE_CALL wkeVisitAllCookie(wkeWebView view, void* params, wkeCookieVisitor visitor) {
  Log("wkeVisitAllCookie", view, static_cast<const void*>(params), Cb(visitor));
}

// ---- test hooks -----------------------------------------------------------------------------------

int WKE_CALL lumoTestCallBoundFunction(const char* name, const wchar_t* const* args, int argCount, wchar_t* answer,
                                       int capacity) {
  std::vector<std::wstring> list;
  for (int i = 0; args && i < argCount && i < 64; ++i) list.emplace_back(args[i] ? args[i] : L"");
  std::wstring text;
  int status = CallBound(name ? name : "", list, &text);
  CopyOut(text, answer, capacity);
  return status;
}

int WKE_CALL lumoTestFireAlert(wkeWebView view, const wchar_t* message) { return FireAlert(view, message); }

int WKE_CALL lumoTestFireConfirm(wkeWebView view, const wchar_t* message) { return FireConfirm(view, message); }

int WKE_CALL lumoTestFirePrompt(wkeWebView view, const wchar_t* message, const wchar_t* defaultText, wchar_t* result,
                                int capacity) {
  std::wstring text;
  int status = FirePrompt(view, message, defaultText, &text);
  CopyOut(text, result, capacity);
  return status;
}

int WKE_CALL lumoTestLastUrl(wchar_t* out, int capacity) { return CopyOut(Lib().lastUrl, out, capacity); }

int WKE_CALL lumoTestCallLog(char* out, int capacity) {
  std::string text = CallLogText();
  if (out && capacity > 0) {
    size_t n = std::min(text.size(), static_cast<size_t>(capacity - 1));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
  }
  return static_cast<int>(text.size());
}

void WKE_CALL lumoTestClearCallLog() { Lib().log.clear(); }

int WKE_CALL lumoTestViewId(wkeWebView view) {
  LumoWkeView* v = Live(view);
  return v ? v->id : 0;
}

int WKE_CALL lumoTestFireDownload(wkeWebView view, const wchar_t* url) { return FireDownload(Target(view), url); }

int WKE_CALL lumoTestLastScript(wkeWebView view, wchar_t* out, int capacity) {
  LumoWkeView* v = Target(view);
  return v ? CopyOut(v->lastScript, out, capacity) : -1;
}

int WKE_CALL lumoTestViewUrl(wkeWebView view, wchar_t* out, int capacity) {
  LumoWkeView* v = Target(view);
  return v ? CopyOut(v->address, out, capacity) : -1;
}

int WKE_CALL lumoTestNavigate(wkeWebView view, const wchar_t* url) { return Navigate(Target(view), url); }

}  // extern "C"
