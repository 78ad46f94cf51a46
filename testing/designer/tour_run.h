// One edit in the real program for a case of the real-input tour: host mode on the designer
// stand-in's window with a value of an edit type, the automation channel connected. Clicks and
// keys go through the system's input queue at the place the channel gives (real_input.h); the
// channel only finds, reads and waits.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/standin/automation_client.h"
#include "testing/designer/designer_host.h"
#include "testing/real_input_queue.h"

namespace lumo::designer {

class TourRun {
 public:
  // The host window is large enough for the widest editor window docked in it. `program` is the
  // deployed program when empty.
  TourRun(int32_t edit_type, const std::vector<uint8_t>& value, const std::string& program = {});
  // A program still running when the run ends is ended at once by the host stand-in, not after the
  // program's host watch period: the cases check what the program did before that.
  ~TourRun() = default;
  TourRun(const TourRun&) = delete;
  TourRun& operator=(const TourRun&) = delete;

  bool started() const { return started_; }
  DesignerHost& host() { return host_; }
  framework::AutomationClient& client() { return *client_; }

  // A real left click on the middle of a control, or of part `index` of it (a toolbar's button, a
  // tab head, a list's row or icon), once the program shows it; then waits until the program has
  // run what came before (sync). Windows and controls are named by number or name.
  [[nodiscard]] bool Click(const std::string& window, const std::string& control);
  [[nodiscard]] bool ClickPart(const std::string& window, const std::string& control, int index);
  // The same at `at` from the control's top left corner, with either button, `held` (Ctrl,
  // Shift; 0 none) held down for real around the click.
  [[nodiscard]] bool ClickAt(const std::string& window, const std::string& control, POINT at,
                             test_input::MouseButton button = test_input::MouseButton::kLeft, WORD held = 0);
  // Keys pressed and let go for real in turn, with `held` (Ctrl, Shift; 0 none) held down around
  // them; then waits on sync.
  [[nodiscard]] bool Keys(std::initializer_list<WORD> keys, WORD held = 0);

  // Serves this thread's messages until the condition holds; false when it did not in time.
  bool Until(const std::function<bool()>& condition);
  // A property of a control (control "0": the window) as the channel describes it.
  std::optional<std::string> Get(const std::string& window, const std::string& control, int property);
  // Whether the control is there (a window that holds it is open).
  bool Shows(const std::string& window, const std::string& control);
  // Whether part `index` of the control takes no room (a hidden toolbar button): no click reaches it.
  bool PartHidden(const std::string& window, const std::string& control, int index);

  // What the host was told first when the edit ended, and the data file then.
  std::optional<std::pair<EditDone, std::vector<uint8_t>>> Result();

 private:
  DesignerHost host_;
  std::optional<framework::AutomationClient> client_;
  bool started_ = false;
};

}  // namespace lumo::designer
