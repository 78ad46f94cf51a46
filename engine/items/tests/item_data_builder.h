#pragma once
// Item data values for tests, built as the item editor packs them: root member 4 the element
// attribute records, member 5 per item the element data records.
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"

namespace lumo::engine::testing {

// One record member: an int32, a text (stored as UTF-16LE with its terminator), bytes, or empty.
struct Bytes {
  std::vector<uint8_t> bytes;
};
struct Empty {};
using Field = std::variant<int32_t, std::u16string_view, Bytes, Empty>;
using Fields = std::vector<Field>;

inline void AddFields(RecordNode& record, const Fields& fields) {
  for (const Field& field : fields) {
    RecordNode* member = AppendMember(record);
    if (const auto* number = std::get_if<int32_t>(&field)) {
      member->kind = kIntMember;
      member->bits = static_cast<uint32_t>(*number);
    } else if (const auto* text = std::get_if<std::u16string_view>(&field)) {
      std::vector<uint8_t> bytes = Utf16ToBytes(*text);
      bytes.push_back(0);
      bytes.push_back(0);
      member->kind = kTextMember;
      member->block = NewCountedBlock(bytes.data(), bytes.size());
    } else if (const auto* block = std::get_if<Bytes>(&field)) {
      member->kind = kBinMember;
      member->block = NewCountedBlock(block->bytes.data(), block->bytes.size());
    }
  }
}

// `attributes` one record each; `items` per item one data record per attribute.
inline std::vector<uint8_t> ItemDataWithElements(int32_t kind, const std::vector<Fields>& attributes,
                                                 const std::vector<std::vector<Fields>>& items) {
  RecordNodePtr root = NewRecordNode();
  MakeEmptyRecord(*root);
  AddFields(*root, {kind});
  RecordNode* item_list = AppendMember(*root);
  item_list->kind = kStructMember;
  for (size_t i = 0; i < items.size(); ++i) {
    RecordNode* entry = AppendMember(*item_list);
    entry->kind = kStructMember;
    AddFields(*entry, {Empty{}});
  }
  AddFields(*root, {Empty{}, Empty{}});
  RecordNode* looks = AppendMember(*root);
  looks->kind = kStructMember;
  for (const Fields& attribute : attributes) {
    RecordNode* entry = AppendMember(*looks);
    entry->kind = kStructMember;
    AddFields(*entry, attribute);
  }
  RecordNode* data = AppendMember(*root);
  data->kind = kStructMember;
  for (const auto& item : items) {
    RecordNode* list = AppendMember(*data);
    list->kind = kStructMember;
    for (const Fields& element : item) {
      RecordNode* entry = AppendMember(*list);
      entry->kind = kStructMember;
      AddFields(*entry, element);
    }
  }
  AddFields(*root, {Empty{}, Empty{}, Empty{}, Empty{}});
  uint8_t* block = PackRecordNode(*root);
  const auto packed = BlockData(block);
  std::vector<uint8_t> bytes(packed.begin(), packed.end());
  ReleaseBlock(block);
  return bytes;
}

}  // namespace lumo::engine::testing
