#include "engine/items/win/item_pointer_events.h"

#include <windowsx.h>

#include "engine/controls/control_kinds.h"
#include "engine/controls/control_tree.h"
#include "engine/items/item_kinds.h"
#include "engine/items/win/item_element_views.h"
#include "engine/items/win/items_win_state.h"

namespace lumo::engine {
namespace {

// Runs the common handling of a message now (the window procedure again, which the views leave
// alone), so that the item events follow the common pointer codes.
void RunCommonHandling(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  HWND& common_window = ItemsWinArea().common_window;
  HWND outer = common_window;
  common_window = window;
  CallWindowProcW(procedure, window, message, wparam, lparam);
  common_window = outer;
}

// One event of the control's own numbering; nothing for number -1 or a control that is gone.
void Raise(int32_t handle, int32_t number, int32_t a1, int32_t a2 = 0, int32_t a3 = 0, int32_t a4 = 0) {
  const EngineControl* control = FindControl(handle);
  if (number < 0 || !control) return;
  RaiseControlEvent(handle, EventCodeOf(control->event_offset, number), a1, a2, a3, a4);
}

struct Pointer {
  int32_t item;
  int32_t x, y, keys;
  bool on_element;
  ElementAddress element;
};

void RaiseAtPointer(int32_t handle, int32_t number, const Pointer& p) {
  if (p.item >= 0) Raise(handle, number, p.item, p.x, p.y, p.keys);
}

// Elements of the control itself, and a super list's column heads, lie in no item (row).
bool InNoItem(const ElementAddress& e) {
  const EngineControl* control = FindControl(e.control);
  return e.level == 0 || (e.level == 1 && control && control->kind->code == kKindSuperList);
}

void RaiseElement(int32_t handle, int32_t number, const ElementAddress& e) {
  Raise(handle, number, e.level == 0 ? -1 : e.row, e.level == 2 ? e.column : -1, e.slot);
}

// A release: the element event when it lies in the item that took the press (an element of the
// control itself: when the control took it), then the click when over that item.
void Release(int32_t handle, const Pointer& p, bool went_down, int32_t pressed, int32_t element_number,
             int32_t click_number) {
  if (!went_down) return;
  if (p.on_element && (InNoItem(p.element) || p.element.row == pressed))
    RaiseElement(handle, element_number, p.element);
  if (p.item == pressed) RaiseAtPointer(handle, click_number, p);
}

// The mouse moved or left: the item and the element under it.
void Hover(int32_t handle, const Pointer& p, const ItemEventNumbers& numbers, ViewStateOf state_of) {
  ListViewState* view = state_of(handle);
  if (!view) return;
  if (p.item != view->hover) {
    const int32_t before = view->hover;
    view->hover = p.item;
    RequestRedraw(handle);
    Raise(handle, numbers.item_under_mouse, p.item, before);
    if (!(view = state_of(handle))) return;
  }
  const ElementAddress none{handle, 0, -1, -1, -1};
  const ElementAddress& now = p.on_element ? p.element : none;
  if (now.level != view->hover_level || now.row != view->hover_row || now.column != view->hover_column ||
      now.slot != view->hover_slot) {
    view->hover_level = now.level;
    view->hover_row = now.row;
    view->hover_column = now.column;
    view->hover_slot = now.slot;
    RequestRedraw(handle);  // elements show the mouse over them
    RaiseElement(handle, numbers.element_under_mouse, now);
  }
}

}  // namespace

bool RunsCommonHandling(HWND window) { return window == ItemsWinArea().common_window; }

bool IsItemPointerMessage(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

bool HandleItemPointer(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, int32_t item,
                       const ItemEventNumbers& numbers, ViewStateOf state_of, LRESULT* result) {
  if (RunsCommonHandling(window)) return false;
  if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lparam) != window) {
    // Another window took the mouse: the buttons' presses end without a click, as the common
    // handling ends its own.
    if (ListViewState* view = state_of(handle)) {
      view->left_down = view->right_down = false;
      view->pressed = view->right_pressed = -1;
    }
    return false;
  }
  if (message != WM_MOUSELEAVE && !IsItemPointerMessage(message)) return false;
  Pointer p{item, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), static_cast<int32_t>(wparam), false, {}};
  RECT client{};
  GetClientRect(window, &client);
  if (message == WM_MOUSELEAVE || !PtInRect(&client, POINT{p.x, p.y})) {
    p.item = -1;  // a release away from the control (it holds the capture) is on no item
  } else if (ElementAtPoint(handle, {p.x, p.y}, &p.element)) {
    p.on_element = true;
    if (InNoItem(p.element)) p.item = -1;  // the control's own elements lie over the items
  }
  if (const EngineControl* control = FindControl(handle)) {
    p.x = static_cast<int32_t>(p.x / control->scale + (p.x >= 0 ? 0.5f : -0.5f));
    p.y = static_cast<int32_t>(p.y / control->scale + (p.y >= 0 ? 0.5f : -0.5f));
  }
  // What the buttons did before this message.
  ListViewState* view = state_of(handle);
  if (!view) return false;
  const bool left_went_down = view->left_down, right_went_down = view->right_down;
  const int32_t left_item = view->pressed, right_item = view->right_pressed;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      view->left_down = true;
      view->pressed = p.item;
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      view->right_down = true;
      view->right_pressed = p.item;
      break;
    case WM_LBUTTONUP:
      view->left_down = false;
      view->pressed = -1;
      break;
    case WM_RBUTTONUP:
      view->right_down = false;
      view->right_pressed = -1;
      break;
    default:
      break;
  }

  // An element under the mouse shows the left button going down and up.
  if (p.on_element && (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)) RequestRedraw(handle);
  RunCommonHandling(window, message, wparam, lparam);
  *result = 0;
  const EngineControl* control = FindControl(handle);
  // A disabled control takes no clicks (the common handling raised nothing either).
  if (!control || control->properties[kPropIndexDisabled].number != 0) return true;
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      Hover(handle, p, numbers, state_of);
      break;
    case WM_LBUTTONDOWN: RaiseAtPointer(handle, numbers.left_press, p); break;
    case WM_RBUTTONDOWN: RaiseAtPointer(handle, numbers.right_press, p); break;
    case WM_LBUTTONDBLCLK: RaiseAtPointer(handle, numbers.left_double_click, p); break;
    case WM_RBUTTONDBLCLK: RaiseAtPointer(handle, numbers.right_double_click, p); break;
    case WM_LBUTTONUP:
      Release(handle, p, left_went_down, left_item, numbers.left_element_release, numbers.left_click);
      break;
    case WM_RBUTTONUP:
      Release(handle, p, right_went_down, right_item, numbers.right_element_release, numbers.right_click);
      if (right_went_down && p.item == right_item) RaiseAtPointer(handle, numbers.menu_request, p);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace lumo::engine
