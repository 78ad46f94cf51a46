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

// The window's rectangle with its corner in the client coordinates of its parent.
std::optional<LayoutRect> WindowRectInParent(HWND window) {
  if (!window || !IsWindow(window)) return std::nullopt;
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return std::nullopt;
  POINT corner{rect.left, rect.top};
  HWND parent = GetParent(window);
  if (!parent || !ScreenToClient(parent, &corner)) return std::nullopt;
  return LayoutRect{corner.x, corner.y, rect.right - rect.left, rect.bottom - rect.top};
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
  if (session.control_window && IsWindow(session.control_window)) {
    return WindowRectInParent(GetParent(session.control_window)).value_or(kNoComponentRect);
  }
  return kNoComponentRect;
}

}  // namespace lumo::editors
