#include "platform/framework/standin/focus_memory.h"

namespace lumo::framework {
namespace {

constexpr wchar_t kFocusProperty[] = L"LumoFocusBeforeDeactivation";

}  // namespace

void RememberFocusOnDeactivation(HWND frame) {
  HWND focus = GetFocus();
  // A focus in another top-level window (an owned picker, say) leaves the memory as it was.
  if (focus == nullptr || !IsChild(frame, focus)) return;
  SetPropW(frame, kFocusProperty, focus);
}

bool RestoreFocusOnActivation(HWND frame) {
  HWND focus = static_cast<HWND>(GetPropW(frame, kFocusProperty));
  if (focus == nullptr || IsIconic(frame)) return false;
  if (!IsWindow(focus) || !IsChild(frame, focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus)) {
    RemovePropW(frame, kFocusProperty);
    return false;
  }
  SetFocus(focus);
  return GetFocus() == focus;
}

void ForgetFocus(HWND frame) { RemovePropW(frame, kFocusProperty); }

}  // namespace lumo::framework
