/*
 * Picks and shows the mouse pointer of a menu or drop list from the cursor set of the control it
 * belongs to. A missing control or slot leaves the pointer at its default, and showing then falls
 * back to a stock system cursor.
 */
#include "engine/popups/win/popup_pointer.h"

#include "engine/abi/controls_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/pointer_places.h"
#include "engine/controls/win/control_pointer.h"

namespace lumo::engine {

PopupPointer PopupPointerFor(int32_t control, bool menu) {
  // Control 0 or a control that can't be found gives the default pointer, with slot -1.
  const EngineControl* found = control ? FindControl(control) : nullptr;
  if (!found) return {};
  return {control, PopupPointerSlot(found->kind->code, menu)};
}

PopupPointer PopupPointerForWindow(HWND window, bool menu) {
  // A null or destroyed window gives the default pointer before the bound control is asked for.
  if (!window || !IsWindow(window)) return {};
  return PopupPointerFor(ControlGetBindControl(reinterpret_cast<EngineAddress>(window)), menu);
}

void ShowPopupPointer(const PopupPointer& pointer, bool over) {
  // The control's own cursor is used only when the mouse is over the pop-up, a slot exists and the
  // control manages to show it. Every other case sets the stock cursor loaded with no module
  // handle.
  if (over && pointer.slot >= 0 && ShowControlPointer(pointer.control, pointer.slot)) return;
  SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
}

}  // namespace lumo::engine
