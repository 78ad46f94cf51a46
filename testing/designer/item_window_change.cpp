/*
 * Finds the parameter panel's row controls through the automation channel and makes the item-list
 * windows' sample change. FindClone walks the channel's "list" answer and asks each control whose
 * name fits for property 4, its tag; FindRowField and FindRowButton call it with the tags
 * "<row>|1" and "<row>|2". MakeSampleChange chains its steps with &&, so the first step that fails
 * or times out ends it.
 */
#include "testing/designer/item_window_change.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/abi/control_properties.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"

namespace lumo::designer {
namespace {

// Always addressed in window "0" in the requests here.
constexpr char kItemTree[] = "编辑项目树形列表框EX";

struct FieldTemplate {
  std::string_view name;
  int text_property;
  int key_event;
};
// A clone's name is checked against each prefix in turn, and the first prefix that starts it
// supplies the text property and key event.
constexpr FieldTemplate kFieldTemplates[] = {
    {"参数编辑_模版编辑框EX#", props::EditboxEx::kContentCp936, 12},
    {"参数编辑_模版组合框EX#", props::ComboboxEx::kContentCp936, 13},
};

// The first control the panel shows now whose name `fits` and whose tag is `tag`: its window,
// control and name ("list" answers "ok", then ("window", id, title) and ("control", window, id,
// kind, name)).
struct Clone {
  std::string window, control, name;
};
std::optional<Clone> FindClone(framework::AutomationClient& client, const std::string& tag,
                               const std::function<bool(const std::string& name)>& fits) {
  const auto list = client.Request({"list"});
  if (!AnsweredOk(list)) return std::nullopt;
  const std::vector<std::string>& a = *list;
  // Index 0 holds "ok"; a "window" entry spans three fields and a "control" entry five, so i jumps
  // by those counts; any other word, or a control entry cut short, ends the walk.
  for (size_t i = 1; i < a.size();) {
    if (a[i] == "window") {
      i += 3;
      continue;
    }
    if (a[i] != "control" || i + 4 >= a.size()) break;
    Clone clone{a[i + 1], a[i + 2], a[i + 4]};
    i += 5;
    if (!fits(clone.name)) continue;
    // Property 4 is the control's tag: for row 3's edit it must read "3|1".
    const auto answer = client.Request({"get", clone.window, clone.control, "4"});
    if (AnsweredOk(answer) && answer->size() >= 2 && (*answer)[1] == tag) return clone;
  }
  return std::nullopt;
}

}  // namespace

const ItemWindowSample& ItemWindowSampleOf(int32_t edit_type) {
  return *std::find_if(std::begin(kItemWindowSamples), std::end(kItemWindowSamples),
                       [edit_type](const ItemWindowSample& sample) { return sample.edit_type == edit_type; });
}

bool ItemTreeSelects(framework::AutomationClient& client, int item) {
  const auto answer = client.Request({"get", "0", kItemTree, std::to_string(props::TreeListEx::kSelectedItem)});
  // The selection is compared as decimal text, so item 7 matches only the answer "7".
  return AnsweredOk(answer) && answer->size() >= 2 && (*answer)[1] == std::to_string(item);
}

std::optional<RowField> FindRowField(framework::AutomationClient& client, int row) {
  const auto field_of = [](const std::string& name) -> const FieldTemplate* {
    for (const FieldTemplate& field : kFieldTemplates)
      if (name.starts_with(field.name)) return &field;
    return nullptr;
  };
  const auto clone = FindClone(client, std::to_string(row) + "|1", [&](const std::string& name) { return field_of(name) != nullptr; });
  if (!clone) return std::nullopt;
  // Never null: FindClone returns only a name that this same field_of accepted.
  const FieldTemplate& field = *field_of(clone->name);
  return RowField{clone->window, clone->control, field.text_property, field.key_event};
}

std::optional<RowButton> FindRowButton(framework::AutomationClient& client, int row) {
  const auto clone = FindClone(client, std::to_string(row) + "|2",
                               [](const std::string& name) { return name.starts_with("参数编辑_模版按钮Ex#"); });
  if (!clone) return std::nullopt;
  return RowButton{clone->window, clone->control};
}

bool TypeIntoRow(framework::AutomationClient& client, const RowField& field, std::string_view text) {
  return AnsweredOk(
      client.Request({"set", field.window, field.control, std::to_string(field.text_property), "text", std::string(text)}));
}

bool MakeSampleChange(framework::AutomationClient& client, const ItemWindowSample& s, DWORD timeout_ms) {
  const auto until = [&](const std::function<bool()>& condition) { return DesignerHost::PumpUntil(condition, timeout_ms); };
  const auto ask = [&](const std::vector<std::string>& request) {
    return until([&] { return AnsweredOk(client.Request(request)); });
  };
  const std::string item = std::to_string(s.chosen_item);
  std::optional<RowField> field;
  // field is set inside the wait and dereferenced only after that wait succeeded; the typing is
  // sent once, not retried, and toolbar button 0 is pressed last.
  return ask({"has", "0", kItemTree, item}) && ask({"select", "0", kItemTree, item}) &&
         until([&] { return ItemTreeSelects(client, s.chosen_item); }) &&
         until([&] { return (field = FindRowField(client, s.typed_row)).has_value(); }) &&
         TypeIntoRow(client, *field, s.typed_text) && ask({"select", "0", "编辑项目工具条EX1", "0"});
}

}  // namespace lumo::designer
