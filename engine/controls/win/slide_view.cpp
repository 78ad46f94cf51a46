// The slide button's switch animation: when it turns on, the skin's frames "normal to on" (slots
// 8 to 11) play, when it turns off the frames "on to normal" (slots 12 to 15), one frame per
// delay (skin parameter 0, in ms) on a timer of the control's window; then the steady look. A
// frame slot that draws nothing ends the run early.
#include <windows.h>

#include <algorithm>
#include <map>

#include "engine/abi/control_kinds.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/own_views.h"
#include "engine/controls/win/skin_look.h"
#include "engine/controls/win/skin_kinds.h"

namespace lumo::engine {
namespace {

constexpr UINT_PTR kSwitchTimer = 0x4C53;
constexpr int32_t kFramesPerRun = 4;

struct SlideViewState {
  ControlLookState look;
  bool known = false;  // `on` holds the state drawn last
  bool on = false;
  int32_t frame = -1;  // frame of the running switch, -1 for none
  bool timer = false;
};

bool IsOn(const EngineControl& control) {
  return control.properties[static_cast<size_t>(CheckedPropertyIndex(*control.kind))].number != 0;
}

void Arm(const EngineControl& control, SlideViewState& state, bool wanted, int32_t delay) {
  HWND window = reinterpret_cast<HWND>(control.own_window);
  if (!window || wanted == state.timer) return;
  if (wanted) {
    state.timer = SetTimer(window, kSwitchTimer, static_cast<UINT>(std::clamp(delay, 10, 60000)), nullptr) != 0;
  } else {
    KillTimer(window, kSwitchTimer);
    state.timer = false;
  }
}

void PaintSlide(const EngineControl& control, HDC dc, int width, int height) {
  SlideViewState* state = KindState<SlideViewState>(control.handle);
  if (!state) return;
  const bool on = IsOn(control);
  if (state->known && on != state->on) state->frame = 0;  // switched since the last paint
  state->known = true;
  state->on = on;
  const auto look = ControlSkinLook(control);
  if (!look) {
    state->frame = -1;
    static const std::map<int32_t, KindView> plain_views = PlainKindViews();
    if (auto it = plain_views.find(kKindSlideButton); it != plain_views.end() && it->second.plain)
      it->second.plain(control, state->look, dc, width, height);
    return;
  }
  const size_t slot = (on ? 8 : 12) + static_cast<size_t>(std::max(state->frame, 0));
  if (state->frame >= 0 && state->frame < kFramesPerRun && look->Draws(slot)) {
    SkinCanvas canvas(dc);
    canvas.Paint(*look, slot, SlideButtonArea(*look, width, height));
    Arm(control, *state, true, look->Param(0, 30));
    return;
  }
  state->frame = -1;
  Arm(control, *state, false, 0);
  PaintSkinnedControl(control, *look, state->look, dc, width, height);
}

bool SlideMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT*) {
  SlideViewState* state = KindState<SlideViewState>(handle);
  if (!state) return false;
  switch (message) {
    case WM_TIMER:
      if (wparam != kSwitchTimer) return false;
      if (state->frame >= 0) ++state->frame;
      RequestRedraw(handle);
      return true;
    case WM_MOUSEMOVE: state->look.hot = true; return false;
    case WM_MOUSELEAVE: state->look.hot = false; return false;
    case WM_LBUTTONDOWN: state->look.pressed = true; return false;
    case WM_LBUTTONUP: state->look.pressed = false; return false;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lparam) != window) state->look.pressed = false;
      return false;
    case WM_NCDESTROY:
      KillTimer(window, kSwitchTimer);
      state->timer = false;
      return false;
    default:
      return false;
  }
}

}  // namespace

void InstallSlideView() { RegisterKindView(kKindSlideButton, {&PaintSlide, &SlideMessage}); }

}  // namespace lumo::engine
