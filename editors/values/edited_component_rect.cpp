#include "editors/values/edited_component_rect.h"

#include <windows.h>

#include <optional>

#include "binding/commands.h"
#include "dispatch/edit_session.h"

namespace lumo::editors {
namespace {

LayoutRect EngineControlRect(int32_t control) {
  return {ControlGetLeft(control), ControlGetTop(control), ControlGetWidth(control), ControlGetHeight(control)};
}

bool IsChildWindow(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0; }

// The window's rectangle with its corner in the client coordinates of its parent; a top-level
// window has no parent to place it in (GetParent names its owner, if any), and keeps its corner
// on the screen.
std::optional<LayoutRect> WindowRectInParent(HWND window) {
  if (!window || !IsWindow(window)) return std::nullopt;
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return std::nullopt;
  POINT corner{rect.left, rect.top};
  if (IsChildWindow(window)) {
    HWND parent = GetParent(window);
    if (!parent || !ScreenToClient(parent, &corner)) return std::nullopt;
  }
  return LayoutRect{corner.x, corner.y, rect.right - rect.left, rect.bottom - rect.top};
}

// A parent that is a top-level window has no parent to place it in: its client area is the
// rectangle its children are laid out in.
std::optional<LayoutRect> ParentWindowRect(HWND parent) {
  if (!parent || !IsWindow(parent)) return std::nullopt;
  if (IsChildWindow(parent)) return WindowRectInParent(parent);
  RECT client{};
  if (!GetClientRect(parent, &client)) return std::nullopt;
  return LayoutRect{0, 0, client.right - client.left, client.bottom - client.top};
}

}  // namespace

LayoutRect GetEditedComponentRect() {
  const EditSession& session = Session();
  if (session.control_handle != 0) return EngineControlRect(session.control_handle);
  if (session.control_window) return WindowRectInParent(session.control_window).value_or(kNoComponentRect);
  return kNoComponentRect;
}

LayoutRect GetEditedParentRect() {
  const EditSession& session = Session();
  if (session.control_handle != 0) {
    const int32_t parent = ControlGetParentControl(session.control_handle);
    return parent != 0 ? EngineControlRect(parent) : kNoComponentRect;
  }
  // A top-level component has no parent window (its owner is none).
  if (session.control_window && IsWindow(session.control_window) && IsChildWindow(session.control_window)) {
    return ParentWindowRect(GetParent(session.control_window)).value_or(kNoComponentRect);
  }
  return kNoComponentRect;
}

}  // namespace lumo::editors
