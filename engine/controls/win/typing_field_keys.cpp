#include "engine/controls/win/typing_field_keys.h"

#include <cstdint>

#include "common/win/window_subclass.h"
#include "engine/abi/control_messages.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/win/controls_win_state.h"

namespace lumo::engine {
namespace {

constexpr UINT_PTR kFieldKeysSubclass = 0x4C4B;

// The control window whose typing child `field` is, or null once it is not.
ControlWindow* HolderOf(HWND field) {
  auto& windows = ControlsWinArea().windows;
  const auto it = windows.find(GetParent(field));
  return it != windows.end() && it->second->edit == field && it->second->handle ? it->second.get() : nullptr;
}

// Raises the event with the arguments keys on the control's own window give: the message, the
// control's window, then the message's own two.
void RaiseFromField(const ControlWindow& holder, int32_t code, UINT message, WPARAM wparam, LPARAM lparam) {
  SendControlMessage(holder.handle, code, static_cast<int32_t>(message),
                     static_cast<int32_t>(reinterpret_cast<intptr_t>(holder.window)), static_cast<int32_t>(wparam),
                     static_cast<int32_t>(lparam));
}

// Raises the event; true when the handlers acted on it: the field went, or lost the keyboard focus
// while they ran. A key sent to a field that had no focus (a program typing into it) is typed.
bool RaiseAndSeeIfActed(HWND field, int32_t code, UINT message, WPARAM wparam, LPARAM lparam) {
  ControlWindow* holder = HolderOf(field);
  if (!holder) return false;
  const int losses = holder->field_focus_losses;
  const bool had_focus = GetFocus() == field;
  RaiseFromField(*holder, code, message, wparam, lparam);
  if (!IsWindow(field)) return true;
  holder = HolderOf(field);
  return !holder || holder->field_focus_losses != losses || (had_focus && GetFocus() != field);
}

// Ctrl+A selects the whole text, as the system's text fields do where they know it.
bool SelectsAll(UINT message, WPARAM key) {
  return message == WM_KEYDOWN && key == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
}

LRESULT OnFieldKey(HWND field, UINT message, WPARAM wparam, LPARAM lparam) {
  bool acted = RaiseAndSeeIfActed(field, kEventKey, message, wparam, lparam);
  if (!IsWindow(field)) return 0;
  if (!acted && SelectsAll(message, wparam)) {
    SendMessageW(field, EM_SETSEL, 0, -1);
    acted = true;  // nor is its character typed
  }
  if (ControlWindow* holder = HolderOf(field)) {
    // Only the key that goes down makes a character; the flag lives until its letting go.
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) holder->field_key_taken = acted;
    if (message == WM_KEYUP || message == WM_SYSKEYUP) holder->field_key_taken = false;
  }
  return acted ? 0 : win::CallNextSubclass(field, message, wparam, lparam);
}

LRESULT OnFieldChar(HWND field, UINT message, WPARAM wparam, LPARAM lparam) {
  if (ControlWindow* holder = HolderOf(field); holder && holder->field_key_taken) {
    holder->field_key_taken = false;  // the character of a key the handlers took
    return 0;
  }
  const bool acted = RaiseAndSeeIfActed(field, kEventChar, message, wparam, lparam);
  return acted || !IsWindow(field) ? 0 : win::CallNextSubclass(field, message, wparam, lparam);
}

LRESULT CALLBACK FieldKeysProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return OnFieldKey(field, message, wparam, lparam);
    case WM_CHAR: return OnFieldChar(field, message, wparam, lparam);
    case WM_LBUTTONDBLCLK:
      // A click soon after one on this field comes as a double click, which the system's field
      // takes without the focus: a field left by Tab and clicked again takes the keys.
      if (GetFocus() != field) SetFocus(field);
      break;
    case WM_KILLFOCUS:
      if (ControlWindow* holder = HolderOf(field)) ++holder->field_focus_losses;
      break;
    default: break;
  }
  return win::CallNextSubclass(field, message, wparam, lparam);
}

}  // namespace

void WatchTypingFieldKeys(HWND field) {
  if (field) win::AddSubclass(field, &FieldKeysProc, kFieldKeysSubclass, 0);
}

}  // namespace lumo::engine
