// The window kind's title bar: its icon (the window's picture, else the engine's logo) and its
// control buttons, each drawn from its own picture-button skin (slots 0 normal, 1 hot,
// 2 pressed, 3 disabled; 4 to 7 the same while selected, which a maximise button is while its
// window is maximised). A click on a button works as the system's title-bar buttons do: close
// sends the window the system's close, so the window ends as with its own close command;
// maximise toggles maximised and restored, minimise minimises. Custom buttons only show their
// states.
#include <objidl.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gdiplus.h>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "engine/abi/control_kinds.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/own_views.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_kinds.h"
#include "engine/controls/win/skin_look.h"
#include "engine/controls/win/window_places.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

struct WindowViewState {
  int32_t hot = -1;      // the button under the mouse
  int32_t pressed = -1;  // the button the left button went down on
  // The decoded skins of the buttons, kept while the control-button data stay the same.
  std::vector<ControlButton> buttons_seen;
  std::vector<std::shared_ptr<const SkinLook>> looks;
};

// The window the control's title bar stands for: the first window holding its own window that is
// no engine control's (the form it sits on), so an editor form inside a frame closes itself alone.
HWND TopWindowOf(const EngineControl& control) {
  HWND window = reinterpret_cast<HWND>(control.own_window);
  window = window ? GetParent(window) : nullptr;
  while (window && GetPropW(window, L"Tab_Control") != nullptr) window = GetParent(window);
  return window;
}

bool Same(const ControlButton& a, const ControlButton& b) { return a.skin == b.skin; }

const SkinLook* ButtonLook(WindowViewState& state, const std::vector<ControlButton>& buttons, size_t index) {
  const bool same = state.buttons_seen.size() == buttons.size() &&
                    std::equal(buttons.begin(), buttons.end(), state.buttons_seen.begin(), &Same);
  if (!same) {
    state.buttons_seen = buttons;
    state.looks.clear();
    for (const ControlButton& button : buttons)
      state.looks.push_back(button.skin.empty() ? BuiltinSkinLook(kKindImageButton) : DecodeSkinLook(button.skin));
  }
  return index < state.looks.size() ? state.looks[index].get() : nullptr;
}

void DrawIcon(HDC dc, const EngineControl& window, const PlaceBox& box) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  const auto icon = WindowIcon(window);
  if (!icon) return;
  GpGraphics* raw = nullptr;
  if (GdipCreateFromHDC(dc, &raw) != Ok) return;
  gdi::GdipGraphics graphics(raw);
  GdipSetInterpolationMode(graphics.get(), InterpolationModeHighQualityBicubic);
  GdipSetPixelOffsetMode(graphics.get(), PixelOffsetModeHalf);
  GdipDrawImageRectI(graphics.get(), icon->bitmap.get(), box.left, box.top, box.right - box.left,
                     box.bottom - box.top);
}

// A button without a skin that draws: a glyph of its type on the plain look's colours.
void DrawPlainButton(HDC dc, const ControlButton& button, const RECT& r, int32_t state_index) {
  if (state_index == 1 || state_index == 2) Fill(dc, r, state_index == 2 ? plain::kPressed : plain::kHover);
  const wchar_t* glyph = button.type == kCloseButton      ? L"\x00D7"
                         : button.type == kMaximiseButton ? (button.selected ? L"\x2750" : L"\x25A1")
                         : button.type == kMinimiseButton ? L"\x2013"
                                                          : L"";
  SetTextColor(dc, state_index == 3 ? plain::kDisabledInk : plain::kInk);
  SetBkMode(dc, TRANSPARENT);
  RECT area = r;
  DrawTextW(dc, glyph, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void PaintWindowView(const EngineControl& control, HDC dc, int width, int height) {
  WindowViewState* state = KindState<WindowViewState>(control.handle);
  const auto look = ControlSkinLook(control);
  if (look) {
    PaintSkinnedControl(control, *look, ControlLookState{}, dc, width, height);
  } else {
    const RECT all{0, 0, width, height};
    Fill(dc, all, plain::kFace);
    Fill(dc, {0, 0, width, std::min(height, plain::kTitleBand)}, plain::kHeader);
    Frame(dc, all, plain::kBorder);
    const WindowTitleParts parts = TitlePartsOf(control, nullptr, width, height);
    const std::wstring title = TextToWide(ControlTitle(control.handle));
    RECT area{parts.title.left, 0, std::max(parts.title.left, width - 4), parts.bar};
    SetTextColor(dc, control.properties[kPropIndexDisabled].number ? plain::kDisabledInk : plain::kInk);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  WindowTitleParts parts = TitlePartsOf(control, look.get(), width, height);
  DrawIcon(dc, control, parts.icon);
  if (!state) return;
  const bool window_disabled = control.properties[kPropIndexDisabled].number != 0;
  const HWND top = TopWindowOf(control);
  for (size_t i = 0; i < parts.buttons.size(); ++i) {
    ControlButton& button = parts.buttons[i];
    const ButtonBox& box = parts.boxes[i];
    if (box.right <= box.left || box.bottom <= box.top) continue;
    if (button.type == kMaximiseButton && top && IsZoomed(top)) button.selected = true;
    const int32_t index = static_cast<int32_t>(i);
    const int32_t state_index = window_disabled || button.disabled     ? 3
                                : state->pressed == index && state->hot == index ? 2
                                : state->hot == index || state->pressed == index ? 1
                                                                                 : 0;
    const RECT r{box.left, box.top, box.right, box.bottom};
    const SkinLook* button_look = ButtonLook(*state, parts.buttons, i);
    if (!button_look) {
      DrawPlainButton(dc, button, r, state_index);
      continue;
    }
    size_t slot = static_cast<size_t>(state_index);
    if (button.selected && button_look->Draws(slot + 4)) slot += 4;
    if (!button_look->Draws(slot)) slot = button.selected && button_look->Draws(4) ? 4 : 0;
    SkinCanvas canvas(dc);
    canvas.Paint(*button_look, slot, r);
  }
}

// The button under (x, y) that takes input, -1 for none.
int32_t ButtonUnder(const EngineControl& control, HWND window, int x, int y) {
  if (control.properties[kPropIndexDisabled].number != 0) return -1;
  RECT client{};
  GetClientRect(window, &client);
  const auto look = ControlSkinLook(control);
  const WindowTitleParts parts = TitlePartsOf(control, look.get(), client.right, client.bottom);
  const int32_t at = ControlButtonAt(parts.boxes, x, y);
  return at >= 0 && !parts.buttons[static_cast<size_t>(at)].disabled ? at : -1;
}

// The box of control button `index` in the window's client area, for the automation channel's
// "part": false for a button that takes no room.
bool WindowPartRect(int32_t handle, HWND window, int32_t index, RECT* rect) {
  const EngineControl* control = FindControl(handle);
  if (!control || index < 0) return false;
  RECT client{};
  GetClientRect(window, &client);
  const auto look = ControlSkinLook(*control);
  const WindowTitleParts parts = TitlePartsOf(*control, look.get(), client.right, client.bottom);
  if (static_cast<size_t>(index) >= parts.boxes.size()) return false;
  const ButtonBox& box = parts.boxes[static_cast<size_t>(index)];
  if (box.right <= box.left || box.bottom <= box.top) return false;
  *rect = {box.left, box.top, box.right, box.bottom};
  return true;
}

// What a click on a button does; the system command is posted, so the window's close runs after
// this control's input has been handled.
void Press(const EngineControl& control, int32_t index) {
  const auto buttons = ControlButtonsOf(control);
  if (index < 0 || static_cast<size_t>(index) >= buttons.size()) return;
  HWND top = TopWindowOf(control);
  if (!top) return;
  switch (buttons[static_cast<size_t>(index)].type) {
    case kCloseButton: PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case kMaximiseButton: PostMessageW(top, WM_SYSCOMMAND, IsZoomed(top) ? SC_RESTORE : SC_MAXIMIZE, 0); break;
    case kMinimiseButton: PostMessageW(top, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    default: break;
  }
}

bool WindowMessage(int32_t handle, HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT*) {
  EngineControl* control = FindControl(handle);
  WindowViewState* state = KindState<WindowViewState>(handle);
  if (!control || !state) return false;
  const int x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE: {
      const int32_t hot = message == WM_MOUSELEAVE ? -1 : ButtonUnder(*control, window, x, y);
      if (hot != state->hot) {
        state->hot = hot;
        RequestRedraw(handle);
      }
      return false;
    }
    // A second click soon after the first comes as a double click; it presses the button the
    // same (a maximise, then a restore at the same place).
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      state->pressed = ButtonUnder(*control, window, x, y);
      state->hot = state->pressed;
      if (state->pressed >= 0) RequestRedraw(handle);
      return false;
    case WM_LBUTTONUP: {
      const int32_t pressed = state->pressed;
      state->pressed = -1;
      if (pressed < 0) return false;
      RequestRedraw(handle);
      if (ButtonUnder(*control, window, x, y) == pressed) Press(*control, pressed);
      return false;
    }
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lparam) != window && state->pressed >= 0) {
        state->pressed = -1;
        RequestRedraw(handle);
      }
      return false;
    default:
      return false;
  }
}

}  // namespace

void InstallWindowView() {
  KindView view;
  if (const KindView* plain = FindKindView(kKindWindow)) view = *plain;
  view.paint = &PaintWindowView;
  view.message = &WindowMessage;
  view.part_rect = &WindowPartRect;
  RegisterKindView(kKindWindow, view);
}

}  // namespace lumo::engine
