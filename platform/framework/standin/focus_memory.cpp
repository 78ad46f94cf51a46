/*
 * Keeps a window entry's remembered focus and its modal owner in step with activation. The form
 * procedure stores the focused child on deactivation, gives it back on activation, and re-enables
 * the disabled owner before a modal window goes.
 */
#include "platform/framework/standin/focus_memory.h"

namespace lumo::framework {

void RememberFocusOnDeactivation(WindowEntry& window) {
  const auto frame = static_cast<HWND>(window.native_window);
  HWND focus = GetFocus();
  // A focus in another top-level window (an owned picker, say) leaves the memory as it was.
  if (focus == nullptr || !IsChild(frame, focus)) return;
  window.focus_before_deactivation = focus;
}

bool RestoreFocusOnActivation(WindowEntry& window) {
  const auto frame = static_cast<HWND>(window.native_window);
  const auto focus = static_cast<HWND>(window.focus_before_deactivation);
  if (focus == nullptr || IsIconic(frame)) return false;
  if (!IsWindow(focus) || !IsChild(frame, focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus)) {
    // A stale handle is forgotten, so later activations stop trying it.
    window.focus_before_deactivation = nullptr;
    return false;
  }
  SetFocus(focus);
  return GetFocus() == focus;
}

void EnableModalOwner(WindowEntry& window) {
  const auto owner = static_cast<HWND>(window.modal_owner);
  // Cleared before enabling, so a second call (WM_CLOSE and then the end of the modal run) does
  // nothing.
  window.modal_owner = nullptr;
  if (owner != nullptr && IsWindow(owner)) EnableWindow(owner, TRUE);
}

}  // namespace lumo::framework
