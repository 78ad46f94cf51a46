/*
 * Reads a window's control buttons from either of two byte forms and places them along its title
 * bar. ReadControlButtons looks at the first int32 to choose between the packed-record reader and
 * the older flat reader. Both readers stop at kMostButtons and keep only the buttons they read
 * whole. ControlButtonsOf reads the window's own property bytes, or the built-in data found
 * through the core hooks when those bytes are empty. LayOutControlButtons returns one box per
 * button in the list's order, so ControlButtonAt's answer indexes the same list that was laid out.
 */
#include "engine/controls/control_buttons.h"

#include <algorithm>

#include "common/bytes/byte_reader.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

// The number handed to the core's find_builtin_data hook to fetch the built-in button set.
constexpr int32_t kBuiltinControlButtons = 1001;
// More buttons than a title bar can hold are data damage: the list stops there.
constexpr int32_t kMostButtons = 16;

std::vector<ControlButton> ReadOlderForm(std::span<const uint8_t> data) {
  std::vector<ControlButton> buttons;
  ByteReader reader(data);
  const int32_t form = reader.ReadInt32();
  const int32_t count = reader.ReadInt32();
  // A form number other than 1, a count of 0 or less, or a header too short to read gives an empty
  // list.
  if (!reader.ok() || form != 1 || count <= 0) return buttons;
  for (int32_t i = 0; i < std::min(count, kMostButtons); ++i) {
    ControlButton button;
    const int32_t length = reader.ReadInt32();
    // The length is checked against the bytes left before the skin is read, so a damaged length
    // ends the list at the buttons already read.
    if (!reader.ok() || length < 0 || static_cast<size_t>(length) > reader.remaining()) break;
    const auto skin = reader.ReadSpan(static_cast<size_t>(length));
    button.type = reader.ReadInt32();
    button.extra = reader.ReadInt32();
    button.visible = reader.ReadUint8() != 0;
    button.disabled = reader.ReadUint8() != 0;
    button.selected = reader.ReadUint8() != 0;
    if (!reader.ok()) break;  // a button cut short is left out
    // The skin is copied only now, after the fixed fields behind it were read, so a cut-short
    // button leaves nothing behind.
    button.skin.assign(skin.begin(), skin.end());
    buttons.push_back(std::move(button));
  }
  return buttons;
}

// Reads an int or bool member. A missing member, or a member of another kind, gives `fallback`.
// Only the low 32 bits are kept and read as signed, so low bits 0xFFFFFFFF give -1.
int32_t IntOf(const RecordNode& record, size_t member, int32_t fallback) {
  if (member >= record.members.size()) return fallback;
  const RecordNode& node = *record.members[member];
  if (node.kind != kIntMember && node.kind != kBoolMember) return fallback;
  return static_cast<int32_t>(static_cast<uint32_t>(node.bits));
}

// An empty span for a missing member or for a member that is neither text nor binary.
std::span<const uint8_t> BytesOf(const RecordNode& record, size_t member) {
  if (member >= record.members.size()) return {};
  const RecordNode& node = *record.members[member];
  if (node.kind != kTextMember && node.kind != kBinMember) return {};
  return BlockData(node.block);
}

std::vector<ControlButton> ReadItemForm(std::span<const uint8_t> data) {
  std::vector<ControlButton> buttons;
  RecordNodePtr root = NewRecordNode();
  // The root must load and have at least two members, because the button list is member 1.
  if (!root || !LoadRecordNode(*root, data) || root->members.size() < 2) return buttons;
  const RecordNode& list = *root->members[1];
  if (list.kind != kStructMember) return buttons;
  for (const RecordNodePtr& entry : list.members) {
    // Entries that are not records are skipped and do not count toward kMostButtons.
    if (entry->kind != kStructMember) continue;
    if (static_cast<int32_t>(buttons.size()) == kMostButtons) break;
    ControlButton button;
    button.extra = IntOf(*entry, 0, 0);
    // Missing members take the defaults: custom type, extra 0, no skin, visible, enabled and not
    // selected.
    button.type = IntOf(*entry, 1, kCustomButton);
    const auto skin = BytesOf(*entry, 2);
    button.skin.assign(skin.begin(), skin.end());
    button.visible = IntOf(*entry, 3, 1) != 0;
    button.disabled = IntOf(*entry, 4, 0) != 0;
    button.selected = IntOf(*entry, 5, 0) != 0;
    buttons.push_back(std::move(button));
  }
  return buttons;
}

}  // namespace

std::vector<ControlButton> ReadControlButtons(std::span<const uint8_t> data) {
  ByteReader mark(data);
  // A separate reader only peeks at the mark. Data shorter than four bytes fail ok() and go to the
  // older reader, which then finds no header and gives no buttons.
  return mark.ReadInt32() == kPackedStructMark && mark.ok() ? ReadItemForm(data) : ReadOlderForm(data);
}

std::vector<ControlButton> ControlButtonsOf(const EngineControl& window) {
  // A property list too short to hold the index counts as empty data.
  if (window.properties.size() > kWindowControlButtonsIndex &&
      !window.properties[kWindowControlButtonsIndex].bytes.empty())
    return ReadControlButtons(window.properties[kWindowControlButtonsIndex].bytes);
  std::span<const uint8_t> builtin;
  const auto find = GetEngineCoreHooks().find_builtin_data;
  // No hook, or no built-in data under that number, gives no buttons at all.
  if (find && find(kBuiltinControlButtons, &builtin)) return ReadControlButtons(builtin);
  return {};
}

std::vector<ButtonBox> LayOutControlButtons(std::span<const ControlButton> buttons, int32_t right, int32_t top,
                                            int32_t side) {
  // The boxes are sized to the whole list so indexes match, and hidden buttons keep a zero box.
  // Example: right 100, side 20 and three visible buttons give x ranges 80–100, 60–80 and 40–60.
  std::vector<ButtonBox> boxes(buttons.size());
  side = std::max(side, 0);
  int32_t edge = std::max(right, 0);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i].visible) continue;
    // Once the edge reaches 0, later buttons get zero-width boxes at 0. A negative side was
    // already raised to 0 above.
    const int32_t left = std::max(edge - side, 0);
    boxes[i] = {left, top, edge, top + side};
    edge = left;
  }
  return boxes;
}

int32_t ControlButtonAt(std::span<const ButtonBox> boxes, int32_t x, int32_t y) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    const ButtonBox& b = boxes[i];
    // The first box that holds the point wins. A zero-width box never matches, because x must be
    // below `right`.
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace lumo::engine
