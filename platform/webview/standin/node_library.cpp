// The stand-in web view library's own state and helpers (node_library.h).
#include "platform/webview/standin/node_library.h"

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
#include "platform/webview/standin/page_background.h"

namespace lumo::node {
namespace {

// Weighs red, green and blue 30, 59 and 11 per hundred. Navy RGB(0, 0, 128) gives 128 * 11 / 100 =
// 14, which is under 128, so the text is light grey; white gives 255, so the text is dark grey.
COLORREF TextColourOn(COLORREF background) {
  int luminance = (GetRValue(background) * 30 + GetGValue(background) * 59 + GetBValue(background) * 11) / 100;
  return luminance < 128 ? RGB(230, 230, 230) : RGB(40, 40, 40);
}

}  // namespace

// Made on first use, so every export file shares this one set of views, bindings, script states
// and log.
Library& Lib() {
  static Library library;
  return library;
}

LumoWkeView* Live(wkeWebView view) {
  // Looks the handle up in the view set without reading through it, so a stale or foreign pointer
  // is answered null.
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
  // Measures the byte count first, then converts. The length is explicit, so no terminator is
  // converted or stored, and a failed measure gives an empty string.
  int n = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(std::max(n, 0)), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), n, nullptr, nullptr);
  return out;
}

std::string Utf8(const wchar_t* text) { return text ? Utf8(text, wcslen(text)) : std::string(); }

std::wstring FromUtf8(const char* text) {
  if (!text || !*text) return {};
  // Length -1 counts the terminating null, which the final resize drops. On failure n is 0 and the
  // one-character buffer of null trims to empty.
  int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(std::max(n, 1)), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
  out.resize(wcslen(out.c_str()));
  return out;
}

// ---- call log -------------------------------------------------------------------------------

std::string Hex(uintptr_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(value));
  return buffer;
}

std::string Fmt(wkeWebView view) {
  if (!view) return "null";
  // A live view logs as its library id, such as v3; a handle not in the view set logs as v? and
  // its id is never read.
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
// Only whether a callback was given is logged, never its address.
std::string Fmt(Callback callback) { return callback.address ? "cb" : "null"; }
std::string Fmt(const std::string& text) { return text; }

void Record(std::string line) {
  Library& lib = Lib();
  // Once the log holds kLogLimit lines, the oldest is dropped before the new one is added.
  if (lib.log.size() >= kLogLimit) lib.log.pop_front();
  lib.log.push_back(std::move(line));
}

// ---- picture ----------------------------------------------------------------------------------

void EnsureBitmap(LumoWkeView* v) {
  // Sides are raised to at least 1, so a view of width or height 0 still gets a 1 by 1 bitmap. A
  // bitmap that already has this size is reused.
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
  // The new bitmap is selected before the move below replaces the old one, so the old one is no
  // longer in the DC by then. Only the first result is kept: it is the DC's own bitmap, which the
  // view's destructor selects back.
  HGDIOBJ previous = SelectObject(v->dc.get(), bitmap.get());
  if (!v->firstBitmap) v->firstBitmap = previous;
  v->bitmap = std::move(bitmap);
  v->bits = static_cast<uint32_t*>(bits);
  v->bitmapWidth = w;
  v->bitmapHeight = h;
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
    // The line height is the font height plus 2, at least 14. The address goes one line below the
    // notice and is cut to its first 2048 characters.
    int line = std::max<int>(metrics.tmHeight + 2, 14);
    TextOutW(dc, 10, 8, kNotice, static_cast<int>(wcslen(kNotice)));
    TextOutW(dc, 10, 8 + line, v->address.c_str(), static_cast<int>(std::min<size_t>(v->address.size(), 2048)));
  }
  // GDI must finish its drawing before the pixels are changed directly through bits.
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
  // A background that PageBackground finds as 0xRRGGBB is unpacked, so 0x336699 gives RGB(0x33,
  // 0x66, 0x99); with none found the page is white. Clearing the address makes wkeGetURL answer an
  // empty text.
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
  // The UTF-8 copy lets wkeGetURL and wkeGetFrameUrl hand out a C string that stays valid until
  // the next page or address replaces it.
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
  // The value is the count of values after the push, shifted up 8 bits, with tag 4 in the low
  // byte. The first string of a state is therefore (1 << 8) | 4 = 260, and index 0 is never made.
  return (static_cast<jsValue>(es->values.size()) << 8) | kStringTag;
}

const std::wstring* StringOf(LumoWkeExecState* es, jsValue value) {
  // Undefined (1) has low byte 1, so it is never a string. 260 gives index 1, which is values[0].
  if ((value & 0xFF) != kStringTag) return nullptr;
  uint64_t index = static_cast<uint64_t>(value) >> 8;
  if (index == 0 || index > es->values.size()) return nullptr;
  return &es->values[static_cast<size_t>(index - 1)];
}

// ---- what the exports do ----------------------------------------------------------------------

void SetFlag(wkeWebView view, const char* name, bool enabled) {
  Log(name, view, enabled);
  // A call on a view that is not in the set is still logged. Calling again with the same name
  // replaces that flag.
  if (LumoWkeView* v = Live(view)) v->flags[name] = enabled;
}

void Action(wkeWebView view, const char* name) { Log(name, view); }

// The same for a text value, answered as the view's own C string.
const char* TextField(wkeWebView view, const char* name, std::string LumoWkeView::*field) {
  Log(name, view);
  LumoWkeView* v = Live(view);
  return v ? (v->*field).c_str() : nullptr;
}

}  // namespace lumo::node
