/*
 * Keeps the framework's windows and their controls by number, and raises events to the handlers
 * bound on a control. A window holds its controls both in creation order and in a map by number;
 * AddControl and RemoveControl change both together. Removal marks entries not alive, so code
 * still holding a shared pointer can tell. Raise keeps a stack of the window and control being
 * raised, even through nested raises.
 */
#include "platform/framework/form_registry.h"

#include <algorithm>
#include <limits>

namespace lumo::framework {

std::shared_ptr<ControlEntry> WindowEntry::FindControl(int32_t id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

// A linear pass in creation order; the lookup by number uses the map instead.
std::shared_ptr<ControlEntry> WindowEntry::FindControl(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->name == name) return control;
  }
  return nullptr;
}

std::shared_ptr<ControlEntry> WindowEntry::AddControl(ControlEntry control) {
  // Zero is refused as a number. A number, or a non-empty name, already in use makes the add fail
  // with null; nameless controls may repeat.
  if (control.id == 0 || by_id_.count(control.id)) return nullptr;
  if (!control.name.empty() && FindControl(control.name)) return nullptr;
  auto entry = std::make_shared<ControlEntry>(std::move(control));
  controls_.push_back(entry);
  by_id_[entry->id] = entry;
  return entry;
}

std::vector<std::shared_ptr<ControlEntry>> WindowEntry::RemoveControl(int32_t id) {
  std::vector<std::shared_ptr<ControlEntry>> removed;
  auto first = FindControl(id);
  if (!first) return removed;
  removed.push_back(first);
  // Children always come after their parent in creation order, so one pass collects the subtree.
  for (const auto& control : controls_) {
    if (control == first) continue;
    // Indexed rather than iterated because removed grows inside the loop. A grandchild later in
    // order finds its parent already collected.
    for (size_t i = 0; i < removed.size(); ++i) {
      if (control->parent == removed[i]->id) {
        removed.push_back(control);
        break;
      }
    }
  }
  for (const auto& control : removed) {
    control->alive = false;
    by_id_.erase(control->id);
  }
  std::erase_if(controls_, [](const auto& control) { return !control->alive; });
  // The list starts with the control asked for, followed by its descendants in creation order.
  return removed;
}

int32_t WindowEntry::NewControlId() const {
  int32_t highest = 0;
  for (const auto& [id, control] : by_id_) highest = std::max(highest, id);
  // With numbers 3 and 7 the answer is 8. Only when the highest is INT32_MAX does the scan from 1
  // look for the first gap.
  if (highest < std::numeric_limits<int32_t>::max()) return highest + 1;
  // Every number above is taken: look for a free one from 1 up.
  for (int32_t id = 1;; ++id) {
    if (!by_id_.count(id)) return id;
  }
}

std::vector<std::string> BindLayoutEvents(ControlEntry& control, const ControlLayout& layout,
                                          const HandlerMap& handlers) {
  std::vector<std::string> missing;
  for (const auto& event : layout.events) {
    auto it = handlers.find(event.handler);
    // A handler name absent from the map, or mapped to an empty function, leaves the event unbound
    // and is returned. A later layout entry for the same event replaces an earlier binding.
    if (it == handlers.end() || !it->second) {
      missing.emplace_back(event.handler);
      continue;
    }
    control.bindings[event.event] = std::make_shared<const EventHandler>(it->second);
  }
  return missing;
}

std::shared_ptr<WindowEntry> FormRegistry::AddWindow(int32_t id, const WindowLayout* layout) {
  if (windows_.count(id)) return nullptr;
  auto window = std::make_shared<WindowEntry>();
  window->id = id;
  window->layout = layout;
  windows_[id] = window;
  return window;
}

std::shared_ptr<WindowEntry> FormRegistry::FindWindowEntry(int32_t id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second;
}

std::shared_ptr<ControlEntry> FormRegistry::FindControl(int32_t window_id, int32_t control_id) const {
  auto window = FindWindowEntry(window_id);
  return window ? window->FindControl(control_id) : nullptr;
}

void FormRegistry::RemoveWindow(int32_t id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  auto window = it->second;
  windows_.erase(it);
  // The entry and all its controls are marked dead, so holders such as WindowAlive in
  // framework.cpp see them gone.
  window->alive = false;
  for (const auto& control : window->Controls()) control->alive = false;
}

std::vector<std::shared_ptr<WindowEntry>> FormRegistry::Windows() const {
  std::vector<std::shared_ptr<WindowEntry>> out;
  for (const auto& [id, window] : windows_) out.push_back(window);
  return out;
}

std::optional<int32_t> FormRegistry::Raise(const EventArgs& args) {
  auto control = FindControl(args.window_id, args.control_id);
  if (!control) return std::nullopt;
  auto binding = control->bindings.find(args.event);
  if (binding == control->bindings.end()) return std::nullopt;
  // Hold the handler, the control and its window for the call: the handler may remove either.
  std::shared_ptr<const EventHandler> handler = binding->second;
  auto window = FindWindowEntry(args.window_id);
  // Pushed after the lookups and popped by the guard even if the handler throws, so nested raises
  // keep the stack paired.
  raising_.emplace_back(args.window_id, args.control_id);
  struct PopOnExit {
    std::vector<std::pair<int32_t, int32_t>>& stack;
    ~PopOnExit() { stack.pop_back(); }
  } pop{raising_};
  return (*handler)(args);
}

int32_t FormRegistry::CurrentEventControl() const {
  return raising_.empty() ? 0 : raising_.back().second;
}

int32_t FormRegistry::CurrentEventWindow() const {
  return raising_.empty() ? 0 : raising_.back().first;
}

}  // namespace lumo::framework
