#include "engine/items/item_data_elements.h"

#include <algorithm>

#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

constexpr size_t kAttributesMember = 4;
constexpr size_t kElementDataMember = 5;

// Element types of the attribute records (member 0).
enum RecordElementType : int32_t {
  kRecordText = 1,
  kRecordEditText = 4,
  kRecordComboButton = 5,
  kRecordColour = 8,
};

const RecordNode* MemberOf(const RecordNode& record, size_t member) {
  return member < record.members.size() ? record.members[member].get() : nullptr;
}

int32_t IntOf(const RecordNode& record, size_t member) {
  const RecordNode* node = MemberOf(record, member);
  if (!node || (node->kind != kIntMember && node->kind != kBoolMember && node->kind != kLongIntMember)) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(node->bits));
}

std::span<const uint8_t> BytesOf(const RecordNode& record, size_t member) {
  const RecordNode* node = MemberOf(record, member);
  if (!node || (node->kind != kTextMember && node->kind != kBinMember)) return {};
  return BlockData(node->block);
}

std::vector<uint8_t> CopyOf(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// The look of one attribute record, its values in the order the attribute exports take them.
ElementLook LookOf(const RecordNode& record) {
  ElementLook look;
  if (record.kind != kStructMember) return look;
  auto ints = [&](std::initializer_list<size_t> members) {
    look.values.clear();
    for (size_t m = 0; m < 7; ++m) look.values.push_back(IntOf(record, m));
    for (size_t m : members) look.values.push_back(IntOf(record, m));
  };
  switch (IntOf(record, 0)) {
    case kRecordText:
      look.kind = kElementText;
      ints({8});
      look.font = CopyOf(BytesOf(record, 7));
      break;
    case kRecordEditText:
      // Show mode, alignment, several lines, input type, longest text, typing, caret, selected
      // text and selection colours, then the menu's item width and height, its font colour, its
      // disabled font colour and its language.
      look.kind = kElementEditText;
      ints({7, 10, 13, 14, 15, 17, 18, 19, 20, 21, 22, 24, 25, 26});
      look.skin = CopyOf(BytesOf(record, 8));
      look.font = CopyOf(BytesOf(record, 9));
      look.password = CopyOf(BytesOf(record, 11));
      look.pointer = CopyOf(BytesOf(record, 12));
      look.typing_font = CopyOf(BytesOf(record, 16));
      break;
    case kRecordComboButton:
      look.kind = kElementComboButton;
      ints({9, 10, 11});
      look.skin = CopyOf(BytesOf(record, 7));
      look.font = CopyOf(BytesOf(record, 8));
      break;
    case kRecordColour:
      look.kind = kElementColour;
      ints({});
      break;
    default: break;  // an element the painter does not draw: an empty slot
  }
  return look;
}

// The data of one element data record for the look's kind.
ElementData DataOf(const RecordNode& record, int32_t kind) {
  ElementData data;
  if (record.kind != kStructMember || kind == kElementNone) return data;
  data.MakePresent();
  data.values[kVisibleField] = record.members.empty() ? 1 : IntOf(record, 0);
  data.values[kSecondFlagField] = IntOf(record, 1);
  switch (kind) {
    case kElementText:
    case kElementEditText:  // visible, disabled, text, text colour
      data.text = CopyOf(BytesOf(record, 2));
      data.values[8] = IntOf(record, 3);
      break;
    case kElementComboButton: {  // visible, disabled, face colour, icon, text, title colour, state
      data.values[4] = IntOf(record, 2);
      const RecordNode* icon = MemberOf(record, 3);
      if (icon && icon->kind == kBinMember && !BlockData(icon->block).empty())
        data.icon.Set(reinterpret_cast<EngineAddress>(icon->block));
      data.text = CopyOf(BytesOf(record, 4));
      data.values[32] = IntOf(record, 5);
      data.values[64] = IntOf(record, 6);
      break;
    }
    case kElementColour:  // visible, disabled, its type, the colour
      data.values[4] = IntOf(record, 3);
      data.values[8] = IntOf(record, 2);
      break;
    default: break;
  }
  return data;
}

}  // namespace

ItemDataElements ReadItemDataElements(std::span<const uint8_t> item_data) {
  ItemDataElements elements;
  RecordNodePtr root = NewRecordNode();
  if (item_data.empty() || !root || !LoadRecordNode(*root, item_data)) return elements;
  const RecordNode* attributes = MemberOf(*root, kAttributesMember);
  if (!attributes || attributes->kind != kStructMember) return elements;
  const size_t slots = std::min<size_t>(attributes->members.size(), kMaxElementSlots);
  for (size_t s = 0; s < slots; ++s) elements.looks.push_back(LookOf(*attributes->members[s]));
  const RecordNode* per_item = MemberOf(*root, kElementDataMember);
  if (!per_item || per_item->kind != kStructMember) return elements;
  for (const RecordNodePtr& item : per_item->members) {
    ElementRow& row = elements.items.emplace_back();
    if (item->kind != kStructMember) continue;
    const size_t count = std::min(item->members.size(), slots);
    for (size_t s = 0; s < count; ++s) row.push_back(DataOf(*item->members[s], elements.looks[s].kind));
  }
  return elements;
}

}  // namespace lumo::engine
