/*
 * Keeps every control in one map keyed by id, with ids handed out counting up from 1. Clone copies
 * a template's properties and writes the tag into property 4, which Tagged then searches. Set and
 * Get on an id that is gone do not throw; they only bump missingTouches, so tests can check that
 * nothing touches destroyed clones. Move, InsertInto and the drop-list calls go through At, which
 * throws std::out_of_range for a missing id.
 */
#include "editors/params/tests/fake_panel_port.h"

#include "common/text/text_convert.h"

namespace lumo::editors::testing {

// Ids start at 1 and are never reused after Destroy, so 0 can mean "no control" for Tagged and
// focus.
int32_t FakePanelPort::Add(std::map<int32_t, framework::PropertyValue> props) {
  const int32_t id = next_++;
  controls[id].props = std::move(props);
  return id;
}

int32_t FakePanelPort::Int(int32_t id, int32_t number) {
  const auto v = Prop(id, number);
  if (const auto* i = std::get_if<int32_t>(&v)) return *i;
  return -999;
}
std::string FakePanelPort::Text(int32_t id, int32_t number) {
  const auto v = Prop(id, number);
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return "<none>";
}
framework::Bytes FakePanelPort::Bytes(int32_t id, int32_t number) {
  const auto v = Prop(id, number);
  if (const auto* b = std::get_if<framework::Bytes>(&v)) return *b;
  return {};
}

// Only clones (templateId non-zero) match, so a template is never found by its own property 4; the
// lowest matching id wins.
int32_t FakePanelPort::Tagged(const std::string& tag) {
  for (auto& [id, c] : controls)
    if (c.templateId != 0 && Text(id, 4) == tag) return id;
  return 0;
}

FormControl FakePanelPort::Clone(FormControl templ, std::string_view tag) {
  // The copy is taken before the tag is overwritten, so the clone gets every template property
  // except the template's own tag.
  const int32_t id = Add(At(templ.control).props);
  At(id).templateId = templ.control;
  At(id).props[4] = std::string(tag);
  return {kWindow, id};
}

// Clearing focus keeps it from naming an erased id; `destroyed` keeps the id after erase, in call
// order.
void FakePanelPort::Destroy(FormControl c) {
  controls.erase(c.control);
  destroyed.push_back(c.control);
  if (focus == c.control) focus = 0;
}

void FakePanelPort::Move(FormControl c, int32_t left, int32_t top, int32_t width, int32_t height) {
  FakeControl& f = At(c.control);
  f.left = left;
  f.top = top;
  f.width = width;
  f.height = height;
}

void FakePanelPort::Set(FormControl c, int32_t number, const framework::PropertyValue& value) {
  if (!Exists(c)) {
    ++missingTouches;
    return;
  }
  At(c.control).props[number] = value;
}

framework::PropertyValue FakePanelPort::Get(FormControl c, int32_t number) {
  if (!Exists(c)) {
    ++missingTouches;
    return {};
  }
  const auto& props = At(c.control).props;
  const auto it = props.find(number);
  return it == props.end() ? framework::PropertyValue{} : it->second;
}

void FakePanelPort::InsertInto(FormControl box, FormControl c, int32_t left, int32_t top) {
  FakeControl& f = At(c.control);
  f.parent = box.control;
  f.left = left;
  f.top = top;
}

// With focusable off, focus stays where it was, and the answer is whether `c` already held it.
bool FakePanelPort::Focus(FormControl c) {
  if (focusable) focus = c.control;
  return focus == c.control;
}

void FakePanelPort::AddDropItem(FormControl combo, int32_t data, std::string_view title) {
  At(combo.control).items.emplace_back(data, std::string(title));
}
int32_t FakePanelPort::DropItemCount(FormControl combo) {
  return static_cast<int32_t>(At(combo.control).items.size());
}
int32_t FakePanelPort::DropItemData(FormControl combo, int32_t index) {
  return At(combo.control).items.at(static_cast<size_t>(index)).first;
}
std::string FakePanelPort::DropItemTitle(FormControl combo, int32_t index) {
  return At(combo.control).items.at(static_cast<size_t>(index)).second;
}
// The title bytes are the ANSI title converted by AnsiToUtf16.
framework::Bytes FakePanelPort::DropItemTitleBytes(FormControl combo, int32_t index) {
  return AnsiToUtf16(DropItemTitle(combo, index));
}

}  // namespace lumo::editors::testing
