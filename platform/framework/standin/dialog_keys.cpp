#include "platform/framework/standin/dialog_keys.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "common/win/key_filter.h"
#include "platform/framework/framework.h"
#include "platform/framework/kind_table.h"

namespace lumo::framework {
namespace {

// The framework window that holds `focus`: the nearest one up its parents, owners left out (an
// editor docked in the edit frame or in the designer's window lies inside another top-level one).
std::shared_ptr<WindowEntry> WindowOf(HWND focus) {
  const HWND desktop = GetDesktopWindow();
  for (HWND up = focus; up && up != desktop; up = GetAncestor(up, GA_PARENT)) {
    for (const auto& window : Registry().Windows()) {
      if (window->native_window == up) return window;
    }
  }
  return nullptr;
}

bool TakesFocus(const ControlEntry& control) {
  if (control.kind == nullptr || !control.alive || !control.native_window) return false;
  const auto handle = static_cast<HWND>(control.native_window);
  if (!IsWindowVisible(handle) || !IsWindowEnabled(handle)) return false;
  if (control.kind->native) return control.kind->number == kNativeButtonKind || control.kind->number == kNativeEditKind;
  // The buttons of every kind (push, option and check) say what they are: the engine lists them.
  if (SendMessageW(handle, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) return true;
  switch (control.kind->kind_code) {
    case 2300:                                   // slider
    case 2500: case 2600: case 3500:             // the typing kinds
    case 2800: case 2900: case 3000: case 3100:  // the lists
    case 3300: case 3400: case 3800: case 3900: return true;
    default: return false;
  }
}

std::vector<std::shared_ptr<ControlEntry>> FocusOrder(const WindowEntry& window) {
  std::vector<std::shared_ptr<ControlEntry>> order;
  for (const auto& control : window.Controls())
    if (TakesFocus(*control)) order.push_back(control);
  return order;
}

bool IsTypingField(HWND window) {
  wchar_t name[8] = {};
  return GetClassNameW(window, name, 8) > 0 && lstrcmpiW(name, L"Edit") == 0 && IsWindowVisible(window) &&
         IsWindowEnabled(window);
}

bool IsMultiLineText(HWND window) {
  return IsTypingField(window) && (GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) != 0;
}

struct ClonedFieldSearch {
  HWND container;
  const std::set<HWND>* named;
  std::vector<HWND> found;
};

BOOL CALLBACK AddClonedField(HWND child, LPARAM data) {
  auto& s = *reinterpret_cast<ClonedFieldSearch*>(data);
  if (!IsTypingField(child)) return TRUE;
  for (HWND up = GetParent(child); up && up != s.container; up = GetParent(up))
    if (s.named->count(up)) return TRUE;
  s.found.push_back(child);
  return TRUE;
}

// The typing fields inside `container` that no control of the window's own holds: the rows a
// panel clones from its templates. Top to bottom, then left to right, as they show.
std::vector<HWND> ClonedFields(HWND container, const std::set<HWND>& named) {
  ClonedFieldSearch search{container, &named, {}};
  EnumChildWindows(container, AddClonedField, reinterpret_cast<LPARAM>(&search));
  std::stable_sort(search.found.begin(), search.found.end(), [](HWND a, HWND b) {
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
  });
  return search.found;
}

// The stops of Tab in a window: its controls that take the focus, in the layout's order; a
// control that holds controls the layout does not name gives their typing fields in its place.
std::vector<HWND> FocusStops(const WindowEntry& window) {
  const auto controls = window.Controls();
  std::set<HWND> named;
  for (const auto& control : controls)
    if (control->alive && control->native_window) named.insert(static_cast<HWND>(control->native_window));
  std::vector<HWND> stops;
  for (const auto& control : controls) {
    if (TakesFocus(*control)) {
      stops.push_back(static_cast<HWND>(control->native_window));
    } else if (control->alive && control->native_window && control->kind && !control->kind->native &&
               control->kind->holds_controls) {
      for (HWND field : ClonedFields(static_cast<HWND>(control->native_window), named)) stops.push_back(field);
    }
  }
  return stops;
}

// Tab: the next stop after the one that has the focus (Shift: the one before), round the window.
void MoveFocus(const WindowEntry& window, HWND focus, bool back) {
  const std::vector<HWND> stops = FocusStops(window);
  if (stops.empty()) return;
  int at = -1;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (stops[i] == focus || IsChild(stops[i], focus)) at = static_cast<int>(i);
  }
  const int count = static_cast<int>(stops.size());
  const int next = at < 0 ? (back ? count - 1 : 0) : ((at + (back ? -1 : 1)) % count + count) % count;
  SetFocus(stops[static_cast<size_t>(next)]);
}

bool TakeDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const WPARAM key = message.wParam;
  if (key != VK_ESCAPE && key != VK_RETURN && key != VK_TAB) return false;
  const auto window = WindowOf(message.hwnd);
  if (!window) return false;
  if (GetKeyState(VK_MENU) < 0) return false;
  if (GetKeyState(VK_CONTROL) < 0) {
    // Ctrl+Tab types the tab character a multi-line text no longer gets from Tab, as a typed
    // character, so that the field's own filters see it.
    if (key != VK_TAB || GetKeyState(VK_SHIFT) < 0 || !IsMultiLineText(message.hwnd) ||
        (GetWindowLongW(message.hwnd, GWL_STYLE) & ES_READONLY) != 0)
      return false;
    SendMessageW(message.hwnd, WM_CHAR, L'\t', message.lParam);
    return true;
  }
  // Tab moves the focus in every window; Esc and Enter belong to the dialogs.
  if (key != VK_TAB && !window->on_escape) return false;
  // A copy: the handler may close the window and its entry with it.
  std::function<void()> action;
  switch (key) {
    case VK_ESCAPE: action = window->on_escape; break;
    case VK_RETURN: {
      // A focused push button takes Enter as its own click: the engine's buttons click as the key
      // is let go, the system's are pressed here. Elsewhere Enter takes the default button, but in
      // a multi-line text, which takes it as a new line.
      if (IsPushButtonWindow(message.hwnd)) {
        if (!IsSystemButton(message.hwnd)) return false;
        SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
      }
      // Asked without the message, so that a system edit field does not switch to its dialog ways.
      const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0);
      if (code & DLGC_WANTALLKEYS) return false;
      action = window->on_enter;
      break;
    }
    default: {
      // A multi-line text takes every key but Tab, which leaves it as it leaves every field: a
      // text that kept it would hold the keyboard for good.
      const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0);
      if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) && !IsMultiLineText(message.hwnd)) return false;
      MoveFocus(*window, message.hwnd, GetKeyState(VK_SHIFT) < 0);
      return true;
    }
  }
  if (action) action();
  return true;
}

}  // namespace

void TakeDialogKeys() { SetDialogKeyTaker(&TakeDialogKey); }

bool TakeKeyMessage(const MSG& message) {
  TakeDialogKeys();
  return FilterKeyMessage(message);
}

void FocusFirstDialogControl(const WindowEntry& window) {
  const auto frame = static_cast<HWND>(window.native_window);
  if (!window.on_escape || !frame) return;
  if (HWND focus = GetFocus(); focus && IsChild(frame, focus)) return;
  const auto order = FocusOrder(window);
  for (const auto& control : order) {
    if (!IsPushButtonWindow(static_cast<HWND>(control->native_window))) {
      SetFocus(static_cast<HWND>(control->native_window));
      return;
    }
  }
  if (!order.empty()) SetFocus(static_cast<HWND>(order.front()->native_window));
}

std::function<void()> PressOf(int32_t window_id, int32_t control_id) {
  return [window_id, control_id] { RaiseControlEvent(window_id, control_id, 0); };
}

}  // namespace lumo::framework
