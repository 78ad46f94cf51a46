/*
 * Keeps every live control in a handle table plus a flat `order` vector that lists the tree
 * depth-first: each control is followed by its descendants, whose level is greater than its own.
 * Creating, destroying and reparenting move whole runs of that vector, which PositionOf and
 * SubtreeEnd find. Property setters bring values into line with the kind's type letter, call the
 * property_set hook, ask for a redraw that is held back while updates are locked, and lay out
 * again where the change calls for it. SendControlMessage answers property and host-field messages
 * itself; any other code passes through the kind's own routine and then reaches the control's
 * callback. Positions and sizes are stored multiplied by the control's scale and read back divided
 * by it.
 */
#include "engine/controls/control_tree.h"

#include "engine/controls/control_layout.h"
#include "engine/controls/controls_state.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"
#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"
#include "engine/controls/label_style.h"
#include "engine/core/handle_table.h"
#include "engine/controls/tab_pages.h"

namespace lumo::engine {
namespace {

// Written at the head of SavePropertyData's output; LoadPropertyData refuses any other number.
constexpr int32_t kPropertyDataVersion = 1;
// Passed as `left` or `top` to SetParentControl to keep that coordinate as it is.
constexpr int32_t kKeepPosition = -999999999;

// Keeps the two forms of an edit or combo box's content equal after one of them changed.
void SyncContent(EngineControl& control, int32_t changed) {
  // Only edit and combo boxes have a content text. A change to any other index leaves both forms
  // as they are.
  const int32_t text_index = ContentTextIndex(*control.kind);
  if (text_index < 0) return;
  auto& bytes = control.properties[static_cast<size_t>(kContentBytesIndex)].bytes;
  auto& text = control.properties[static_cast<size_t>(text_index)].text;
  if (changed == kContentBytesIndex) {
    text = Utf16ToText(BytesToUtf16(bytes));
  } else if (changed == text_index) {
    bytes = Utf16ToBytes(TextToUtf16(text));  // with its terminator
  }
}

ControlsState& State() { return ControlsArea(); }

size_t PositionOf(int32_t handle) {
  auto& order = State().order;
  // Gives order.size() for a handle that is not in the order.
  return static_cast<size_t>(std::find(order.begin(), order.end(), handle) - order.begin());
}

// One past the last descendant of the control at `position`.
size_t SubtreeEnd(size_t position) {
  auto& state = State();
  // Scans forward while the level is deeper. With order A(1) B(2) C(3) D(2) E(1), SubtreeEnd of A
  // at 0 is 4, the position of E.
  const int32_t level = state.table.Get(state.order[position])->level;
  size_t end = position + 1;
  while (end < state.order.size() && state.table.Get(state.order[end])->level > level) ++end;
  return end;
}

int32_t Scaled(const EngineControl& control, int32_t value) {
  // Rounds to the nearest whole number, halves away from zero. At scale 1.5, a value of 7 becomes
  // 10.5 and then 11; Unscaled brings 11 back to 7.
  return static_cast<int32_t>(std::lround(static_cast<double>(value) * control.scale));
}
int32_t Unscaled(const EngineControl& control, int32_t value) {
  return static_cast<int32_t>(std::lround(static_cast<double>(value) / control.scale));
}

char TypeOf(const EngineControl& control, int32_t index) {
  // A 0 type means no such property, and every accessor below refuses it.
  if (index < 0 || static_cast<size_t>(index) >= control.kind->types.size()) return 0;
  return control.kind->types[static_cast<size_t>(index)];
}

void SetDefaults(EngineControl& control) {
  // Every property starts zeroed and is then shown. The title starts as the kind's title; labels
  // get their default text colour, and animation buttons start playing.
  control.properties.assign(control.kind->types.size(), {});
  control.properties[kPropIndexVisible].number = 1;
  const int32_t title = TitlePropertyIndex(*control.kind);
  if (title >= 0) control.properties[static_cast<size_t>(title)].text = std::string(control.kind->title);
  if (control.kind->code == kKindLabel)
    control.properties[kLabelTextColourIndex].number = static_cast<int32_t>(kLabelDefaultTextColour);
  if (control.kind->code == kKindAnimationButton) control.properties[kAnimationPlayIndex].number = 1;  // plays
}

void Placed(EngineControl& control) {
  if (State().hooks.place) State().hooks.place(control);
}

int32_t Deliver(EngineControl& control, int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  // A control without a callback answers 0.
  return control.callback ? control.callback(control.handle, code, a1, a2, a3, a4) : 0;
}

// What a kind does with a code before its callback hears of it.
void KindRoutine(EngineControl& control, int32_t code) {
  // Only clicks on the kinds CheckedPropertyIndex knows change state here.
  if (code != kEventClick) return;
  const int32_t checked = CheckedPropertyIndex(*control.kind);
  if (checked < 0) return;
  auto& value = control.properties[static_cast<size_t>(checked)].number;
  if (control.kind->code == kKindCheckBox) {
    // Unticked, ticked, then (for a three-state box) the third state, then unticked again.
    auto& third = control.properties[kCheckBoxThirdStateIndex].number;
    const bool three_states = control.properties[kCheckBoxThreeStateIndex].number != 0;
    // Traced for a three-state box: unticked (0,0), then ticked (1,0), then third state (0,1),
    // then unticked again. Without three states a ticked box goes straight back to unticked.
    if (third != 0) {
      third = 0;
      value = 0;
    } else if (value != 0) {
      value = 0;
      third = three_states ? 1 : 0;
    } else {
      value = 1;
    }
  } else {
    // A click always sets a radio button; it never clears it. The other toggling kinds flip
    // between 0 and 1.
    value = control.kind->code == kKindRadio ? 1 : (value ? 0 : 1);
  }
  RequestRedraw(control.handle);
}

EngineAddress PropertyMessage(EngineControl& control, int32_t code, int32_t index, void* value) {
  if (code == kMessageAllProperties) {
    // The whole-property form needs index -1 and answers a counted block in the byte ring.
    if (index != -1) return 0;
    const auto data = SavePropertyData(control);
    // A block of the byte ring: the caller reads its 8-byte head and the data.
    uint8_t* block = NewCountedBlock(data.data(), data.size());
    return block ? GiveToRing(RingKind::kByte, block) : 0;
  }
  const char type = TypeOf(control, index);
  // An unknown index or a null slot answers 0 for every code.
  if (type == 0 || value == nullptr) return 0;
  auto* slot = static_cast<PropertyValueSlot*>(value);
  auto& property = control.properties[static_cast<size_t>(index)];
  if (code == kMessageSetProperty) {
    switch (type) {
      case 'f': SetPropertyInt(control.handle, index, slot->flag ? 1 : 0); break;
      case 't': SetPropertyText(control.handle, index, slot->text ? slot->text : ""); break;
      case 'b':
        SetPropertyBytes(control.handle, index, slot->bytes.data,
                         slot->bytes.data && slot->bytes.length > 0 ? static_cast<size_t>(slot->bytes.length) : 0);
        break;
      default: SetPropertyInt(control.handle, index, slot->int_value); break;
    }
    return 1;
  }
  switch (type) {
    case 'f': slot->flag = property.number ? 1 : 0; break;
    case 't': {
      // A copy in the text ring: valid until the ring reuses its slot.
      uint8_t* block = NewCountedBlock(property.text.c_str(), property.text.size() + 1);
      if (!block) return 0;
      slot->text = reinterpret_cast<const char*>(BlockDataForWriting(block));
      GiveToRing(RingKind::kText, block);
      break;
    }
    case 'b':
      // This points into the control's own vector, which std::vector keeps in place only until
      // that property changes.
      slot->bytes = {property.bytes.empty() ? nullptr : property.bytes.data(),
                     static_cast<int32_t>(property.bytes.size())};
      break;
    default: slot->int_value = property.number; break;
  }
  return 1;
}

}  // namespace

void SetControlPlatformHooks(const ControlPlatformHooks& hooks) { State().hooks = hooks; }

int32_t CreateEngineControl(const ControlCreation& creation) {
  if (creation.kind == nullptr) return 0;
  auto& state = State();
  auto control = std::make_unique<EngineControl>();
  control->kind = creation.kind;
  control->callback = creation.callback;
  control->event_offset = creation.kind->event_offset;
  SetDefaults(*control);
  if (const HostRecord* host = creation.host) {
    control->host_window = host->host_window;
    control->window_id = host->window_id;
    control->control_id = host->control_id;
    control->event_offset = host->event_offset;
    // The block's head is 8 bytes: an int32 that is skipped, then the page. The property data
    // follow it, so a shorter block is not read.
    if (host->property_block != 0 && host->property_block_size >= 8) {
      ByteReader head(reinterpret_cast<const uint8_t*>(host->property_block),
                      static_cast<size_t>(host->property_block_size));
      head.ReadInt32();
      control->page = head.ReadInt32();
      LoadPropertyData(*control, reinterpret_cast<const uint8_t*>(host->property_block) + 8,
                       static_cast<size_t>(host->property_block_size) - 8);
    }
  }
  // A host window, when given, takes the place of the creation window.
  control->own_window = control->host_window ? control->host_window : creation.window;
  control->visible = control->properties[kPropIndexVisible].number != 0;

  int32_t parent = creation.parent;
  // With no parent given, the control that carries the creation window becomes the parent, but
  // only if its kind holds controls.
  if (parent == 0 && creation.window != 0 && state.hooks.control_of_window) {
    const int32_t carrier = state.hooks.control_of_window(creation.window);
    const EngineControl* holder = state.table.Get(carrier);
    if (holder && holder->kind->holds_controls) parent = carrier;
  }
  const EngineControl* parent_control = state.table.Get(parent);
  // A dead parent handle makes the control a level-1 control instead of failing.
  control->parent = parent_control ? parent : 0;
  control->level = parent_control ? parent_control->level + 1 : 1;
  control->left = Scaled(*control, creation.left);
  control->top = Scaled(*control, creation.top);
  control->width = std::max(0, Scaled(*control, creation.width));
  control->height = std::max(0, Scaled(*control, creation.height));
  // The design size is kept unscaled and never negative, because flexible layout works from it.
  control->design_width = std::max(0, creation.width);
  control->design_height = std::max(0, creation.height);

  EngineControl* raw = control.get();
  const int32_t handle = state.table.Add(std::move(control));
  // When the table refuses the control, the handle is 0 and nothing enters the order.
  if (handle == 0) return 0;
  raw->handle = handle;
  if (parent_control) {
    // Inserted at the end of the parent's subtree, so the new control becomes its last child in
    // depth-first order.
    state.order.insert(state.order.begin() + static_cast<std::ptrdiff_t>(SubtreeEnd(PositionOf(parent))), handle);
  } else {
    state.order.push_back(handle);
  }
  if (state.hooks.attach) state.hooks.attach(*raw);
  // The attach hook runs before the first layout, so the platform side exists when the layout
  // moves the control.
  LayOutControl(handle);
  return handle;
}

EngineControl* FindControl(int32_t handle) { return State().table.Get(handle); }

void DestroyEngineControl(int32_t handle) {
  auto& state = State();
  const EngineControl* control = state.table.Get(handle);
  if (!control) return;
  const int32_t parent = control->parent;
  const size_t position = PositionOf(handle);
  const size_t end = SubtreeEnd(position);
  // The whole subtree leaves the order before any control is removed from the table.
  std::vector<int32_t> doomed(state.order.begin() + static_cast<std::ptrdiff_t>(position),
                              state.order.begin() + static_cast<std::ptrdiff_t>(end));
  state.order.erase(state.order.begin() + static_cast<std::ptrdiff_t>(position),
                    state.order.begin() + static_cast<std::ptrdiff_t>(end));
  // Innermost first, so a detach hook never sees a child outlive its parent.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    // Focus and capture are cleared so that neither getter answers a handle that has been removed.
    if (state.focus == *it) state.focus = 0;
    if (state.capture == *it) state.capture = 0;
    auto doomed_control = state.table.Remove(*it);
    if (doomed_control && state.hooks.detach) state.hooks.detach(*doomed_control);
  }
  // The parent is read before removal, so a flexible parent can close the gap.
  LayOutAfterChildChange(parent);
}

int32_t SetParentControl(int32_t handle, int32_t new_parent, bool first, int32_t left, int32_t top) {
  auto& state = State();
  EngineControl* control = state.table.Get(handle);
  EngineControl* parent = state.table.Get(new_parent);
  // Refuses a dead control or parent, the control itself as parent, and a move to the same parent.
  if (!control || !parent || new_parent == handle || control->parent == new_parent) return 0;
  const size_t position = PositionOf(handle);
  const size_t end = SubtreeEnd(position);
  std::vector<int32_t> moved(state.order.begin() + static_cast<std::ptrdiff_t>(position),
                             state.order.begin() + static_cast<std::ptrdiff_t>(end));
  // A control cannot go under one of its own descendants.
  if (std::find(moved.begin(), moved.end(), new_parent) != moved.end()) return 0;
  state.order.erase(state.order.begin() + static_cast<std::ptrdiff_t>(position),
                    state.order.begin() + static_cast<std::ptrdiff_t>(end));
  // The whole subtree shifts by the same amount. A control at level 3 moved under a level-1 parent
  // gets -1, so its level-4 child becomes level 3.
  const int32_t shift = parent->level + 1 - control->level;
  for (int32_t each : moved) state.table.Get(each)->level += shift;
  // The parent's position is found only after the erase, which may have moved it.
  const size_t parent_position = PositionOf(new_parent);
  // With `first`, the run goes directly after the parent; otherwise it goes after the parent's
  // last descendant.
  const size_t at = first ? parent_position + 1 : SubtreeEnd(parent_position);
  state.order.insert(state.order.begin() + static_cast<std::ptrdiff_t>(at), moved.begin(), moved.end());
  control->parent = new_parent;
  control->page = 0;  // taken off a tab control's page
  if (left != kKeepPosition) control->left = Scaled(*control, left);
  if (top != kKeepPosition) control->top = Scaled(*control, top);
  // The reparent hook runs before the place hook and the layout, so the platform side has the new
  // parent first.
  if (state.hooks.reparent) state.hooks.reparent(*control);
  Placed(*control);
  LayOutControl(handle);
  return 1;
}

std::vector<int32_t> EnumerateChildren(int32_t handle, bool direct_only) {
  auto& state = State();
  std::vector<int32_t> result;
  // Handle 0 stands for the root: every control, or only the level-1 controls when `direct_only`
  // is set.
  if (handle == 0) {
    for (int32_t each : state.order)
      if (!direct_only || state.table.Get(each)->level == 1) result.push_back(each);
    return result;
  }
  const EngineControl* control = state.table.Get(handle);
  // A dead handle gives an empty list.
  if (!control) return result;
  const size_t position = PositionOf(handle);
  const size_t end = SubtreeEnd(position);
  for (size_t i = position + 1; i < end; ++i) {
    const int32_t each = state.order[i];
    if (!direct_only || state.table.Get(each)->level == control->level + 1) result.push_back(each);
  }
  return result;
}

int32_t NestingLevel(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  return control ? control->level : 0;
}

int32_t IndexInParent(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  // -1 for a dead handle and for a control at level 1.
  if (!control || control->parent == 0) return -1;
  const auto siblings = EnumerateChildren(control->parent, true);
  return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), handle) - siblings.begin());
}

size_t LiveControlCount() { return State().table.size(); }

void SetControlRect(int32_t handle, int32_t left, int32_t top, int32_t width, int32_t height) {
  EngineControl* control = FindControl(handle);
  if (!control) return;
  // The new size is compared in scaled units before anything is stored, so only a real change of
  // size lays the children out again.
  const bool resized = control->width != Scaled(*control, std::max(0, width)) ||
                       control->height != Scaled(*control, std::max(0, height));
  control->left = Scaled(*control, left);
  control->top = Scaled(*control, top);
  control->width = Scaled(*control, std::max(0, width));
  control->height = Scaled(*control, std::max(0, height));
  // A move made by the layout keeps the designed size, which flexible layout needs to keep working
  // from.
  if (!PlacingByLayout()) {
    control->design_width = std::max(0, width);
    control->design_height = std::max(0, height);
  }
  Placed(*control);
  RequestRedraw(handle);
  if (resized) LayOutChildren(handle);
}

int32_t ControlLeft(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  return control ? Unscaled(*control, control->left) : 0;
}
int32_t ControlTop(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  return control ? Unscaled(*control, control->top) : 0;
}
int32_t ControlWidth(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  return control ? Unscaled(*control, control->width) : 0;
}
int32_t ControlHeight(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  return control ? Unscaled(*control, control->height) : 0;
}

bool ControlParentClientSize(const EngineControl& control, int32_t* width, int32_t* height) {
  const auto hook = State().hooks.parent_client_size;
  return hook && hook(control, width, height);
}

void SetControlVisible(int32_t handle, bool visible) {
  EngineControl* control = FindControl(handle);
  if (!control) return;
  const bool changed = control->visible != visible;
  control->visible = visible;
  control->properties[kPropIndexVisible].number = visible ? 1 : 0;
  Placed(*control);
  // The control is looked up again after the place hook instead of reusing the earlier pointer,
  // and only a change of visibility lays the parent out again.
  if (changed && (control = FindControl(handle))) LayOutAfterChildChange(control->parent);
}

void SetFocusControl(int32_t handle) {
  auto& state = State();
  // A stale focus handle counts as none, so the new control still gets its event.
  const int32_t former = state.table.Get(state.focus) ? state.focus : 0;
  const int32_t next = state.table.Get(handle) ? handle : 0;
  if (former == next) return;
  state.focus = next;
  // The control losing focus gets a1 0 and the other control in a2; the control gaining focus gets
  // a1 2. The new control is checked again after the first callback has run.
  if (former) RaiseControlEvent(former, kEventFocus, 0, next);
  if (next && state.table.Get(next)) RaiseControlEvent(next, kEventFocus, 2, former);
}

int32_t FocusControl() { return State().table.Get(State().focus) ? State().focus : 0; }

void SetCaptureControl(int32_t handle) {
  const int32_t former = CaptureControl();
  State().capture = State().table.Get(handle) ? handle : 0;
  // The hook hears the former and new capture, even when they are the same.
  if (State().hooks.capture_changed) State().hooks.capture_changed(former, State().capture);
}
int32_t CaptureControl() { return State().table.Get(State().capture) ? State().capture : 0; }

int32_t LockUpdate(int32_t handle) {
  EngineControl* control = FindControl(handle);
  return control ? ++control->lock_count : 0;
}

int32_t UnlockUpdate(int32_t handle) {
  EngineControl* control = FindControl(handle);
  if (!control) return 0;
  // Unlocking at 0 stays at 0. The held-back redraw happens once, when the count drops to 0.
  if (control->lock_count > 0) {
    --control->lock_count;
    if (control->lock_count == 0 && control->redraw_marked) {
      control->redraw_marked = false;
      if (State().hooks.redraw) State().hooks.redraw(*control);
    }
  }
  return control->lock_count;
}

void RequestRedraw(int32_t handle) {
  EngineControl* control = FindControl(handle);
  if (!control) return;
  if (control->lock_count > 0) {
    // While locked, only a mark is kept, so any number of requests make one redraw at unlock.
    control->redraw_marked = true;
  } else if (State().hooks.redraw) {
    State().hooks.redraw(*control);
  }
}

bool SetPropertyInt(int32_t handle, int32_t index, int32_t value) {
  EngineControl* control = FindControl(handle);
  if (!control) return false;
  const char type = TypeOf(*control, index);
  if (type != 'i' && type != 'n' && type != 'f') return false;
  // A negative 'n' becomes 0, and any nonzero flag becomes 1: -5 stores 0, and a flag of 7 stores
  // 1.
  if (type == 'n' && value < 0) value = 0;
  if (type == 'f') value = value ? 1 : 0;
  control->properties[static_cast<size_t>(index)].number = value;
  // Setting the visible property directly also updates the `visible` field the platform side
  // reads.
  if (index == kPropIndexVisible) {
    control->visible = value != 0;
    Placed(*control);
  }
  if (control->kind->code == kKindCheckBox && value != 0) {
    // Ticked and the third state exclude each other.
    if (index == CheckedPropertyIndex(*control->kind)) control->properties[kCheckBoxThirdStateIndex].number = 0;
    if (index == kCheckBoxThirdStateIndex) control->properties[CheckedPropertyIndex(*control->kind)].number = 0;
  }
  // Each child's place hook runs again, so the platform side can show the children of the page now
  // current.
  if (control->kind->code == kKindTabControl && index == kTabCurrentPageIndex) {
    // Another page shown: its children appear, the former page's go.
    for (int32_t child : EnumerateChildren(handle, true))
      if (EngineControl* each = FindControl(child)) Placed(*each);
  }
  if (State().hooks.property_set) State().hooks.property_set(*control, index);
  RequestRedraw(handle);
  return true;
}

int32_t PropertyInt(int32_t handle, int32_t index) {
  const EngineControl* control = FindControl(handle);
  if (!control) return 0;
  const char type = TypeOf(*control, index);
  return type == 'i' || type == 'n' || type == 'f' ? control->properties[static_cast<size_t>(index)].number : 0;
}

bool SetPropertyText(int32_t handle, int32_t index, std::string_view text) {
  EngineControl* control = FindControl(handle);
  if (!control || TypeOf(*control, index) != 't') return false;
  // The content sync runs before the hook, so the hook sees both forms already equal.
  control->properties[static_cast<size_t>(index)].text = std::string(text);
  SyncContent(*control, index);
  if (State().hooks.property_set) State().hooks.property_set(*control, index);
  RequestRedraw(handle);
  return true;
}

std::string PropertyText(int32_t handle, int32_t index) {
  const EngineControl* control = FindControl(handle);
  if (!control || TypeOf(*control, index) != 't') return {};
  return control->properties[static_cast<size_t>(index)].text;
}

bool SetPropertyBytes(int32_t handle, int32_t index, const uint8_t* data, size_t length) {
  EngineControl* control = FindControl(handle);
  if (!control || TypeOf(*control, index) != 'b') return false;
  auto& bytes = control->properties[static_cast<size_t>(index)].bytes;
  if (data == nullptr || length == 0) {
    bytes.clear();
  } else {
    bytes.assign(data, data + length);
  }
  SyncContent(*control, index);
  if (State().hooks.property_set) State().hooks.property_set(*control, index);
  RequestRedraw(handle);
  // Only the layout property triggers a new layout, and only after the hook and the redraw
  // request.
  if (index == LayoutPropertyIndex(*control->kind)) LayOutControl(handle);
  return true;
}

std::vector<uint8_t> PropertyBytes(int32_t handle, int32_t index) {
  const EngineControl* control = FindControl(handle);
  if (!control || TypeOf(*control, index) != 'b') return {};
  return control->properties[static_cast<size_t>(index)].bytes;
}

std::string ControlTitle(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  if (!control) return {};
  const int32_t title = TitlePropertyIndex(*control->kind);
  // A kind without a text property answers its kind title.
  return title >= 0 ? control->properties[static_cast<size_t>(title)].text : std::string(control->kind->title);
}

// Example: the types "ft" with text "ab" give 8 + 4 + 4 + 2 = 18 bytes. Texts are written without
// their terminator.
std::vector<uint8_t> SavePropertyData(const EngineControl& control) {
  // Layout: int32 version, int32 count, then per property by type: int32 for i, n and f;
  // int32 length and the bytes for t and b.
  size_t size = 8;
  for (size_t i = 0; i < control.properties.size(); ++i) {
    const char type = control.kind->types[i];
    size += 4;
    if (type == 't') size += control.properties[i].text.size();
    if (type == 'b') size += control.properties[i].bytes.size();
  }
  ByteWriter writer(size);
  writer.WriteInt32(kPropertyDataVersion);
  writer.WriteInt32(static_cast<int32_t>(control.properties.size()));
  for (size_t i = 0; i < control.properties.size(); ++i) {
    const auto& property = control.properties[i];
    switch (control.kind->types[i]) {
      case 't':
        writer.WriteInt32(static_cast<int32_t>(property.text.size()));
        writer.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(property.text.data()), property.text.size()));
        break;
      case 'b':
        writer.WriteInt32(static_cast<int32_t>(property.bytes.size()));
        writer.WriteBytes(property.bytes);
        break;
      default: writer.WriteInt32(property.number); break;
    }
  }
  return writer.Take();
}

bool LoadPropertyData(EngineControl& control, const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return false;
  ByteReader reader(data, size);
  if (reader.ReadInt32() != kPropertyDataVersion) return false;
  const int32_t count = reader.ReadInt32();
  if (!reader.ok() || count < 0) return false;
  // The properties are loaded into a copy, so a failure leaves the control's properties unchanged.
  std::vector<ControlProperty> loaded = control.properties;
  // Properties beyond the kind's own are ignored; properties the data lack keep their current
  // values.
  const size_t known = std::min(static_cast<size_t>(count), loaded.size());
  for (size_t i = 0; i < known; ++i) {
    const char type = control.kind->types[i];
    if (type == 't' || type == 'b') {
      const size_t length = reader.CheckCount(reader.ReadInt32(), 1);
      auto bytes = reader.ReadSpan(length);
      if (!reader.ok()) return false;
      if (type == 't') {
        loaded[i].text.assign(bytes.begin(), bytes.end());
        // A text stops at its first zero byte, as the system's texts do.
        loaded[i].text.resize(std::min(loaded[i].text.size(), loaded[i].text.find('\0')));
      } else {
        loaded[i].bytes.assign(bytes.begin(), bytes.end());
      }
    } else {
      int32_t value = reader.ReadInt32();
      // Values are brought into line with their type exactly as SetPropertyInt does.
      if (type == 'n' && value < 0) value = 0;
      if (type == 'f') value = value ? 1 : 0;
      loaded[i].number = value;
    }
  }
  if (!reader.ok()) return false;
  control.properties = std::move(loaded);
  // The engine text wins when the data carry one; else it is made from the code page 936 text.
  if (const int32_t text_index = ContentTextIndex(*control.kind); text_index >= 0) {
    // Content bytes present in the data overwrite the text; empty content bytes are made again
    // from the text.
    SyncContent(control, control.properties[static_cast<size_t>(kContentBytesIndex)].bytes.empty() ? text_index
                                                                                               : kContentBytesIndex);
  }
  return true;
}

int32_t ContentTextIndex(const EngineKind& kind) {
  return kind.code == kKindEditBox || kind.code == kKindComboBox ? TitlePropertyIndex(kind) : -1;
}

std::u16string ControlContent(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  // Empty for a dead handle or a kind without content.
  if (!control || ContentTextIndex(*control->kind) < 0) return {};
  return BytesToUtf16(control->properties[static_cast<size_t>(kContentBytesIndex)].bytes);
}

bool SetControlContent(int32_t handle, std::u16string_view content) {
  EngineControl* control = FindControl(handle);
  if (!control || ContentTextIndex(*control->kind) < 0) return false;
  const auto bytes = Utf16ToBytes(content);  // with its terminator
  // This goes through SetPropertyBytes, which rebuilds the text form and calls the hooks.
  return SetPropertyBytes(handle, kContentBytesIndex, bytes.data(), bytes.size());
}

EngineAddress SendControlMessage(int32_t handle, int32_t code, EngineAddress a1, EngineAddress a2, EngineAddress a3,
                           EngineAddress a4) {
  EngineControl* control = FindControl(handle);
  if (!control) return 0;
  if (code == kMessageSetProperty || code == kMessageGetProperty || code == kMessageAllProperties) {
    // a1 carries the property index and a2 points to the caller's PropertyValueSlot.
    return PropertyMessage(*control, code, static_cast<int32_t>(a1), reinterpret_cast<void*>(a2));
  }
  if (code == kMessageHostFields) {
    // A null target answers 0.
    if (a1 == 0) return 0;
    // A control on a tab control is known there by its page (-1: on no page), so that a control
    // made again from its property data lands on the same page.
    const EngineControl* parent = FindControl(control->parent);
    const bool on_tabs = parent && parent->kind->code == kKindTabControl;
    *reinterpret_cast<HostFields*>(a1) = {control->window_id, control->control_id, control->event_offset,
                                          control->kind->code, on_tabs ? control->page - 1 : IndexInParent(handle)};
    return 1;
  }
  // The kind's routine runs first, so the callback already sees the toggled state.
  KindRoutine(*control, code);
  return RaiseControlEvent(handle, code, static_cast<int32_t>(a1), static_cast<int32_t>(a2),
                           static_cast<int32_t>(a3), static_cast<int32_t>(a4));
}

int32_t RaiseControlEvent(int32_t handle, int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  EngineControl* control = FindControl(handle);
  // A dead handle answers 0, as does a control without a callback.
  return control ? Deliver(*control, code, a1, a2, a3, a4) : 0;
}

}  // namespace lumo::engine
