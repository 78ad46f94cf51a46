// The loaded windows and their controls, by layout number and by name, with each control's
// event bindings. Platform-free: the Windows side keeps its window handles in the entries.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/form_layout.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/property_value.h"

namespace lumo::framework {

struct EventArgs {
  int32_t window_id = 0;
  int32_t control_id = 0;
  int32_t event = 0;
  std::array<int32_t, 4> args{};
};

// A handler answers a value for the event's raiser, or nothing.
using EventHandler = std::function<std::optional<int32_t>(const EventArgs&)>;
using HandlerMap = std::map<std::string, EventHandler, std::less<>>;

struct ControlEntry {
  int32_t id = 0;
  std::string name;
  const ControlKindInfo* kind = nullptr;
  int32_t parent = 0;
  int32_t page = 0;
  std::string tag;  // standard property 4
  Bytes cursor;     // standard property 7
  bool visible = true;
  bool disabled = false;
  std::map<int32_t, std::shared_ptr<const EventHandler>> bindings;  // by event number
  std::map<int32_t, PropertyValue> stored;  // own properties the framework keeps itself
  intptr_t window_object = 0;  // the binding's window object for hosted kinds
  void* native_window = nullptr;
  bool engine_gone = false;
  bool alive = true;
};

struct WindowEntry {
  int32_t id = 0;
  const WindowLayout* layout = nullptr;
  std::string tag;
  void* native_window = nullptr;
  // The control's window that had the keyboard focus when the window was last deactivated.
  void* focus_before_deactivation = nullptr;
  // The owner a modal run disabled while the window is open; enabled again before the window goes.
  void* modal_owner = nullptr;
  bool alive = true;
  // A control of the layout could not be made (its host refused it): the window lacks it.
  bool controls_missing = false;
  std::function<bool()> on_close_request;  // false keeps the window open
  std::function<void()> on_destroyed;
  std::function<void()> on_activated;
  std::function<void()> on_deactivated;
  // The dialog keys (OpenOptions): Esc and Enter; none set, the window takes no dialog keys.
  std::function<void()> on_escape;
  std::function<void()> on_enter;

  std::shared_ptr<ControlEntry> FindControl(int32_t id) const;
  std::shared_ptr<ControlEntry> FindControl(std::string_view name) const;
  const std::vector<std::shared_ptr<ControlEntry>>& Controls() const { return controls_; }
  // Adds a control; fails (nullptr) when the number is 0 or taken, or the name is taken.
  std::shared_ptr<ControlEntry> AddControl(ControlEntry control);
  // Removes the control and every control inside it; answers the removed ones, outer first.
  std::vector<std::shared_ptr<ControlEntry>> RemoveControl(int32_t id);
  // A control number not used in this window, above every number in use.
  int32_t NewControlId() const;

 private:
  std::vector<std::shared_ptr<ControlEntry>> controls_;  // creation order
  std::map<int32_t, std::shared_ptr<ControlEntry>> by_id_;
};

// Binds the layout's events of a control to the named handlers; answers the names not found.
std::vector<std::string> BindLayoutEvents(ControlEntry& control, const ControlLayout& layout,
                                          const HandlerMap& handlers);

class FormRegistry {
 public:
  // nullptr when a window with that number is loaded already.
  std::shared_ptr<WindowEntry> AddWindow(int32_t id, const WindowLayout* layout);
  std::shared_ptr<WindowEntry> FindWindowEntry(int32_t id) const;
  std::shared_ptr<ControlEntry> FindControl(int32_t window_id, int32_t control_id) const;
  // Marks the window and its controls gone and forgets them.
  void RemoveWindow(int32_t id);
  std::vector<std::shared_ptr<WindowEntry>> Windows() const;

  // Calls the handler bound to the event, if any. Safe when the handler destroys the control
  // or its window, or raises further events. Answers the handler's value.
  std::optional<int32_t> Raise(const EventArgs& args);

  // The control and window whose event is being handled (innermost); 0 outside handlers.
  int32_t CurrentEventControl() const;
  int32_t CurrentEventWindow() const;

  // The layout events met by opened windows whose handler the window's table lacks (such a
  // control would do nothing), each as "<window> <control> <handler>"; the test channel reads them.
  void NoteUnboundEvent(std::string description) { unbound_events_.push_back(std::move(description)); }
  const std::vector<std::string>& UnboundEvents() const { return unbound_events_; }

 private:
  std::map<int32_t, std::shared_ptr<WindowEntry>> windows_;
  std::vector<std::string> unbound_events_;
  std::vector<std::pair<int32_t, int32_t>> raising_;  // (window, control), innermost last
};

}  // namespace lumo::framework
