// The drawing and scrolling helpers the item kinds' views share.
#include "engine/items/win/item_view_look.h"

#include <objidl.h>
#include <windows.h>
#include <windowsx.h>

#include <gdiplus.h>

#include <algorithm>
#include <string>

#include "common/gdi/gdi_owners.h"
#include "engine/abi/shell_exports.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/win/item_fills.h"

namespace lumo::engine::item_views {

// Draws with the stock DC pen, setting its colour on every call; the guard puts the DC's earlier
// pen back on return.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  gdi::SelectGuard pen(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, colour);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// An ArgbColour as a GDI colour; 0 (the default) draws in the normal ink.
COLORREF Ink(int32_t argb, COLORREF fallback) {
  if (argb == 0) return fallback;
  // The alpha byte is dropped, so 0xFF336699 gives RGB(0x33, 0x66, 0x99). Opaque black
  // (0xFF000000) is not 0, so it still draws black and does not fall back.
  const auto c = static_cast<uint32_t>(argb);
  return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

void Text(HDC dc, const std::u16string& text, RECT rect, UINT format, COLORREF colour) {
  if (text.empty()) return;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  // DT_NOPREFIX shows '&' as itself instead of underlining the next letter, and DT_END_ELLIPSIS
  // ends text that overflows with an ellipsis. `rect` is a copy, so the caller's rectangle is
  // untouched.
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &rect,
            format | DT_NOPREFIX | DT_END_ELLIPSIS);
}

int TextWidth(HDC dc, const std::u16string& text) {
  SIZE size{};
  if (!text.empty())
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &size);
  // Empty text measures 0 without calling GDI.
  return size.cx;
}

// Draws an engine image scaled into the rectangle; nothing for no image.
void DrawIcon(HDC dc, int32_t image, int x, int y, int width, int height) {
  if (!image) return;
  // Attribute 0 of the engine image is used as a GDI+ image; when it is null, nothing is drawn.
  auto* picture = reinterpret_cast<Gdiplus::GpImage*>(GetImageAttributeEx(image, 0));
  if (!picture) return;
  Gdiplus::GpGraphics* raw = nullptr;
  if (Gdiplus::DllExports::GdipCreateFromHDC(dc, &raw) != Gdiplus::Ok) return;
  gdi::GdipGraphics graphics(raw);
  Gdiplus::DllExports::GdipSetInterpolationMode(graphics.get(), Gdiplus::InterpolationModeHighQualityBicubic);
  Gdiplus::DllExports::GdipDrawImageRectI(graphics.get(), picture, x, y, width, height);
}

// A small triangle: pointing right (folded) or down (unfolded).
void FoldMark(HDC dc, int cx, int cy, bool expanded) {
  // Each triangle is about 8 px across, centred on (cx, cy).
  POINT p[3];
  if (expanded) {
    p[0] = {cx - 4, cy - 2};
    p[1] = {cx + 4, cy - 2};
    p[2] = {cx, cy + 3};
  } else {
    p[0] = {cx - 2, cy - 4};
    p[1] = {cx + 3, cy};
    p[2] = {cx - 2, cy + 4};
  }
  gdi::SelectGuard pen(dc, GetStockObject(DC_PEN));
  gdi::SelectGuard brush(dc, GetStockObject(DC_BRUSH));
  SetDCPenColor(dc, plain::kMuted);
  SetDCBrushColor(dc, plain::kMuted);
  Polygon(dc, p, 3);
}

// A vertical scroll bar drawn along the right edge when the content is taller than the view.
void ScrollBar(HDC dc, int width, int height, int content, int scroll) {
  // Nothing is drawn when everything fits. Because content > height > 0 past this point, the
  // divisions below never divide by zero.
  if (content <= height || height <= 0) return;
  const RECT track{width - kScrollBarWidth, 1, width - 1, height - 1};
  Fill(dc, track, plain::kScrollTrack);
  const int span = height - 2;
  // The thumb's share of the track matches the share of the content in view, with a floor of 16
  // px. For height 200 and content 800: span 198, thumb 49; at scroll 300 of the largest 600, top
  // = 1 + 149 * 300 / 600 = 75.
  const int thumb = std::max(16, span * height / content);
  const int top = 1 + (span - thumb) * scroll / std::max(1, content - height);
  Fill(dc, {width - kScrollBarWidth + 2, top, width - 3, top + thumb}, plain::kScrollThumb);
}

// Keeps the scroll in [0, content - height]. When the content fits, the upper bound is 0, so the
// scroll becomes 0.
int ClampScroll(int scroll, int content, int height) { return std::clamp(scroll, 0, std::max(0, content - height)); }

// Brings [top, top + h) into a view of `height` pixels scrolled by `scroll`.
int ScrollToShow(int scroll, int top, int h, int height) {
  // A band above the view is brought to the top. A band below the view is brought to the bottom:
  // with scroll 100, height 200, top 320 and h 24, the end 344 is past 300, so the result is 144.
  if (top < scroll) return top;
  if (top + h > scroll + height) return top + h - height;
  return scroll;
}

int32_t OwnEvent(int32_t handle, int32_t event_number, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  const EngineControl* control = FindControl(handle);
  if (!control) return 0;
  // The event code comes from the control's event offset together with `event_number`.
  return RaiseControlEvent(handle, EventCodeOf(control->event_offset, event_number), a1, a2, a3, a4);
}

int32_t Prop(int32_t handle, int32_t index, int32_t fallback) {
  const int32_t value = PropertyInt(handle, index);
  // Both 0 and negative values give `fallback`.
  return value > 0 ? value : fallback;
}

// The signed macros keep negative coordinates, as when the mouse is left or above the client area.
POINT MousePoint(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

RECT ClientOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client;
}

int ViewHeight(HWND window) { return ClientOf(window).bottom; }

bool BandInView(int32_t handle, int& scroll, int top, int h, int left, int right, int height, RECT* rect) {
  scroll = ScrollToShow(scroll, top, h, height);
  // A redraw is requested even when the scroll did not change. The rectangle uses the new scroll,
  // and `scroll` is updated even when the result is false.
  RequestRedraw(handle);
  *rect = {left, top - scroll, right, top - scroll + h};
  return h > 0 && right > left;
}

}  // namespace lumo::engine::item_views
