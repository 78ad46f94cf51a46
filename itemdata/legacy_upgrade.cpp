#include "itemdata/legacy_upgrade.h"

#include <utility>

#include "common/bytes/byte_reader.h"
#include "engine/abi/control_kinds.h"
#include "itemdata/engine_record.h"

namespace lumo::itemdata {

LegacyHeader ReadLegacyHeader(std::span<const uint8_t> bytes) {
  LegacyHeader header;
  header.cursor = ByteReader(bytes);
  if (bytes.size() < 12) return header;
  header.v = header.cursor.ReadInt32();
  header.n = header.v == 0 ? 0 : header.cursor.ReadInt32();
  return header;
}

std::vector<uint8_t> ReadBytesField(ByteReader& cursor) {
  const int32_t length = cursor.ReadInt32();
  if (length <= 0) return {};
  return cursor.ReadBytes(static_cast<size_t>(length));
}

namespace {

// One stored field of an older item and the member it fills (-1: dropped).
enum class Field { kBytes, kText, kInt32, kByte };
struct FieldRule {
  Field field;
  int32_t member;
};

// Where older bytes are not a layout read whole; reason kNone when they are.
ReadFailure LayoutFailure(std::span<const uint8_t> old_bytes, const LegacyHeader& header, int32_t read) {
  if (old_bytes.size() < 12) return {ReadError::kTruncated, old_bytes.size()};
  if (!header.cursor.ok()) return header.cursor.failure();
  if (header.n < 0 || read != header.n) return {ReadError::kCountTooLarge, 4};
  return {};
}

ReadResult<std::vector<uint8_t>> Upgrade(std::span<const uint8_t> old_bytes, int32_t result_kind,
                                         int32_t member_count, std::initializer_list<FieldRule> layout) {
  LegacyHeader header = ReadLegacyHeader(old_bytes);
  int32_t read = 0;
  EngineRecord root;
  root.Append(8);
  root.SetInt(0, result_kind);
  RecordRef items;
  // A count is read only as far as the bytes go: an item needs at least one byte to start.
  for (int32_t k = 0; k < header.n && !header.cursor.at_end(); ++k) {
    if (!items) items = root.Member(1);
    const int32_t at = items.Append();
    RecordRef item = at >= 0 ? items.Member(at) : RecordRef();
    if (!item || item.Append(member_count) < 0) return {{}, LayoutFailure(old_bytes, header, read)};
    for (const FieldRule& rule : layout) {
      switch (rule.field) {
        case Field::kBytes: item.SetBin(rule.member, ReadBytesField(header.cursor)); break;
        case Field::kText: item.SetText(rule.member, ReadBytesField(header.cursor)); break;
        case Field::kInt32: item.SetInt(rule.member, header.cursor.ReadInt32()); break;
        case Field::kByte: item.SetInt(rule.member, header.cursor.ReadUint8()); break;
      }
    }
    if (header.cursor.ok()) ++read;
  }
  return {root.Pack(), LayoutFailure(old_bytes, header, read)};
}

}  // namespace

ReadResult<std::vector<uint8_t>> UpgradeListData(std::span<const uint8_t> old_bytes) {
  return Upgrade(old_bytes, engine::kKindListBox, 5,
                 {{Field::kBytes, 1}, {Field::kText, 2}, {Field::kInt32, 0}, {Field::kInt32, 4}, {Field::kInt32, 3}});
}

ReadResult<std::vector<uint8_t>> UpgradeControlButtons(std::span<const uint8_t> old_bytes) {
  return Upgrade(old_bytes, engine::kKindWindow, 6,
                 {{Field::kBytes, 2}, {Field::kInt32, 1}, {Field::kInt32, 0}, {Field::kByte, 3}, {Field::kByte, 4},
                  {Field::kByte, 5}});
}

ReadResult<std::vector<uint8_t>> UpgradeTabData(std::span<const uint8_t> old_bytes) {
  return Upgrade(old_bytes, engine::kKindTabControl, 6,
                 {{Field::kBytes, 5}, {Field::kBytes, 1}, {Field::kText, 2}, {Field::kInt32, 0}, {Field::kInt32, 4},
                  {Field::kInt32, 3}});
}

ReadResult<std::vector<uint8_t>> UpgradeToolbarButtons(std::span<const uint8_t> old_bytes) {
  return Upgrade(old_bytes, engine::kKindToolbar, 9,
                 {{Field::kBytes, 1}, {Field::kText, 2}, {Field::kInt32, 0}, {Field::kInt32, 4}, {Field::kInt32, 5},
                  {Field::kInt32, 6}, {Field::kInt32, 3}, {Field::kByte, -1}, {Field::kByte, 7}, {Field::kByte, 8}});
}

void UpgradeLegacyData(std::vector<uint8_t>& data, int32_t edit_type) {
  if (data.empty()) return;
  if (Int32FromPrefix(data) == kPackedMark) return;
  ReadResult<std::vector<uint8_t>> upgraded;
  switch (edit_type) {
    case 9:
    case 26: upgraded = UpgradeListData(data); break;
    case 5: upgraded = UpgradeControlButtons(data); break;
    case 6: upgraded = UpgradeTabData(data); break;
    case 7: upgraded = UpgradeToolbarButtons(data); break;
    default: return;
  }
  // An upgrade the engine could not build, or of bytes that are not an older layout read whole
  // (damaged, or another form), leaves the data as it came: the editor then says it cannot read
  // it and keeps the bytes.
  if (upgraded.ok() && !upgraded.value.empty()) data = std::move(upgraded.value);
}

}  // namespace lumo::itemdata
