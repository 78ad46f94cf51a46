#include "testing/designer/real_input.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"

namespace lumo::designer {

namespace {

// A screen rectangle answered as "ok", left, top, right, bottom.
std::optional<RECT> RectOf(const std::optional<std::vector<std::string>>& answer) {
  if (!answer || answer->size() != 5 || (*answer)[0] != "ok") return std::nullopt;
  return RECT{std::stoi((*answer)[1]), std::stoi((*answer)[2]), std::stoi((*answer)[3]), std::stoi((*answer)[4])};
}

// The window of the control under test (the channel's "handle").
HWND ControlHandleOf(framework::AutomationClient& client, const std::string& window, const std::string& control) {
  const auto answer = client.Request({"handle", window, control});
  if (!answer || answer->size() != 2 || (*answer)[0] != "ok") return nullptr;
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoull((*answer)[1])));
}

// A click at `at` inside the rectangle `place` reads (its middle when none), once the control under
// test shows there: its own window or one inside it, never another window of the program that
// lies over it (see ClickControl).
bool ClickInPlace(framework::AutomationClient& client, DWORD process_id, const std::string& window,
                  const std::string& control, const std::function<std::optional<RECT>()>& place,
                  std::optional<POINT> at = std::nullopt, MouseButton button = MouseButton::kLeft, WORD held = 0) {
  const auto point_in = [&](const RECT& r) { return at ? POINT{r.left + at->x, r.top + at->y} : Middle(r); };
  std::optional<RECT> rect;
  POINT middle{};
  HWND shown = nullptr;
  // The place is read again until a window of the program shows at its middle: a window still
  // being laid out or covered by another window is not clicked through. In host mode the
  // program's windows lie inside the host's, so the window in front may be the host's.
  const bool found = DesignerHost::PumpUntil(
      [&] {
        if (!(rect = place())) return false;
        middle = point_in(*rect);
        // The test's own window, come up late over the program's, is moved out of the way.
        if (LowerOwnWindowAt(middle)) return false;
        shown = WindowFromPoint(middle);
        DWORD owner = 0;
        GetWindowThreadProcessId(shown, &owner);
        const HWND own = ControlHandleOf(client, window, control);
        return shown && owner == process_id && own && (shown == own || IsChild(own, shown));
      },
      kEndToEndWaitMs);
  if (!found) {
    // Which step failed is said here: the callers see only false.
    if (!rect) {
      std::fprintf(stderr, "the channel gave no place to click\n");
    } else {
      wchar_t class_name[64] = {};
      GetClassNameW(shown, class_name, 64);
      RECT shown_rect{};
      GetWindowRect(shown, &shown_rect);
      std::fprintf(stderr,
                   "the control under test does not show at (%ld, %ld) in (%ld, %ld)-(%ld, %ld), but %ls at "
                   "(%ld, %ld)-(%ld, %ld); the program shows %s\n",
                   middle.x, middle.y, rect->left, rect->top, rect->right, rect->bottom, class_name, shown_rect.left,
                   shown_rect.top, shown_rect.right, shown_rect.bottom, ProgramWindowsText(process_id).c_str());
    }
    return false;
  }
  // The place is read again after the window came to the front: a list scrolls its part into
  // view when asked, and a window brought forward may have been laid out anew.
  if (!BringToFront(GetAncestor(shown, GA_ROOT)) || !client.Sync(kEndToEndWaitMs) || !(rect = place())) return false;
  // A key held for the click goes down once the window is in front, and up once the program has
  // taken the click.
  std::optional<KeyHeld> key;
  if (held != 0) key.emplace(held);
  return (!key || key->held()) && ClickAt(point_in(*rect), button) && (!key || client.Sync(kEndToEndWaitMs));
}

}  // namespace

std::optional<RECT> ControlScreenRect(framework::AutomationClient& client, const std::string& window,
                                      const std::string& control) {
  return RectOf(client.Request({"rect", window, control}));
}

std::optional<RECT> ControlPartScreenRect(framework::AutomationClient& client, const std::string& window,
                                          const std::string& control, int index) {
  return RectOf(client.Request({"part", window, control, std::to_string(index)}));
}

bool ClickControl(framework::AutomationClient& client, DWORD process_id, const std::string& window,
                  const std::string& control) {
  return ClickInPlace(client, process_id, window, control, [&] { return ControlScreenRect(client, window, control); });
}

bool ClickControlAt(framework::AutomationClient& client, DWORD process_id, const std::string& window,
                    const std::string& control, POINT at, MouseButton button, WORD held) {
  return ClickInPlace(client, process_id, window, control, [&] { return ControlScreenRect(client, window, control); },
                      at, button, held);
}

bool ClickControlPart(framework::AutomationClient& client, DWORD process_id, const std::string& window,
                      const std::string& control, int index) {
  return ClickInPlace(client, process_id, window, control,
                      [&] { return ControlPartScreenRect(client, window, control, index); });
}

bool HasFocus(framework::AutomationClient& client, const std::string& window, const std::string& control) {
  const auto answer = client.Request({"focus"});
  return answer && answer->size() >= 3 && (*answer)[1] == window && (*answer)[2] == control;
}

KeyHeld::KeyHeld(WORD key) : key_(key), held_(SendKey(key, false)) {}
KeyHeld::~KeyHeld() {
  if (!SendKey(key_, true)) OutputDebugStringW(L"a held key was not let go");
}

}  // namespace lumo::designer
