#include "testing/designer/screenshot_step.h"

#include <cstdlib>
#include <vector>

#include "dispatch/webview/tests/screen_capture.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"

namespace lumo::designer {
namespace {

struct ProcessWindows {
  DWORD process_id = 0;
  DWORD thread_id = 0;
  HWND active = nullptr;  // when set, only it and the windows it owns count
  RECT bounds{};
  bool any = false;
};

// An owner may since have become a child of `owner` (an editor docked into the frame), so each
// window of the chain counts by its top-level window.
bool OwnedBy(HWND window, HWND owner) {
  for (HWND w = window; w != nullptr; w = GetWindow(w, GW_OWNER)) {
    if (w == owner || GetAncestor(w, GA_ROOT) == owner) return true;
  }
  return false;
}

BOOL CALLBACK AddVisibleWindow(HWND window, LPARAM data) {
  auto* found = reinterpret_cast<ProcessWindows*>(data);
  DWORD owner = 0;
  const DWORD thread = GetWindowThreadProcessId(window, &owner);
  RECT rect{};
  if (owner != found->process_id || !IsWindowVisible(window) || !test::DrawnWindowRect(window, &rect)) return TRUE;
  if (rect.right - rect.left < 8 || rect.bottom - rect.top < 8) return TRUE;
  // Pop-ups that never take the activation (menus, drop lists, tips) show over the active window,
  // and so do the program's unowned always-on-top windows that stand beside the window (the skin
  // gallery), unless they are the active window's own owners.
  const LONG extended = GetWindowLongW(window, GWL_EXSTYLE);
  const bool pop_up = (extended & WS_EX_NOACTIVATE) != 0;
  const bool beside = (extended & WS_EX_TOPMOST) != 0 && GetWindow(window, GW_OWNER) == nullptr &&
                      found->active != nullptr && !OwnedBy(found->active, window);
  if (found->active != nullptr && !OwnedBy(window, found->active) && !pop_up && !beside) return TRUE;
  found->thread_id = thread;
  if (found->any) {
    UnionRect(&found->bounds, &found->bounds, &rect);
  } else {
    found->bounds = rect;
    found->any = true;
  }
  return TRUE;
}

// "x y width height" around the program's active window, the windows it owns (a picker), the
// always-on-top windows beside it (the gallery) and its open pop-ups (a menu), clipped to the screen; around all its visible windows
// when none is active; empty when none shows (the script then takes the whole screen).
std::string WindowsRectangle(DWORD process_id) {
  ProcessWindows found{process_id};
  EnumWindows(AddVisibleWindow, reinterpret_cast<LPARAM>(&found));
  GUITHREADINFO info{sizeof(info)};
  if (found.any && GetGUIThreadInfo(found.thread_id, &info) && info.hwndActive != nullptr) {
    ProcessWindows owned{process_id, 0, info.hwndActive};
    EnumWindows(AddVisibleWindow, reinterpret_cast<LPARAM>(&owned));
    if (owned.any) found = owned;
  }
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT shown{};
  if (!found.any || !IntersectRect(&shown, &found.bounds, &screen)) return {};
  return std::to_string(shown.left) + " " + std::to_string(shown.top) + " " + std::to_string(shown.right - shown.left) +
         " " + std::to_string(shown.bottom - shown.top);
}

}  // namespace

std::optional<std::string> ScreenshotStepsFolder() {
  const char* steps = std::getenv("LUMO_SCREENSHOT_STEPS");
  if (steps == nullptr || *steps == '\0') return std::nullopt;
  return std::string(steps);
}

bool ShootStep(framework::AutomationClient& client, DWORD process_id, const std::string& name) {
  const auto folder = ScreenshotStepsFolder();
  if (!folder || !client.Sync(kEndToEndWaitMs)) return false;
  const std::string base = *folder + "\\" + name;
  const std::string rectangle = WindowsRectangle(process_id);
  if (!framework::WriteFileBytes(base + ".ready", std::vector<uint8_t>(rectangle.begin(), rectangle.end()))) return false;
  return DesignerHost::PumpUntil([&] { return framework::ReadFileBytes(base + ".done").has_value(); }, kEndToEndWaitMs);
}

}  // namespace lumo::designer
