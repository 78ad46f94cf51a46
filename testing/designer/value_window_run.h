// One host-mode edit for the real-input tours of the value editors' windows: the program started
// on a value, its channel connected, and real clicks and keys aimed at the controls of a window
// by the places the channel reports. The channel only finds, reads and waits.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/standin/automation_client.h"
#include "testing/designer/designer_host.h"

namespace lumo::designer {

class ValueWindowRun {
 public:
  // The edit of `edit_type` on `value`; started once control `probe` of the editor answers.
  ValueWindowRun(int32_t edit_type, const std::vector<uint8_t>& value, const char* probe, int host_width = 1500, int host_height = 900,
                 const std::string& program = {});
  // A program still running when the run ends is ended at once by the host stand-in, not after the
  // program's host watch period: the cases check what the program did before that.
  ~ValueWindowRun() = default;
  ValueWindowRun(const ValueWindowRun&) = delete;
  ValueWindowRun& operator=(const ValueWindowRun&) = delete;

  bool started() const { return started_; }
  DesignerHost& host() { return host_; }
  framework::AutomationClient& client() { return *client_; }

  // The number of the open window titled `title`, once there is one; empty when none came.
  std::string WindowTitled(const std::string& title);
  // Whether a window titled `title` is open now.
  bool HasWindowTitled(const std::string& title);

  // A real left click on the control's middle, or `from_right` pixels left of its right edge.
  [[nodiscard]] bool Click(const std::string& window, const std::string& control, int from_right = -1);
  // A real left click on the middle of part `index` of the control: a toolbar's button, a tab
  // control's head, a list's entry.
  [[nodiscard]] bool ClickPart(const std::string& window, const std::string& control, int index);
  // A real click on the control, then, once it holds the keyboard focus, the keys pressed in turn.
  [[nodiscard]] bool ClickAndType(const std::string& window, const std::string& control,
                                  const std::vector<WORD>& keys);
  // A typing field clicked for real, End pressed and the digits typed: whether the field comes to
  // read what it read before with the digits at its end.
  bool TypeAtEnd(const std::string& window, const std::string& field, const std::string& digits);
  // The control's property once what was sent before has run.
  std::optional<std::string> Get(const std::string& window, const std::string& control, int number);
  // Whether the property comes to satisfy `wanted` within the wait.
  bool Becomes(const std::string& window, const std::string& control, int number,
               const std::function<bool(const std::string&)>& wanted);
  bool Becomes(const std::string& window, const std::string& control, int number, const std::string& expected);
  // What the host was told when the edit ended, once it was.
  std::optional<EditDone> Result();

 private:
  bool ClickWhereShown(const std::function<std::optional<POINT>()>& place);

  // A host window large enough for the largest editor, the layout editor, to show whole.
  DesignerHost host_;
  std::optional<framework::AutomationClient> client_;
  bool started_ = false;
};

// The UTF-16LE bytes of an ASCII text, with the engine's two-byte terminator.
std::vector<uint8_t> EngineTextOf(const std::string& ascii);

}  // namespace lumo::designer
