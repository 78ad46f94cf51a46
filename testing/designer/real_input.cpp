#include "testing/designer/real_input.h"

#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"

namespace lumo::designer {

std::optional<RECT> ControlScreenRect(framework::AutomationClient& client, const std::string& window,
                                      const std::string& control) {
  const auto rect = client.Request({"rect", window, control});
  if (!rect || rect->size() != 5 || (*rect)[0] != "ok") return std::nullopt;
  return RECT{std::stoi((*rect)[1]), std::stoi((*rect)[2]), std::stoi((*rect)[3]), std::stoi((*rect)[4])};
}

bool ClickControl(framework::AutomationClient& client, DWORD process_id, const std::string& window,
                  const std::string& control) {
  std::optional<RECT> rect;
  POINT middle{};
  HWND shown = nullptr;
  // The control's place is read again until a window of the program shows at its middle: a
  // window still being laid out or covered by another window is not clicked through. In host
  // mode the program's windows lie inside the host's, so the window in front may be the host's.
  const bool found = DesignerHost::PumpUntil(
      [&] {
        if (!(rect = ControlScreenRect(client, window, control))) return false;
        middle = Middle(*rect);
        shown = WindowFromPoint(middle);
        DWORD owner = 0;
        GetWindowThreadProcessId(shown, &owner);
        return shown && owner == process_id;
      },
      kEndToEndWaitMs);
  return found && BringToFront(GetAncestor(shown, GA_ROOT)) && client.Sync(kEndToEndWaitMs) && ClickAt(middle);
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
