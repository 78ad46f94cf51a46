/*
 * Checks a window layout and returns one English line per problem, an empty list meaning none. It
 * checks numbers, names, kinds, whether each parent comes first and holds controls, pages, handler
 * names, and property numbers against the control's kind.
 */
#include "platform/framework/form_layout.h"

#include <map>
#include <set>

#include "platform/framework/kind_table.h"

namespace lumo::framework {

std::vector<std::string> CheckWindowLayout(const WindowLayout& layout) {
  std::vector<std::string> problems;
  if (layout.id == 0) problems.push_back("window number is 0");
  if (layout.width <= 0 || layout.height <= 0) problems.push_back("window size is empty");
  // Filled only after a control is checked, so a control naming itself or a later control as its
  // parent is reported as missing.
  std::map<int32_t, const ControlKindInfo*> seen;  // controls met so far, with their kinds
  std::set<std::string_view> names;
  for (const auto& control : layout.controls) {
    const std::string which = "control " + std::to_string(control.id);
    if (control.id == 0) problems.push_back(which + ": number is 0");
    if (seen.count(control.id)) problems.push_back(which + ": number used twice");
    if (control.name.empty()) {
      problems.push_back(which + ": no name");
    } else if (!names.insert(control.name).second) {
      problems.push_back(which + ": name used twice");
    }
    const ControlKindInfo* kind = FindControlKind(control.kind);
    if (kind == nullptr) problems.push_back(which + ": unknown kind");
    if (control.parent != 0) {
      auto parent = seen.find(control.parent);
      if (parent == seen.end()) {
        problems.push_back(which + ": parent missing or placed after it");
      } else if (parent->second != nullptr && !parent->second->holds_controls) {
        problems.push_back(which + ": parent holds no controls");
      }
    }
    if (control.page < 0) problems.push_back(which + ": negative page");
    for (const auto& event : control.events) {
      if (event.handler.empty()) problems.push_back(which + ": event without handler name");
    }
    for (const auto& property : control.properties) {
      // Properties of an unknown kind are not checked, as there is no kind to check them against.
      if (kind != nullptr && PropertyTypeOf(*kind, property.number) == PropertyType::kNone) {
        problems.push_back(which + ": no property " + std::to_string(property.number));
      }
    }
    seen[control.id] = kind;
  }
  return problems;
}

}  // namespace lumo::framework
