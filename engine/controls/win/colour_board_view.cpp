// The colour board's view: its background (skin or plain), the hue and saturation plane and the
// value strip drawn pixel by pixel from the same function a pick reads, markers at the current
// colour and a swatch of it (left out where the program put a control over it). A press on the
// plane or the strip, and a drag that began there, set the colour property and raise the board's
// event 0 (code 659) with the new colour; the program setting the property raises nothing.
#include <windows.h>

#include <algorithm>

#include "common/gdi/gdi_owners.h"
#include "engine/abi/control_messages.h"
#include "engine/controls/colour_board.h"
#include "engine/controls/win/control_kind_views.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_kinds.h"

namespace lumo::engine {
namespace {

uint32_t BoardColour(const EngineControl& control) {
  return static_cast<uint32_t>(control.properties[kBoardColourIndex].number);
}


// The 32-bit picture selected into the DC (the control window makes it top-down; GetObject
// gives its height as a positive number either way); null when the DC holds none.
uint32_t* PixelsOf(HDC dc, int* width, int* height) {
  DIBSECTION section{};
  auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
  if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits ||
      section.dsBm.bmBitsPixel != 32)
    return nullptr;
  *width = section.dsBm.bmWidth;
  *height = section.dsBm.bmHeight;
  return static_cast<uint32_t*>(section.dsBm.bmBits);
}

void Ring(HDC dc, int x, int y, int radius, COLORREF colour) {
  SetDCPenColor(dc, colour);
  gdi::SelectGuard pen(dc, GetStockObject(DC_PEN));
  gdi::SelectGuard brush(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, x - radius, y - radius, x + radius + 1, y + radius + 1);
}

RECT Around(const BoardRect& r) { return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}; }

void PaintSwatch(HDC dc, const BoardRect& swatch, uint32_t colour) {
  if (swatch.width() <= 0) return;
  // A checkerboard under the colour shows how transparent it is.
  const uint32_t alpha = colour >> 24;
  for (int y = swatch.top; y < swatch.bottom; y += 6) {
    for (int x = swatch.left; x < swatch.right; x += 6) {
      const bool dark = ((x - swatch.left) / 6 + (y - swatch.top) / 6) % 2 != 0;
      const uint32_t ground = dark ? 0xC8 : 0xFF;
      auto mix = [&](uint32_t channel) { return (channel * alpha + ground * (255 - alpha)) / 255; };
      Fill(dc, {x, y, std::min<int>(x + 6, swatch.right), std::min<int>(y + 6, swatch.bottom)},
           RGB(mix((colour >> 16) & 0xFF), mix((colour >> 8) & 0xFF), mix(colour & 0xFF)));
    }
  }
  Frame(dc, Around(swatch), plain::kBorder);
}

// Whether a control the program placed on the board (its own footer controls) covers any of the
// swatch: the swatch then gives way, as only a strip of it would show around that control.
bool SwatchCovered(const EngineControl& control, const BoardRect& swatch) {
  HWND board = reinterpret_cast<HWND>(control.own_window);
  if (!board || swatch.width() <= 0) return false;
  const RECT around = Around(swatch);
  for (HWND child = GetWindow(board, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT place{}, common{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, board, reinterpret_cast<POINT*>(&place), 2);
    if (IntersectRect(&common, &place, &around)) return true;
  }
  return false;
}

void PaintBoard(const EngineControl& control, HDC dc, int width, int height) {
  if (auto look = ControlSkinLook(control)) {
    PaintSkinnedBackground(control, *look, dc, width, height);
  } else {
    Fill(dc, {0, 0, width, height}, plain::kFace);
    Frame(dc, {0, 0, width, height}, plain::kBorder);
  }
  ColourBoardState* state = KindState<ColourBoardState>(control.handle);
  if (!state) return;
  FollowBoardColour(*state, BoardColour(control));
  const ColourBoardGeometry geometry = ColourBoardLayout(width, height);
  int picture_width = 0, picture_height = 0;
  uint32_t* pixels = PixelsOf(dc, &picture_width, &picture_height);
  if (!pixels || geometry.plane.width() <= 0) return;
  GdiFlush();
  for (int y = geometry.plane.top; y < std::min<int>(geometry.plane.bottom, picture_height); ++y) {
    uint32_t* row = pixels + static_cast<size_t>(y) * picture_width;
    for (int x = geometry.plane.left; x < std::min<int>(geometry.plane.right, picture_width); ++x)
      row[x] = PlaneColourAt(geometry.plane, state->hsv.value, x, y);
    const uint32_t value_colour = StripColourAt(geometry.strip, state->hsv, y);
    for (int x = geometry.strip.left; x < std::min<int>(geometry.strip.right, picture_width); ++x) row[x] = value_colour;
  }
  Frame(dc, Around(geometry.plane), plain::kBorder);
  Frame(dc, Around(geometry.strip), plain::kBorder);
  const BoardPoint marker = PlaneMarker(geometry.plane, state->hsv);
  Ring(dc, marker.x, marker.y, 5, RGB(255, 255, 255));
  Ring(dc, marker.x, marker.y, 6, RGB(0, 0, 0));
  const int strip_y = StripMarker(geometry.strip, state->hsv);
  Frame(dc, {geometry.strip.left - 3, strip_y - 2, geometry.strip.right + 3, strip_y + 3}, RGB(0, 0, 0));
  Frame(dc, {geometry.strip.left - 2, strip_y - 1, geometry.strip.right + 2, strip_y + 2}, RGB(255, 255, 255));
  if (!SwatchCovered(control, geometry.swatch)) PaintSwatch(dc, geometry.swatch, BoardColour(control));
}

ColourBoardGeometry GeometryOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return ColourBoardLayout(client.right, client.bottom);
}

// A pick by the user: the property takes the colour and the board's event 0 reports it.
void Pick(int32_t handle, HWND window, LPARAM lparam, bool always) {
  ColourBoardState* state = KindState<ColourBoardState>(handle);
  const EngineControl* control = FindControl(handle);
  if (!state || !control) return;
  FollowBoardColour(*state, BoardColour(*control));
  const uint32_t before = state->shown;
  const uint32_t colour = PickOnBoard(*state, GeometryOf(window), state->dragging,
                                      static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
  if (!always && colour == before) return;
  SetPropertyInt(handle, kBoardColourIndex, static_cast<int32_t>(colour));
  RaiseControlEvent(handle, kEventFirstOwn, static_cast<int32_t>(colour));
}

bool BoardMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT*) {
  ColourBoardState* state = KindState<ColourBoardState>(handle);
  const EngineControl* control = FindControl(handle);
  if (!state || !control) return false;
  switch (message) {
    case WM_LBUTTONDOWN:
      if (control->properties[kPropIndexDisabled].number != 0) break;
      state->dragging = BoardPartAt(GeometryOf(window), static_cast<short>(LOWORD(lparam)),
                                    static_cast<short>(HIWORD(lparam)));
      if (state->dragging != BoardPart::kNone) Pick(handle, window, lparam, true);
      break;
    case WM_MOUSEMOVE:
      if (state->dragging != BoardPart::kNone && (wparam & MK_LBUTTON)) Pick(handle, window, lparam, false);
      break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      state->dragging = BoardPart::kNone;
      break;
    default:
      break;
  }
  return false;  // the common handling (focus, capture, pointer events) follows
}

}  // namespace

void InstallColourBoardView() {
  KindView view;
  view.paint = &PaintBoard;
  view.message = &BoardMessage;
  RegisterKindView(kKindColourBoard, view);
}

}  // namespace lumo::engine
