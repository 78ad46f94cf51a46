// The animation button: its background by state (slots 0 to 3 without an animation, 4 to 7 while
// one plays) and the frames of the skin's animation slots (8 to 39, frame k in slot 8 + k) drawn
// one after another on a timer of the control's window. Skin parameters: 0 to 3 the client
// margins, 4 the mode (0 the normal state's frames looped whatever the state, 1 each state's
// own frames, 2 each state's own frames looped), 5 the interval in ms, 6 the layer (0 frames
// over the title, 1 under it), then per state (normal, hot, pressed, disabled) the first frame,
// the frame count and the way (0 none, 1 once, 2 looped), and 19 the ready animation. The button
// plays only while its property 16 is set; the ready animation plays the normal state's frames
// one round each time it becomes ready to play (engine/abi/control_properties.h).
#include <windows.h>

#include <algorithm>
#include <string>

#include "common/text/wide_text.h"
#include "engine/abi/control_kinds.h"
#include "engine/abi/control_properties.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/own_views.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_look.h"
#include "engine/controls/win/skin_kinds.h"

namespace lumo::engine {
namespace {

constexpr UINT_PTR kFrameTimer = 0x4C41;  // the control window's timer id for frames
constexpr size_t kFirstFrameSlot = 8;
constexpr size_t kFrameSlots = 32;
static_assert(kAnimationPlayIndex == props::AnimationbuttonEx::kPlayAnimation - props::kFirstOwnNumber);

struct AnimationViewState {
  bool hot = false;
  bool pressed = false;
  int32_t playing_state = -1;  // the state whose frames run, -1 before the first paint
  int32_t tick = 0;            // frames shown since that state began
  bool timer = false;
  bool ready_due = true;       // the ready animation plays at the next paint that plays
  bool ready = false;          // the ready animation is playing
};

bool Plays(const EngineControl& control) { return control.properties[kAnimationPlayIndex].number != 0; }

int32_t StateIndex(const EngineControl& control, const AnimationViewState& state) {
  if (control.properties[kPropIndexDisabled].number != 0) return 3;
  if (state.pressed && state.hot) return 2;
  return state.hot || state.pressed ? 1 : 0;
}

// The frames a state plays: first frame, count and way (0 none, 1 once, 2 looped).
struct FrameRun {
  int32_t first = 0, count = 0, way = 0;
};

FrameRun RunOf(const SkinLook& look, int32_t state) {
  const int32_t mode = look.Param(4);
  const size_t at = 7 + 3 * static_cast<size_t>(mode == 0 ? 0 : state);
  FrameRun run{std::max(look.Param(at), 0), std::max(look.Param(at + 1), 0), look.Param(at + 2)};
  if (mode != 1 && run.way != 0) run.way = 2;
  if (mode == 0 && run.count > 0) run.way = 2;
  run.first = std::min<int32_t>(run.first, kFrameSlots);
  run.count = std::min<int32_t>(run.count, kFrameSlots - run.first);
  if (run.count == 0) run.way = 0;
  return run;
}

// The slot of the frame to show, or -1 when no frame shows.
int32_t FrameSlot(const FrameRun& run, int32_t tick) {
  if (run.way == 0) return -1;
  const int32_t index = run.way == 1 ? std::min(tick, run.count - 1) : tick % run.count;
  return static_cast<int32_t>(kFirstFrameSlot) + run.first + index;
}

bool NeedsTicks(const FrameRun& run, int32_t tick) { return run.way == 2 || (run.way == 1 && tick < run.count - 1); }

void Arm(const EngineControl& control, AnimationViewState& state, bool wanted, const SkinLook* look) {
  HWND window = reinterpret_cast<HWND>(control.own_window);
  if (!window || wanted == state.timer) return;
  if (wanted) {
    const UINT interval = static_cast<UINT>(std::clamp(look ? look->Param(5, 80) : 80, 10, 60000));
    state.timer = SetTimer(window, kFrameTimer, interval, nullptr) != 0;
  } else {
    KillTimer(window, kFrameTimer);
    state.timer = false;
  }
}

void PaintAnimation(const EngineControl& control, HDC dc, int width, int height) {
  AnimationViewState* state = KindState<AnimationViewState>(control.handle);
  if (!state) return;
  const auto look = ControlSkinLook(control);
  const int32_t state_index = StateIndex(control, *state);
  if (state_index != state->playing_state) {
    if (state->playing_state >= 0) state->ready = false;  // a new state ends the ready round
    state->playing_state = state_index;
    state->tick = 0;
  }
  std::wstring title = TextToWide(ControlTitle(control.handle));
  if (!look) {
    Arm(control, *state, false, nullptr);
    using namespace plain;
    const RECT all{0, 0, width, height};
    Fill(dc, all, state_index == 2 ? kButtonDown : kButtonFace);
    Frame(dc, all, kBorder);
    SetTextColor(dc, state_index == 3 ? kDisabledInk : kInk);
    SetBkMode(dc, TRANSPARENT);
    RECT area = all;
    DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  if (!Plays(control)) {
    state->ready_due = true;
    state->ready = false;
  } else if (state->ready_due) {
    state->ready_due = false;
    state->ready = look->Param(props::kAnimationReadyParam) == 1;
    state->tick = 0;
  }
  FrameRun run = RunOf(*look, state_index);
  if (state->ready) {
    // The normal state's frames, one round, whatever the mode and the state's way.
    const size_t at = 7;
    run = {std::clamp(look->Param(at), 0, static_cast<int32_t>(kFrameSlots)), std::max(look->Param(at + 1), 0), 1};
    run.count = std::min<int32_t>(run.count, kFrameSlots - run.first);
    if (run.count == 0 || state->tick >= run.count) {
      state->ready = false;
      state->tick = 0;
      run = RunOf(*look, state_index);
    }
  }
  if (!Plays(control)) run.way = 0;
  const int32_t frame = FrameSlot(run, state->tick);
  const bool framed = frame >= 0 && look->Draws(static_cast<size_t>(frame));
  size_t background = static_cast<size_t>(state_index);
  if (framed && look->Draws(4 + background)) background += 4;
  else if (!look->Draws(background)) background = 0;
  const RECT client{look->Param(0), look->Param(1), width - look->Param(2), height - look->Param(3)};
  const bool under_title = look->Param(6) == 1;
  SkinCanvas canvas(dc);
  canvas.Paint(*look, background, {0, 0, width, height});
  if (framed && under_title) canvas.Paint(*look, static_cast<size_t>(frame), client);
  canvas.Close();
  SetTextColor(dc, InkOver(control, ToneOf(*look, background)));
  SetBkMode(dc, TRANSPARENT);
  RECT area = client;
  DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (framed && !under_title) {
    SkinCanvas over(dc);
    over.Paint(*look, static_cast<size_t>(frame), client);
  }
  Arm(control, *state, framed && (state->ready || NeedsTicks(run, state->tick)), look.get());
}

bool AnimationMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT*) {
  AnimationViewState* state = KindState<AnimationViewState>(handle);
  if (!state) return false;
  switch (message) {
    case WM_TIMER:
      if (wparam != kFrameTimer) return false;
      ++state->tick;
      RequestRedraw(handle);
      return true;
    case WM_MOUSEMOVE:
      if (!state->hot) RequestRedraw(handle);
      state->hot = true;
      return false;
    case WM_MOUSELEAVE:
      state->hot = false;
      RequestRedraw(handle);
      return false;
    case WM_LBUTTONDOWN:
      state->pressed = true;
      return false;
    case WM_LBUTTONUP:
      state->pressed = false;
      RequestRedraw(handle);
      return false;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lparam) != window) state->pressed = false;
      return false;
    case WM_NCDESTROY:
      KillTimer(window, kFrameTimer);
      state->timer = false;
      return false;
    default:
      return false;
  }
}

}  // namespace

void InstallAnimationView() { RegisterKindView(kKindAnimationButton, {&PaintAnimation, &AnimationMessage}); }

}  // namespace lumo::engine
