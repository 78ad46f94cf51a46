// The Windows side of the engine's controls: each control draws into its own window (the host
// window the binding made for it) through an off-screen 32-bit picture, and that window's mouse,
// keyboard and focus messages become the control's engine codes. The edit kinds carry a system
// EDIT child for typing. Installed by the first creation through InstallControlWindows().
//
// Contents:
//   the window state; "skins": the control's skin look; "drawing": the off-screen picture
//   "input": mouse, keys, focus and the EDIT child; ControlWindowProc
//   "hooks": installing the window class and the engine's window hooks
#include <objidl.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gdiplus.h>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "engine/abi/control_kinds.h"
#include "engine/controls/win/control_window.h"
#include "engine/abi/controls_exports.h"
#include "engine/controls/control_layout.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/tab_pages.h"
#include "engine/controls/win/control_kind_views.h"
#include "engine/controls/win/control_pointer.h"
#include "engine/controls/win/controls_win_state.h"
#include "engine/controls/win/form_size_watch.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/own_views.h"
#include "engine/controls/win/showable_edit_text.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_kinds.h"
#include "engine/controls/win/skin_look.h"
#include "engine/controls/win/typing_field_keys.h"
#include "engine/core/engine_hooks.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {


namespace {

constexpr wchar_t kControlProperty[] = L"Tab_Control";
// Present on a host window while the engine's layout moves it.
constexpr wchar_t kLayoutFromProperty[] = L"LayoutFrom";

std::map<HWND, std::unique_ptr<ControlWindow>>& Windows() { return ControlsWinArea().windows; }

ControlWindow* StateOf(HWND window) {
  auto it = Windows().find(window);
  return it == Windows().end() ? nullptr : it->second.get();
}

HWND WindowOf(const EngineControl& control) { return reinterpret_cast<HWND>(control.own_window); }

bool IsEditKind(const EngineKind& kind) {
  return kind.code == kKindEditBox || kind.code == kKindComboBox || kind.code == kKindRichEdit;
}

HFONT UiFont() {
  HFONT& font = ControlsWinArea().typing_font;
  if (!font) {
    HFONT made = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"SimSun");
    font = made ? made : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  return font;
}

bool EnsureGdiplus() { return EnsureSkinGdiplus(); }

std::map<int32_t, KindView>& KindViews() {
  std::map<int32_t, KindView>& views = ControlsWinArea().kind_views;
  if (views.empty()) views = PlainKindViews();
  return views;
}

// ---- skins ------------------------------------------------------------------------------

std::shared_ptr<const SkinLook> BuiltinLook(int32_t kind_code) { return BuiltinSkinLook(kind_code); }

// The skin property's bytes; kinds whose property 7 is no byte value have none.
std::span<const uint8_t> OwnSkinBytes(const EngineControl& control) {
  const bool has_skin = control.kind->types.size() > kPropIndexSkin && control.kind->types[kPropIndexSkin] == 'b';
  if (!has_skin || control.properties.size() <= kPropIndexSkin) return {};
  return control.properties[kPropIndexSkin].bytes;
}

// The control's own skin, or its kind's built-in skin when it has none. Damaged own skin bytes
// give the plain look.
std::shared_ptr<const SkinLook> LoadLook(const EngineControl& control) {
  const std::span<const uint8_t> own = OwnSkinBytes(control);
  return own.empty() ? BuiltinLook(control.kind->code) : DecodeSkinLook(own);
}

std::shared_ptr<const SkinLook> LookOf(const EngineControl& control, ControlWindow* state) {
  if (!state) return LoadLook(control);
  if (!state->look_known) {
    state->look = LoadLook(control);
    state->look_known = true;
  }
  return state->look;
}

// The entry of the control's pointer that serves the place under the mouse.
int32_t PointerSlot(const EngineControl& control, ControlWindow& state) {
  const std::shared_ptr<const SkinLook> look = LookOf(control, &state);
  const PointerPress press = !state.left_pressed ? PointerPress::kUp
                             : state.dragged     ? PointerPress::kDragged
                                                 : PointerPress::kPressed;
  return PointerSlotUnderMouse(control, look.get(), state.window, state.edit, press);
}

// ---- drawing ----------------------------------------------------------------------------

bool KeepsAlpha(const EngineControl& control) {
  const KindView* view = FindKindView(control.kind->code);
  return view && view->keeps_alpha;
}

void DrawControl(const EngineControl& control, ControlWindow& state, HDC dc, int width, int height) {
  const KindView* view = FindKindView(control.kind->code);
  if (view && view->paint) {
    view->paint(control, dc, width, height);
    return;
  }
  ControlLookState look_state;
  look_state.hot = state.tracking;
  look_state.pressed = state.left_pressed;
  HWND focus = GetFocus();
  look_state.focused = focus && (focus == state.window || focus == state.edit);
  look_state.typing = state.edit != nullptr;
  if (auto look = LookOf(control, &state)) {
    PaintSkinnedControl(control, *look, look_state, dc, width, height);
    return;
  }
  if (view && view->plain) {
    view->plain(control, look_state, dc, width, height);
    return;
  }
  PaintCommonLook(control, dc, width, height);
}

// GDI leaves the alpha bytes of a 32-bit picture at 0; the picture is opaque (the parent's look
// lies behind every skin), so its alpha is 255 throughout, as readers of the picture expect.
void MakeOpaque(ControlWindow& state) {
  if (!state.pixels) return;
  const size_t count = static_cast<size_t>(state.picture_width) * static_cast<size_t>(state.picture_height);
  for (size_t i = 0; i < count; ++i) state.pixels[i] |= 0xFF000000u;
}

// What lies behind the control: the parent control's picture at the control's place, or the
// parent window's own background. Skins with transparent parts (round corners, marks) show it.
void PaintParentBehind(ControlWindow& state, HDC dc, int width, int height) {
  Fill(dc, {0, 0, width, height}, GetSysColor(COLOR_BTNFACE));
  HWND parent = GetParent(state.window);
  if (!parent) return;
  POINT origin{0, 0};
  MapWindowPoints(state.window, parent, &origin, 1);
  if (const ControlWindow* holder = StateOf(parent); holder && holder->handle && holder->dc) {
    BitBlt(dc, 0, 0, width, height, holder->dc.get(), origin.x, origin.y, SRCCOPY);
    return;
  }
  POINT former{};
  SetWindowOrgEx(dc, origin.x, origin.y, &former);
  SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  SetWindowOrgEx(dc, former.x, former.y, nullptr);
}

bool IsPushButton(const EngineControl& control) {
  switch (control.kind->code) {
    case kKindButton:
    case kKindImageButton:
    case kKindSuperButton:
    case kKindMultifunctionButton:
    case kKindAnimationButton: return true;
    default: return false;
  }
}

// The kinds that show the keyboard focus with the system's dotted frame, as its buttons, boxes and
// lists do; the typing kinds show it by their caret and focused frame.
bool ShowsFocusMark(const EngineControl& control) {
  if (IsPushButton(control)) return true;
  switch (control.kind->code) {
    case kKindSlideButton:
    case kKindRadio:
    case kKindCheckBox:
    case kKindListBox:
    case kKindIconList:
    case kKindColourBoard: return true;
    default: return false;
  }
}

// A button's mark lies inside its face; a check or option box's glyph stands at its left edge, so
// its mark runs along the control's edge, round the glyph and the caption.
void DrawFocusMark(const EngineControl& control, HDC dc, int width, int height) {
  if (width < 8 || height < 8) return;
  const bool box = control.kind->code == kKindCheckBox || control.kind->code == kKindRadio;
  RECT mark{0, 0, width, height};
  if (!box) InflateRect(&mark, -3, -3);
  DrawFocusRect(dc, &mark);
}

// Draws the control into its off-screen picture (made or resized as needed).
void Render(ControlWindow& state) {
  EngineControl* control = FindControl(state.handle);
  if (!control) return;
  ++state.renders;
  state.picture_owed = false;
  RECT client{};
  GetClientRect(state.window, &client);
  const int width = std::max<int>(1, client.right), height = std::max<int>(1, client.bottom);
  if (!state.dc || width != state.picture_width || height != state.picture_height) {
    state.graphics.reset();
    if (state.dc && state.former_bitmap) SelectObject(state.dc.get(), state.former_bitmap);
    state.bitmap.reset();
    state.dc.reset(CreateCompatibleDC(nullptr));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    state.bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    state.pixels = nullptr;
    if (!state.dc || !state.bitmap) return;
    state.former_bitmap = SelectObject(state.dc.get(), state.bitmap.get());
    state.pixels = static_cast<uint32_t*>(bits);
    state.picture_width = width;
    state.picture_height = height;
  }
  HDC dc = state.dc.get();
  const bool own_alpha = KeepsAlpha(*control);
  if (own_alpha) {
    GdiFlush();
    std::fill_n(state.pixels, static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  } else {
    PaintParentBehind(state, dc, width, height);
  }
  {
    gdi::SelectGuard font(dc, ControlFont());
    DrawControl(*control, state, dc, width, height);
  }
  if (!own_alpha && ShowsFocusMark(*control) && GetFocus() == state.window) DrawFocusMark(*control, dc, width, height);
  GdiFlush();  // the pixels are read directly from here on
  if (!own_alpha) MakeOpaque(state);
}

// Keeps the control's child windows (a picker button or a colour swatch inside an edit box, the
// rows inside a box) out of what is drawn on `target`: they draw themselves. The hosts' windows are
// WS_EX_TRANSPARENT, which the system's own clipping of children passes over, so the picture
// would otherwise cover them until each happened to paint again.
void ExcludeChildWindows(HWND window, HDC target) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    ExcludeClipRect(target, rect.left, rect.top, rect.right, rect.bottom);
  }
}

// Copies the control's picture to its window's DC, around its child windows; a picture with its
// own alpha is laid over what lies behind the control first.
void Present(ControlWindow& state, HDC target) {
  if (!state.dc) return;
  ExcludeChildWindows(state.window, target);
  const int width = state.picture_width, height = state.picture_height;
  const EngineControl* control = FindControl(state.handle);
  if (!control || !KeepsAlpha(*control)) {
    BitBlt(target, 0, 0, width, height, state.dc.get(), 0, 0, SRCCOPY);
    return;
  }
  gdi::MemoryDc behind(CreateCompatibleDC(target));
  gdi::Bitmap canvas(CreateCompatibleBitmap(target, width, height));
  if (!behind || !canvas) return;
  gdi::SelectGuard chosen(behind.get(), canvas.get());
  PaintParentBehind(state, behind.get(), width, height);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiAlphaBlend(behind.get(), 0, 0, width, height, state.dc.get(), 0, 0, width, height, blend);
  BitBlt(target, 0, 0, width, height, behind.get(), 0, 0, SRCCOPY);
}

// The window's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The host windows are WS_EX_TRANSPARENT, which the system leaves out of its clipping of their
// parent: a control that hides or goes uncovers nothing as far as the system knows, and the place
// it left kept the control's last picture (a rebuilt grid showed a strip of a row's box that had
// gone). Once the control is hidden, its parent shows itself there again: a control parent draws
// its picture at once, around the children still shown; any other parent is asked to paint that
// place.
void ShowParentWhereLeft(HWND parent, const RECT& left) {
  if (!parent || IsRectEmpty(&left)) return;
  ControlWindow* holder = StateOf(parent);
  if (!holder || !holder->handle || !IsWindowVisible(parent)) {
    InvalidateRect(parent, &left, FALSE);
    return;
  }
  RECT client{};
  GetClientRect(parent, &client);
  if (!holder->dc || holder->picture_width != std::max<int>(1, client.right) ||
      holder->picture_height != std::max<int>(1, client.bottom))
    Render(*holder);
  gdi::WindowDc dc(parent, DCX_CACHE);
  if (!dc.get()) return;
  IntersectClipRect(dc.get(), left.left, left.top, left.right, left.bottom);
  Present(*holder, dc.get());
}

// Whether a window of this thread that the window lies in has a place still to paint. The walk
// stops at a window of another thread or process (the host program's window a frame sits in): that
// one paints in its own time, and waiting for it kept the control due for ever.
bool AncestorWaitsToPaint(HWND window) {
  const DWORD thread = GetCurrentThreadId();
  for (HWND up = GetAncestor(window, GA_PARENT); up && up != GetDesktopWindow(); up = GetAncestor(up, GA_PARENT)) {
    if (GetWindowThreadProcessId(up, nullptr) != thread) return false;
    if (GetUpdateRect(up, nullptr, FALSE)) return true;
  }
  return false;
}

// How many windows lie above the window up to its top-level one.
int WindowDepth(HWND window) {
  int depth = 0;
  for (HWND up = GetAncestor(window, GA_PARENT); up && up != GetDesktopWindow(); up = GetAncestor(up, GA_PARENT)) ++depth;
  return depth;
}

// ---- input -------------------------------------------------------------------------------

int32_t Unscale(const EngineControl& control, int value) {
  return static_cast<int32_t>(value / control.scale + (value >= 0 ? 0.5f : -0.5f));
}

// Raises a pointer code with the position in the control's unscaled coordinates.
void RaisePointer(int32_t handle, int32_t code, WPARAM wparam, LPARAM lparam) {
  EngineControl* control = FindControl(handle);
  if (!control) return;
  const int x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
  SendControlMessage(handle, code, Unscale(*control, x), Unscale(*control, y), static_cast<int32_t>(wparam),
                     static_cast<int32_t>(lparam));
}

void RaiseRaw(int32_t handle, int32_t code, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  SendControlMessage(handle, code, static_cast<int32_t>(message),
                     static_cast<int32_t>(reinterpret_cast<intptr_t>(window)), static_cast<int32_t>(wparam),
                     static_cast<int32_t>(lparam));
}

bool Inside(HWND window, LPARAM lparam) {
  RECT client{};
  GetClientRect(window, &client);
  const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  return PtInRect(&client, point) != FALSE;
}

// The room that child controls at the right end of a control take (a picker button, a colour
// swatch inside an edit box): the typing field ends left of them. A child counts by its own
// visibility: a window built before it first shows has every child hidden by its top window.
int RoomOfChildrenAtRight(HWND window, HWND edit, const RECT& client) {
  int room = 0;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (child == edit || !(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    if (rect.left > client.right / 2 && rect.top < client.bottom && rect.bottom > 0)
      room = std::max<int>(room, client.right - rect.left);
  }
  return room;
}

// The edit box's property 28 (index 20) asks for several lines; the rich edit always has them.
constexpr int32_t kEditMultiLineIndex = 20;
bool IsMultiLine(const EngineControl& control) {
  return control.kind->code == kKindRichEdit ||
         (control.kind->code == kKindEditBox && control.properties[kEditMultiLineIndex].number != 0);
}

// The edit box's property 18 (index 10) makes its text the description of a value only a picker
// sets: the field shows, selects and copies it, and takes no typing.
constexpr int32_t kEditPickOnlyIndex = 10;
bool IsPickOnly(const EngineControl& control) {
  return control.kind->code == kKindEditBox && control.properties[kEditPickOnlyIndex].number != 0;
}

// The height of one line of the edit child's font.
int LineHeight(HWND edit) {
  gdi::WindowDc dc(edit);
  if (!dc.get()) return 0;
  gdi::SelectGuard font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  return GetTextMetricsW(dc.get(), &metrics) ? metrics.tmHeight : 0;
}

void PlaceEdit(ControlWindow& state) {
  if (!state.edit) return;
  RECT client{};
  GetClientRect(state.window, &client);
  const EngineControl* control = FindControl(state.handle);
  const bool combo = control && control->kind->code == kKindComboBox;
  int left = 3, top = 3, right = 3 + (combo ? std::min<int>(client.bottom, plain::kDropButton) : 0), bottom = 3;
  if (auto look = control ? LookOf(*control, &state) : nullptr) {
    // The skin's client margins (extra parameters 0 to 3); a combo box's right one holds its button.
    left = std::max(look->Param(0), 1);
    top = std::max(look->Param(1), 1);
    right = std::max(look->Param(2), combo ? std::max(look->Param(8, 18), 0) + 2 : 1);
    bottom = std::max(look->Param(3), 1);
  }
  right = std::max(right, RoomOfChildrenAtRight(state.window, state.edit, client));
  int height = std::max<int>(0, client.bottom - top - bottom);
  if (control && !IsMultiLine(*control)) {
    // One line: the field is one text line high, centred down the room, as a system edit box of
    // that height shows its text (an edit child draws its line at its own top).
    const int line = LineHeight(state.edit);
    if (line > 0 && line < height) {
      top += (height - line) / 2;
      height = line;
    }
  }
  MoveWindow(state.edit, left, top, std::max<int>(0, client.right - left - right), height, TRUE);
}

// What the typing child shows: the content of the edit and combo boxes (what of it the system can
// show; the content itself stays as it is until the user types), the title of the others.
std::wstring EditText(const EngineControl& control) {
  if (ContentTextIndex(*control.kind) >= 0) return ShowableEditText(ControlContent(control.handle));
  const int32_t index = TitlePropertyIndex(*control.kind);
  return index < 0 ? std::wstring() : TextToWide(control.properties[static_cast<size_t>(index)].text);
}

void ShowEditText(ControlWindow& state, const EngineControl& control) {
  state.updating_edit = true;
  SetWindowTextW(state.edit, EditText(control).c_str());
  state.updating_edit = false;
}

// Makes (or remakes, when the line mode changed) the typing child of an edit kind.
void MakeEditChild(ControlWindow& state, const EngineControl& control) {
  if (state.edit) DestroyWindow(state.edit);
  const DWORD lines = IsMultiLine(control) ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL : ES_AUTOHSCROLL;
  state.edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_LEFT | lines, 0, 0, 0, 0,
                               state.window,
                               reinterpret_cast<HMENU>(1), GetModuleHandleW(nullptr), nullptr);
  if (!state.edit) return;
  // The control's own painting leaves the typing child alone: a redraw of the control alone (a
  // property set, a focus change) would otherwise cover the text until the child paints again.
  SetWindowLongW(state.window, GWL_STYLE, GetWindowLongW(state.window, GWL_STYLE) | WS_CLIPCHILDREN);
  SendMessageW(state.edit, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont()), FALSE);
  SendMessageW(state.edit, EM_SETLIMITTEXT, 0, 0);
  WatchTypingFieldKeys(state.edit);
  ShowEditText(state, control);
  EnableWindow(state.edit, control.properties[kPropIndexDisabled].number == 0);
  SendMessageW(state.edit, EM_SETREADONLY, IsPickOnly(control), 0);
  PlaceEdit(state);
}

void EditChanged(ControlWindow& state) {
  EngineControl* control = FindControl(state.handle);
  const int32_t index = control ? TitlePropertyIndex(*control->kind) : -1;
  if (!control || index < 0 || state.updating_edit) return;
  const int length = GetWindowTextLengthW(state.edit);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(state.edit, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  if (ContentTextIndex(*control->kind) >= 0) {
    // Straight from UTF-16, so nothing is lost to code page 936.
    const int32_t handle = state.handle;
    state.updating_edit = true;
    SetControlContent(handle, std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
    if (ControlWindow* still = StateOf(state.window)) still->updating_edit = false;
    if (!(control = FindControl(handle))) return;
  } else {
    control->properties[static_cast<size_t>(index)].text = WideToText(text);
  }
  // The edit box's own event 0: its content changed.
  if (control->kind->code == kKindEditBox) SendControlMessage(state.handle, kEventFirstOwn, 0, 0, 0, 0);
}

// ---- the window procedure: a message map ------------------------------------------------
// ControlWindowProc only dispatches; each message has one short handler, which answers it or
// passes it on to the window's former procedure.

// One message to a control's window, with the control it is for.
struct ControlMessage {
  HWND window;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  ControlWindow* state;
  WNDPROC former;
  int32_t handle;
  EngineControl* control;
  bool enabled;

  LRESULT PassOn() const { return CallWindowProcW(former, window, message, wparam, lparam); }
};

LRESULT OnPaint(const ControlMessage& m) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m.window, &paint);
  Render(*m.state);
  Present(*m.state, dc);
  EndPaint(m.window, &paint);
  return 0;
}

LRESULT OnSetFocus(const ControlMessage& m) {
  // A control that types through its child passes the keyboard focus on to it, as a click does:
  // keys then arrive where they are typed.
  if (m.state->edit && IsWindowEnabled(m.state->edit)) {
    SetFocus(m.state->edit);
    return 0;
  }
  RequestRedraw(m.handle);
  return m.PassOn();
}

LRESULT OnKillFocus(const ControlMessage& m) {
  m.state->click_key_down = false;
  RequestRedraw(m.handle);
  return m.PassOn();
}

// The typing child takes the colour the skin shows under it.
LRESULT OnControlColour(const ControlMessage& m) {
  const ControlWindow& state = *m.state;
  if (reinterpret_cast<HWND>(m.lparam) != state.edit || !state.look || !state.pixels) return m.PassOn();
  RECT place{};
  GetWindowRect(state.edit, &place);
  MapWindowPoints(nullptr, m.window, reinterpret_cast<POINT*>(&place), 2);
  const int x = std::clamp<int>((place.left + place.right) / 2, 0, state.picture_width - 1);
  const int y = std::clamp<int>((place.top + place.bottom) / 2, 0, state.picture_height - 1);
  const uint32_t argb = state.pixels[static_cast<size_t>(y) * static_cast<size_t>(state.picture_width) + x];
  const COLORREF colour = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
  HDC edit_dc = reinterpret_cast<HDC>(m.wparam);
  SetBkColor(edit_dc, colour);
  SetDCBrushColor(edit_dc, colour);
  if (!m.enabled) SetTextColor(edit_dc, RGB(160, 166, 174));
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

LRESULT OnPositionChanging(const ControlMessage& m) {
  ControlWindow& state = *m.state;
  state.leaving = (GetWindowLongW(m.window, GWL_STYLE) & WS_CHILD) && IsWindowVisible(m.window) &&
                  (reinterpret_cast<const WINDOWPOS*>(m.lparam)->flags & SWP_HIDEWINDOW);
  if (state.leaving) state.left_place = PlaceInParent(m.window);
  return m.PassOn();
}

LRESULT OnPositionChanged(const ControlMessage& m) {
  ControlWindow* state = m.state;
  if (state->leaving) {
    state->leaving = false;
    ShowParentWhereLeft(GetParent(m.window), state->left_place);
    if (!(state = StateOf(m.window))) return m.PassOn();
  }
  // Shown or hidden from outside (the host's framework): the control's own visibility follows,
  // and a control on a page that is not shown stays hidden until its page is.
  const UINT flags = reinterpret_cast<const WINDOWPOS*>(m.lparam)->flags;
  if (state->placing || !m.control || !(flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) return m.PassOn();
  const LRESULT result = m.PassOn();
  if (FindControl(m.handle)) SetControlVisible(m.handle, (flags & SWP_SHOWWINDOW) != 0);
  return result;
}

LRESULT OnSize(const ControlMessage& m) {
  PlaceEdit(*m.state);
  InvalidateRect(m.window, nullptr, FALSE);
  return m.PassOn();
}

// The typing child's notifications: its text changed, it took or lost the focus.
LRESULT OnCommand(const ControlMessage& m) {
  if (!m.state->edit || reinterpret_cast<HWND>(m.lparam) != m.state->edit) return m.PassOn();
  const WORD code = HIWORD(m.wparam);
  if (code == EN_CHANGE) EditChanged(*m.state);
  if (code == EN_SETFOCUS) SetFocusControl(m.handle);
  if (code == EN_SETFOCUS || code == EN_KILLFOCUS) RequestRedraw(m.handle);
  return 0;
}

// A toolbar, as the system's own, leaves the keyboard focus where the user was working: a command
// that does not change the view leaves the keys with the control they were for.
bool TakesFocusOnClick(const EngineControl& control) { return control.kind->code != kKindToolbar; }

// A press gives the control the keys, as a click does in the system's controls.
void TakeFocusOnPress(const ControlMessage& m) {
  if (!TakesFocusOnClick(*m.control)) return;
  if (m.state->edit) SetFocus(m.state->edit); else SetFocus(m.window);
  SetFocusControl(m.handle);
}

LRESULT OnButtonDown(const ControlMessage& m) {
  if (!m.enabled) return 0;
  TakeFocusOnPress(m);
  ControlWindow* state = StateOf(m.window);
  if (!state) return 0;
  SetCapture(m.window);
  const bool left = m.message == WM_LBUTTONDOWN;
  (left ? state->left_pressed : state->right_pressed) = true;
  if (left) {
    state->dragged = false;
    state->pressed_at = m.lparam;
  }
  ShowControlPointer(m.handle, PointerSlot(*m.control, *state));
  RequestRedraw(m.handle);
  RaisePointer(m.handle, left ? kEventLeftDown : kEventRightDown, m.wparam, m.lparam);
  return 0;
}

LRESULT OnButtonUp(const ControlMessage& m) {
  if (!m.enabled) return 0;
  ControlWindow& state = *m.state;
  const bool left = m.message == WM_LBUTTONUP;
  bool& pressed = left ? state.left_pressed : state.right_pressed;
  const bool click = pressed && Inside(m.window, m.lparam);
  pressed = false;
  // The pointer of the released place, without waiting for the next move.
  if (left && Inside(m.window, m.lparam)) ShowControlPointer(m.handle, PointerSlot(*m.control, state));
  // A capture the program gave the control (ControlSetCaptureControl) lasts until it ends it.
  if (GetCapture() == m.window && !state.left_pressed && !state.right_pressed && CaptureControl() != m.handle)
    ReleaseCapture();
  RequestRedraw(m.handle);
  RaisePointer(m.handle, left ? kEventLeftUp : kEventRightUp, m.wparam, m.lparam);
  if (click) RaisePointer(m.handle, left ? kEventClick : kEventRightClick, m.wparam, m.lparam);
  return 0;
}

LRESULT OnDoubleClick(const ControlMessage& m) {
  if (!m.enabled) return 0;
  // The second press of a double click may come after the keys went elsewhere (Tab).
  TakeFocusOnPress(m);
  const bool left = m.message == WM_LBUTTONDBLCLK;
  RaisePointer(m.handle, left ? kEventDoubleClick : kEventRightDoubleClick, m.wparam, m.lparam);
  ControlWindow* state = StateOf(m.window);
  if (!state) return 0;
  (left ? state->left_pressed : state->right_pressed) = true;
  if (left) {
    state->dragged = false;
    state->pressed_at = m.lparam;
  }
  return 0;
}

LRESULT OnSetCursor(const ControlMessage& m) {
  // The typing child asks its parent first: over it the edit kinds show their text area's pointer.
  const HWND over = reinterpret_cast<HWND>(m.wparam);
  if ((over == m.window || (over && over == m.state->edit)) && LOWORD(m.lparam) == HTCLIENT && m.control &&
      ShowControlPointer(m.handle, PointerSlot(*m.control, *m.state)))
    return TRUE;
  return m.PassOn();
}

// The pointer came onto `entered`: a control it was over before leaves its hover look now, as the
// system tells a window the pointer left once it moves onto another (Wine tells it only at the
// next tick of its hover timer).
void LeaveOtherControls(HWND entered) {
  std::vector<HWND> left;
  for (const auto& [window, state] : Windows())
    if (window != entered && state->tracking) left.push_back(window);
  for (HWND window : left) {
    TRACKMOUSEEVENT cancel{sizeof cancel, TME_CANCEL | TME_LEAVE, window, 0};
    TrackMouseEvent(&cancel);
    SendMessageW(window, WM_MOUSELEAVE, 0, 0);
  }
}

LRESULT OnMouseMove(const ControlMessage& m) {
  ControlWindow& state = *m.state;
  if (state.left_pressed && m.lparam != state.pressed_at) state.dragged = true;
  // While the window holds the capture no WM_SETCURSOR comes: the pointer is kept here.
  if (GetCapture() == m.window && m.control) ShowControlPointer(m.handle, PointerSlot(*m.control, state));
  if (!state.tracking) {
    LeaveOtherControls(m.window);
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m.window, 0};
    state.tracking = TrackMouseEvent(&track) != FALSE;
    RequestRedraw(m.handle);
    SendControlMessage(m.handle, kEventMouseEnterLeave, 1, static_cast<int32_t>(m.message),
                       static_cast<int32_t>(m.wparam), static_cast<int32_t>(m.lparam));
  }
  RaisePointer(m.handle, kEventMouseMove, m.wparam, m.lparam);
  return 0;
}

LRESULT OnMouseLeave(const ControlMessage& m) {
  m.state->tracking = false;
  RequestRedraw(m.handle);
  SendControlMessage(m.handle, kEventMouseEnterLeave, 0, static_cast<int32_t>(m.message),
                     static_cast<int32_t>(m.wparam), static_cast<int32_t>(m.lparam));
  return 0;
}

LRESULT OnCaptureChanged(const ControlMessage& m) {
  if (reinterpret_cast<HWND>(m.lparam) != m.window) {
    m.state->left_pressed = m.state->right_pressed = false;
    if (CaptureControl() == m.handle) SetCaptureControl(0);  // the system took the capture away
  }
  return m.PassOn();
}

LRESULT OnWheel(const ControlMessage& m) {
  RaiseRaw(m.handle, kEventWheel, m.window, m.message, m.wparam, m.lparam);
  return 0;
}

// The keys that click the control when let go, as the system's buttons take them: Space on every
// kind, Enter on a push button only (on a check box Enter is the dialog's default button).
bool IsClickKey(const EngineControl& control, WPARAM key) {
  return key == VK_SPACE || (key == VK_RETURN && IsPushButton(control));
}

// A key on the control's own window; the letting go of a click key that went down here is also a
// click. The system keys go on to the former procedure (Alt+F4 and the menu keys).
LRESULT OnKey(const ControlMessage& m) {
  const bool click_key = m.control && IsClickKey(*m.control, m.wparam);
  if (click_key && m.message == WM_KEYDOWN) m.state->click_key_down = true;
  RaiseRaw(m.handle, kEventKey, m.window, m.message, m.wparam, m.lparam);
  if (click_key && m.message == WM_KEYUP) {
    ControlWindow* state = StateOf(m.window);
    const bool went_down_here = state && state->click_key_down;
    if (state) state->click_key_down = false;
    if (went_down_here && m.enabled && FindControl(m.handle)) SendControlMessage(m.handle, kEventClick, 0, 0, 0, 0);
  }
  if (m.message == WM_SYSKEYDOWN || m.message == WM_SYSKEYUP) return m.PassOn();
  return 0;
}

// What the control answers a dialog manager: a push button presses itself on Enter, a check or
// option box is a button that takes Space.
LRESULT OnGetDialogCode(const ControlMessage& m) {
  if (m.control && IsPushButton(*m.control)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (m.control && (m.control->kind->code == kKindCheckBox || m.control->kind->code == kKindRadio))
    return DLGC_BUTTON;
  return m.PassOn();
}

LRESULT OnChar(const ControlMessage& m) {
  RaiseRaw(m.handle, kEventChar, m.window, m.message, m.wparam, m.lparam);
  return 0;
}

LRESULT OnImeInput(const ControlMessage& m) {
  RaiseRaw(m.handle, kEventImeInput, m.window, m.message, m.wparam, m.lparam);
  return m.PassOn();
}

LRESULT OnNcDestroy(const ControlMessage& m) {
  // The binding's procedure destroys the engine control; a control whose window was not made by
  // the binding goes with its window here.
  const LRESULT result = m.PassOn();
  if (EngineControl* still = FindControl(m.handle); still && WindowOf(*still) == m.window) DestroyEngineControl(m.handle);
  Windows().erase(m.window);
  return result;
}

// A kind with its own messages (a tab control's pages, a calendar) sees each message first; true
// with `result` set when it answered it. The state is read again after it: the kind may have
// ended the control.
bool AnsweredByKindView(ControlMessage& m, LRESULT* result) {
  const KindView* view = m.control ? FindKindView(m.control->kind->code) : nullptr;
  if (!view || !view->message) return false;
  if (view->message(m.handle, m.window, m.message, m.wparam, m.lparam, result)) return true;
  if (!(m.state = StateOf(m.window)) || !FindControl(m.handle)) {
    *result = m.PassOn();
    return true;
  }
  return false;
}

LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  ControlWindow* state = StateOf(window);
  if (!state) return DefWindowProcW(window, message, wparam, lparam);
  EngineControl* control = FindControl(state->handle);
  ControlMessage m{window, message, wparam, lparam, state, state->former, state->handle, control,
                   control && control->properties[kPropIndexDisabled].number == 0};
  if (LRESULT result = 0; AnsweredByKindView(m, &result)) return result;
  switch (message) {
    case WM_PAINT: return OnPaint(m);
    case WM_SETFOCUS: return OnSetFocus(m);
    case WM_KILLFOCUS: return OnKillFocus(m);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: return OnControlColour(m);
    case WM_WINDOWPOSCHANGING: return OnPositionChanging(m);
    case WM_WINDOWPOSCHANGED: return OnPositionChanged(m);
    case WM_SIZE: return OnSize(m);
    case WM_COMMAND: return OnCommand(m);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: return OnButtonDown(m);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: return OnButtonUp(m);
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: return OnDoubleClick(m);
    case WM_SETCURSOR: return OnSetCursor(m);
    case WM_MOUSEMOVE: return OnMouseMove(m);
    case WM_MOUSELEAVE: return OnMouseLeave(m);
    case WM_CAPTURECHANGED: return OnCaptureChanged(m);
    case WM_MOUSEWHEEL: return OnWheel(m);
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return OnKey(m);
    case WM_CHAR: return OnChar(m);
    case WM_GETDLGCODE: return OnGetDialogCode(m);
    case WM_IME_COMPOSITION:
    case WM_IME_STARTCOMPOSITION: return OnImeInput(m);
    case WM_NCDESTROY: return OnNcDestroy(m);
    default: return m.PassOn();
  }
}

// ---- hooks -------------------------------------------------------------------------------

int32_t ControlOfWindow(EngineAddress window) {
  if (!window) return 0;
  const auto handle = static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(reinterpret_cast<HWND>(window), kControlProperty)));
  return FindControl(handle) ? handle : 0;
}

void Attach(EngineControl& control) {
  HWND window = WindowOf(control);
  if (!window || !IsWindow(window) || StateOf(window)) return;
  auto state = std::make_unique<ControlWindow>();
  state->handle = control.handle;
  state->window = window;
  SetPropW(window, kControlProperty, reinterpret_cast<HANDLE>(static_cast<intptr_t>(control.handle)));
  if (control.host_window && reinterpret_cast<HWND>(control.host_window) != window) {
    SetPropW(reinterpret_cast<HWND>(control.host_window), kControlProperty,
             reinterpret_cast<HANDLE>(static_cast<intptr_t>(control.handle)));
  }
  ControlWindow* raw = state.get();
  Windows()[window] = std::move(state);
  raw->former = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlWindowProc)));
  if (IsEditKind(*control.kind)) MakeEditChild(*raw, control);
  WatchFormOf(control);
  // Take the window's present rectangle as the control's own (the host made it there).
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  if (rect.right - rect.left != control.width || rect.bottom - rect.top != control.height ||
      rect.left != control.left || rect.top != control.top) {
    SetWindowPos(window, nullptr, control.left, control.top, control.width, control.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!OnShownPage(control)) {
    raw->placing = true;
    ShowWindow(window, SW_HIDE);
    raw->placing = false;
  }
  InvalidateRect(window, nullptr, FALSE);
}

void Detach(EngineControl& control) {
  ForgetControlPointer(control.handle);
  StopWatchingFor(control.handle);
  HWND window = WindowOf(control);
  ControlWindow* state = StateOf(window);
  if (!state || state->handle != control.handle) return;
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == &ControlWindowProc) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(state->former));
    Windows().erase(window);
  } else {
    // Someone subclassed over us: keep forwarding to the former procedure.
    state->handle = 0;
  }
  InvalidateRect(window, nullptr, FALSE);
}

void Place(EngineControl& control) {
  HWND window = WindowOf(control);
  if (!StateOf(window)) return;
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  if (rect.left != control.left || rect.top != control.top || rect.right - rect.left != control.width ||
      rect.bottom - rect.top != control.height) {
    // The host window must not echo a move of the engine's layout back to the engine.
    HWND host = reinterpret_cast<HWND>(control.host_window);
    const bool mark = host && PlacingByLayout() && !GetPropW(host, kLayoutFromProperty);
    if (mark) SetPropW(host, kLayoutFromProperty, reinterpret_cast<HANDLE>(1));
    SetWindowPos(window, nullptr, control.left, control.top, control.width, control.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (mark) RemovePropW(host, kLayoutFromProperty);
  }
  // A control on a tab control's page shows only while that page does.
  const bool wanted = control.visible && OnShownPage(control);
  const bool shown = (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown != wanted) {
    ControlWindow* state = StateOf(window);
    state->placing = true;
    ShowWindow(window, wanted ? SW_SHOWNA : SW_HIDE);
    if ((state = StateOf(window))) state->placing = false;
  }
  // A control inside an edit kind may take room from its typing field.
  if (const EngineControl* parent = FindControl(control.parent)) {
    if (ControlWindow* holder = StateOf(WindowOf(*parent)); holder && holder->handle == parent->handle)
      PlaceEdit(*holder);
  }
}

void Reparent(EngineControl& control) {
  StopWatchingFor(control.handle);  // it follows its parent control from now on
  HWND window = WindowOf(control);
  const EngineControl* parent = FindControl(control.parent);
  if (!StateOf(window) || !parent || !parent->own_window) return;
  HWND parent_window = reinterpret_cast<HWND>(parent->own_window);
  SetParent(window, parent_window);
  // The parent's drawing leaves its new child alone, and so does its typing child (which keeps
  // below it with WS_CLIPSIBLINGS).
  SetWindowLongW(parent_window, GWL_STYLE, GetWindowLongW(parent_window, GWL_STYLE) | WS_CLIPCHILDREN);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool ParentClientSize(const EngineControl& control, int32_t* width, int32_t* height) {
  HWND parent = GetParent(WindowOf(control));
  RECT client{};
  if (!parent || !GetClientRect(parent, &client)) return false;
  *width = Unscale(control, client.right);
  *height = Unscale(control, client.bottom);
  return true;
}

// The engine's capture holder takes the system's mouse capture for its window; the former holder
// lets it go unless a button pressed on it still holds it.
void CaptureChanged(int32_t former, int32_t handle) {
  const EngineControl* control = FindControl(handle);
  HWND window = control ? WindowOf(*control) : nullptr;
  if (window && StateOf(window)) {
    if (GetCapture() != window) SetCapture(window);
    ShowControlPointer(handle, PointerSlot(*control, *StateOf(window)));
    return;
  }
  const EngineControl* before = FindControl(former);
  HWND held = before ? WindowOf(*before) : nullptr;
  const ControlWindow* holder = held ? StateOf(held) : nullptr;
  if (holder && GetCapture() == held && !holder->left_pressed && !holder->right_pressed) ReleaseCapture();
}

void Redraw(EngineControl& control) {
  if (HWND window = WindowOf(control); StateOf(window)) InvalidateRect(window, nullptr, FALSE);
}

void PropertySet(EngineControl& control, int32_t index) {
  ControlWindow* state = StateOf(WindowOf(control));
  if (!state || state->handle != control.handle) return;
  if (index == kPropIndexCursor) PointerChanged(control.handle, state->window, PointerSlot(control, *state));
  if (index == kPropIndexSkin) {
    // The new look is decoded while the former one still holds its pictures: a skin changed in
    // one element takes the other pictures from the shared cache, however many pictures other
    // controls used meanwhile, instead of decoding them again.
    const std::shared_ptr<const SkinLook> former = std::move(state->look);
    state->look = LoadLook(control);
    state->look_known = true;
    PlaceEdit(*state);
    RequestRedraw(control.handle);
  }
  if (!state->edit) return;
  if (control.kind->code == kKindEditBox && index == kEditMultiLineIndex &&
      ((GetWindowLongW(state->edit, GWL_STYLE) & ES_MULTILINE) != 0) != IsMultiLine(control)) {
    MakeEditChild(*state, control);
  } else if (index == TitlePropertyIndex(*control.kind) || index == kContentBytesIndex) {
    if (!state->updating_edit) ShowEditText(*state, control);
  } else if (index == kPropIndexDisabled) {
    EnableWindow(state->edit, control.properties[static_cast<size_t>(index)].number == 0);
  } else if (control.kind->code == kKindEditBox && index == kEditPickOnlyIndex) {
    SendMessageW(state->edit, EM_SETREADONLY, IsPickOnly(control), 0);
  }
}

// The control's state with a picture that is current: one never drawn, or left undrawn while a
// window above waited to paint, is drawn now.
ControlWindow* RenderedStateOf(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  ControlWindow* state = control ? StateOf(WindowOf(*control)) : nullptr;
  if (state && state->handle == handle && (!state->dc || state->picture_owed)) Render(*state);
  return state && state->handle == handle ? state : nullptr;
}

}  // namespace

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Frame(HDC dc, const RECT& rect, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void RegisterKindView(int32_t kind_code, const KindView& view) { KindViews()[kind_code] = view; }

const KindView* FindKindView(int32_t kind_code) {
  auto it = KindViews().find(kind_code);
  return it == KindViews().end() ? nullptr : &it->second;
}

HFONT ControlFont() { return UiFont(); }

std::shared_ptr<const SkinLook> ControlSkinLook(const EngineControl& control) {
  ControlWindow* state = StateOf(WindowOf(control));
  return LookOf(control, state && state->handle == control.handle ? state : nullptr);
}

std::shared_ptr<const SkinLook> OwnControlSkinLook(const EngineControl& control) {
  return OwnSkinBytes(control).empty() ? nullptr : ControlSkinLook(control);
}

void InstallControlWindows() {
  static const bool installed = [] {
    ControlPlatformHooks hooks;
    hooks.control_of_window = &ControlOfWindow;
    hooks.attach = &Attach;
    hooks.detach = &Detach;
    hooks.place = &Place;
    hooks.reparent = &Reparent;
    hooks.redraw = &Redraw;
    hooks.property_set = &PropertySet;
    hooks.capture_changed = &CaptureChanged;
    hooks.parent_client_size = &ParentClientSize;
    SetControlPlatformHooks(hooks);
    InstallWindowView();
    InstallTabView();
    InstallCalendarView();
    InstallAnimationView();
    InstallSlideView();
    InstallLabelView();
    InstallColourBoardView();
    return true;
  }();
  (void)installed;
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetBindControl(EngineAddress window) {
  if (!window || !IsWindow(reinterpret_cast<HWND>(window))) return 0;
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(reinterpret_cast<HWND>(window), L"Tab_Control")));
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlUpdateCache() {
  // The controls waiting to be drawn, parents before their children as the system paints them: a
  // control's picture takes in its parent's picture behind it, which must be current first.
  std::vector<std::pair<int, HWND>> due;
  for (const auto& [window, state] : Windows()) {
    RECT pending{};
    if (state->handle && (!state->dc || GetUpdateRect(window, &pending, FALSE))) due.emplace_back(WindowDepth(window), window);
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, window] : due) {
    ControlWindow* state = StateOf(window);
    if (!state || !state->handle) continue;
    // A window above it that still waits to paint (the place a closed window uncovered) paints
    // over the control's place, the host windows being transparent to its clipping: the control
    // stays due and paints after it, in the system's order. Its picture is drawn then, once, not
    // on every call meanwhile; one asked for earlier is drawn when asked (RenderedStateOf).
    const bool waits = AncestorWaitsToPaint(window);
    if (waits && state->dc) {
      state->picture_owed = true;
      continue;
    }
    Render(*state);
    if (waits) continue;
    // The control's own window only: a parent without WS_CLIPCHILDREN passes a validation on to
    // its children, which then never drew what they waited for (a grid's box made smaller kept
    // its former picture).
    RedrawWindow(window, nullptr, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    // The control's children (a typing field) draw themselves: the picture never covers them.
    lumo::gdi::WindowDc screen(window, DCX_CACHE | DCX_CLIPCHILDREN);
    if (screen.get()) Present(*state, screen.get());
  }
  return 1;
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlGetHBITMAP(int32_t control) {
  ControlWindow* state = RenderedStateOf(control);
  // A hidden control does not paint, so no paint keeps its picture current: it is drawn now.
  if (state && state->dc && !IsWindowVisible(state->window)) Render(*state);
  return state && state->bitmap ? reinterpret_cast<EngineAddress>(state->bitmap.get()) : 0;
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlGetGraphics(int32_t control) {
  ControlWindow* state = RenderedStateOf(control);
  if (!state || !state->dc || !EnsureGdiplus()) return 0;
  if (!state->graphics) {
    GpGraphics* graphics = nullptr;
    if (GdipCreateFromHDC(state->dc.get(), &graphics) != Ok) return 0;
    state->graphics.reset(graphics);
  }
  return reinterpret_cast<EngineAddress>(state->graphics.get());
}
