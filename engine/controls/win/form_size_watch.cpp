/*
 * Keeps a subclass on each form that holds level-1 controls and, after every resize other than
 * minimising, lays those controls out again. WatchFormOf adds a control and subclasses the form
 * when its watch is first made; StopWatchingFor removes the control and drops the watch once its
 * set is empty. The watches live in the shared Windows-side state, keyed by form window.
 */
#include "engine/controls/win/form_size_watch.h"

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "common/win/window_subclass.h"
#include "engine/controls/control_layout.h"
#include "engine/controls/win/controls_win_state.h"

namespace lumo::engine {
namespace {

constexpr UINT_PTR kWatchId = 0x4C464D31;  // one subclass of ours per form

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR);

}  // namespace

// If AddSubclass fails, form_ stays null, so the destructor removes nothing.
FormSubclass::FormSubclass(HWND form) : form_(win::AddSubclass(form, &FormProc, kWatchId, 0) ? form : nullptr) {}

FormSubclass::~FormSubclass() {
  if (form_) win::RemoveSubclass(form_, &FormProc, kWatchId);
}

namespace {

std::map<HWND, FormWatch>& Watches() { return ControlsWinArea().form_watches; }

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    // The watch goes with its window; erasing it runs the FormSubclass destructor, which removes
    // this subclass.
    Watches().erase(window);
    return win::CallNextSubclass(window, message, wparam, lparam);
  }
  const LRESULT result = win::CallNextSubclass(window, message, wparam, lparam);
  // A minimised form keeps its controls where they are; the restore places them again.
  if (message == WM_SIZE && wparam != SIZE_MINIMIZED) {
    auto it = Watches().find(window);
    if (it == Watches().end()) return result;
    // Placing may destroy or add controls through their events: walk a copy.
    const std::vector<int32_t> controls(it->second.controls.begin(), it->second.controls.end());
    for (int32_t handle : controls) LayOutControl(handle);
  }
  return result;
}

}  // namespace

void WatchFormOf(const EngineControl& control) {
  HWND form = GetParent(reinterpret_cast<HWND>(control.own_window));
  // Only controls with no parent control and with a parent window are watched.
  if (control.parent != 0 || !form) return;
  FormWatch& watch = Watches()[form];
  if (!watch.subclass) watch.subclass = std::make_unique<FormSubclass>(form);
  watch.controls.insert(control.handle);
}

void StopWatchingFor(int32_t handle) {
  for (auto it = Watches().begin(); it != Watches().end(); ++it) {
    if (it->second.controls.erase(handle) == 0) continue;
    // Erasing invalidates the iterator, so the loop returns right after it; an emptied watch takes
    // its subclass with it.
    if (it->second.controls.empty()) Watches().erase(it);
    return;
  }
}

bool WatchesFormSize(EngineAddress form) {
  return Watches().count(reinterpret_cast<HWND>(form)) != 0;
}

}  // namespace lumo::engine
