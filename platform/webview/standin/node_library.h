#pragma once
// The stand-in web view library's own state, shared by its export files: the views and script
// states, the library (views, bound functions, call log), the call log's line format, each view's
// picture, script values, and the patterns the exports follow (log the call, then answer or set
// one of the view's values).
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

namespace lumo::node {

constexpr jsValue kUndefinedValue = 1;
constexpr jsValue kStringTag = 4;
constexpr size_t kLogLimit = 20000;
constexpr int kMaxViewSide = 16384;
inline const wkeWebFrameHandle kMainFrame = reinterpret_cast<wkeWebFrameHandle>(static_cast<intptr_t>(1));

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

Library& Lib();
// The view, or null for one this library did not make or has destroyed.
LumoWkeView* Live(wkeWebView view);
// The script state, or null for one that is neither the global state nor a call in progress.
LumoWkeExecState* LiveExec(jsExecState es);
std::string Utf8(const wchar_t* text, size_t length);
std::string Utf8(const wchar_t* text);
std::wstring FromUtf8(const char* text);

// ---- call log -------------------------------------------------------------------------------

struct Callback {
  const void* address;
};
template <class F>
Callback Cb(F f) {
  return Callback{reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(f))};
}

// A logged number in hex (flags, messages).
std::string Hex(uintptr_t value);
std::string Fmt(wkeWebView view);
std::string Fmt(bool value);
std::string Fmt(int value);
std::string Fmt(unsigned value);
std::string Fmt(long value);
std::string Fmt(float value);
std::string Fmt(const wchar_t* text);
std::string Fmt(const char* text);
std::string Fmt(const void* pointer);
std::string Fmt(HWND window);
std::string Fmt(Callback callback);
std::string Fmt(const std::string& text);

// Adds a line to the call log, dropping the oldest past kLogLimit.
void Record(std::string line);

template <class... A>
void Log(const char* name, const A&... args) {
  std::string line = name;
  line += '(';
  bool first = true;
  ((line += (first ? "" : ","), line += Fmt(args), first = false), ...);
  line += ')';
  Record(std::move(line));
}

// ---- picture --------------------------------------------------------------------------------

void EnsureBitmap(LumoWkeView* v);
void Draw(LumoWkeView* v);
// Draws the view and hands the picture to its paint callback.
void Repaint(LumoWkeView* v);
void ShowHtml(LumoWkeView* v, const std::wstring& html);
void ShowAddress(LumoWkeView* v, const wchar_t* address);
void FreeView(LumoWkeView* v);

// ---- script values --------------------------------------------------------------------------

jsValue MakeString(LumoWkeExecState* es, std::wstring text);
const std::wstring* StringOf(LumoWkeExecState* es, jsValue value);

// ---- what the exports do ---------------------------------------------------------------------

void SetFlag(wkeWebView view, const char* name, bool enabled);
void Action(wkeWebView view, const char* name);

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
const char* TextField(wkeWebView view, const char* name, std::string LumoWkeView::*field);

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

}  // namespace lumo::node
