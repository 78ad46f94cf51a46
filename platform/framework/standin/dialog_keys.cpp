#include "platform/framework/standin/dialog_keys.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/framework/framework.h"
#include "platform/framework/kind_table.h"

namespace lumo::framework {
namespace {

// Where each key that is down went down: the top-level window of the message's window.
std::map<WPARAM, HWND>& KeysDown() {
  static std::map<WPARAM, HWND> keys;
  return keys;
}

bool IsModifier(WPARAM key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN: return true;
    default: return false;
  }
}

HWND TopLevelOf(HWND window) { return window ? GetAncestor(window, GA_ROOT) : nullptr; }

// True for a letting go whose key went down in another top-level window, or in none this loop saw
// (a box's own loop took it). Modifier keys are left alone: a held Ctrl goes with every window.
bool BelongsElsewhere(const MSG& message) {
  const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
  if ((!down && !up) || IsModifier(message.wParam)) return false;
  auto& keys = KeysDown();
  const HWND top = TopLevelOf(message.hwnd);
  const auto it = keys.find(message.wParam);
  if (down) {
    // A key held down repeats where it went down; a repeat anywhere else is not delivered.
    const bool repeat = (message.lParam & (LPARAM{1} << 30)) != 0;
    if (repeat) return it == keys.end() || it->second != top;
    keys[message.wParam] = top;
    return false;
  }
  const bool here = it != keys.end() && it->second == top;
  if (it != keys.end()) keys.erase(it);
  return !here;
}

std::shared_ptr<WindowEntry> DialogOf(HWND top) {
  if (!top) return nullptr;
  for (const auto& window : Registry().Windows()) {
    if (window->native_window == top) return window->on_escape ? window : nullptr;
  }
  return nullptr;
}

bool TakesFocus(const ControlEntry& control) {
  if (control.kind == nullptr || !control.alive || !control.native_window) return false;
  const auto handle = static_cast<HWND>(control.native_window);
  if (!IsWindowVisible(handle) || !IsWindowEnabled(handle)) return false;
  if (control.kind->native) return control.kind->number == kNativeButtonKind || control.kind->number == kNativeEditKind;
  switch (control.kind->kind_code) {
    case 1600: case 1700: case 1800: case 1900:  // the push buttons
    case 2000: case 2100:                        // option and check boxes
    case 2300:                                   // slider
    case 2500: case 2600: case 3500:             // the typing kinds
    case 2800: case 2900: case 3000: case 3100:  // the lists
    case 3300: case 3400: case 3700: case 3800: case 3900: return true;
    default: return false;
  }
}

bool IsPushButton(HWND focus) {
  const LRESULT code = SendMessageW(focus, WM_GETDLGCODE, 0, 0);
  return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

std::vector<std::shared_ptr<ControlEntry>> FocusOrder(const WindowEntry& window) {
  std::vector<std::shared_ptr<ControlEntry>> order;
  for (const auto& control : window.Controls())
    if (TakesFocus(*control)) order.push_back(control);
  return order;
}

void FocusControl(const ControlEntry& control) { SetFocus(static_cast<HWND>(control.native_window)); }

// Tab: the next control that takes the focus after the one that has it (Shift: the one before),
// round the window.
void MoveFocus(const WindowEntry& window, HWND focus, bool back) {
  const auto order = FocusOrder(window);
  if (order.empty()) return;
  int at = -1;
  for (size_t i = 0; i < order.size(); ++i) {
    const auto handle = static_cast<HWND>(order[i]->native_window);
    if (handle == focus || IsChild(handle, focus)) at = static_cast<int>(i);
  }
  const int count = static_cast<int>(order.size());
  const int next = at < 0 ? (back ? count - 1 : 0) : ((at + (back ? -1 : 1)) % count + count) % count;
  FocusControl(*order[static_cast<size_t>(next)]);
}

bool TakeDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const WPARAM key = message.wParam;
  if (key != VK_ESCAPE && key != VK_RETURN && key != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  const auto window = DialogOf(TopLevelOf(message.hwnd));
  if (!window) return false;
  // A copy: the handler may close the window and its entry with it.
  std::function<void()> action;
  switch (key) {
    case VK_ESCAPE: action = window->on_escape; break;
    case VK_RETURN: {
      // Asked without the message, so that a system edit field does not switch to its dialog ways.
      // Wherever the focus is, a button of the dialog's own included, but in a multi-line text,
      // which takes Enter as a new line.
      const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0);
      if (code & DLGC_WANTALLKEYS) return false;
      action = window->on_enter;
      break;
    }
    default: {
      const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0);
      if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
      MoveFocus(*window, message.hwnd, GetKeyState(VK_SHIFT) < 0);
      return true;
    }
  }
  if (action) action();
  return true;
}

}  // namespace

bool TakeKeyMessage(const MSG& message) {
  if (BelongsElsewhere(message)) return true;
  return TakeDialogKey(message);
}

void FocusFirstDialogControl(const WindowEntry& window) {
  const auto frame = static_cast<HWND>(window.native_window);
  if (!window.on_escape || !frame) return;
  if (HWND focus = GetFocus(); focus && IsChild(frame, focus)) return;
  const auto order = FocusOrder(window);
  for (const auto& control : order) {
    if (!IsPushButton(static_cast<HWND>(control->native_window))) {
      FocusControl(*control);
      return;
    }
  }
  if (!order.empty()) FocusControl(*order.front());
}

std::function<void()> PressOf(int32_t window_id, int32_t control_id) {
  return [window_id, control_id] { RaiseControlEvent(window_id, control_id, 0); };
}

}  // namespace lumo::framework
