#include "itemdata/legacy_upgrade.h"

#include <utility>

#include "common/bytes/byte_reader.h"
#include "itemdata/engine_record.h"

namespace lumo::itemdata {

LegacyHeader ReadLegacyHeader(std::span<const uint8_t> bytes) {
  LegacyHeader header;
  header.cursor.bytes = bytes;
  header.cursor.position = 8;
  if (bytes.size() < 12) return header;
  ByteReader in(bytes);
  header.v = in.ReadInt32();
  header.n = header.v == 0 ? 0 : in.ReadInt32();
  return header;
}

std::vector<uint8_t> ReadBytesAt(LegacyCursor& cursor) {
  int32_t length = ReadInt32At(cursor);
  if (length <= 0) return {};
  size_t available = cursor.AtEnd() ? 0 : cursor.bytes.size() - cursor.position;
  if (static_cast<size_t>(length) > available) {
    cursor.position = cursor.bytes.size();
    return {};
  }
  auto first = cursor.bytes.begin() + static_cast<std::ptrdiff_t>(cursor.position);
  cursor.position += static_cast<size_t>(length);
  return std::vector<uint8_t>(first, first + length);
}

int32_t ReadInt32At(LegacyCursor& cursor) {
  if (cursor.AtEnd() || cursor.bytes.size() - cursor.position < 4) {
    cursor.position = cursor.bytes.size();
    return 0;
  }
  ByteReader in(cursor.bytes);
  in.Seek(cursor.position);
  cursor.position += 4;
  return in.ReadInt32();
}

uint8_t ReadByteAt(LegacyCursor& cursor) {
  if (cursor.AtEnd()) return 0;
  return cursor.bytes[cursor.position++];
}

namespace {

// One stored field of an older item and the member it fills (-1: dropped).
enum class Field { kBytes, kText, kInt32, kByte };
struct FieldRule {
  Field field;
  int32_t member;
};

std::vector<uint8_t> Upgrade(std::span<const uint8_t> old_bytes, int32_t result_kind, int32_t member_count,
                             std::initializer_list<FieldRule> layout) {
  LegacyHeader header = ReadLegacyHeader(old_bytes);
  EngineRecord root;
  root.Append(8);
  root.SetInt(0, result_kind);
  RecordRef items;
  // A count is read only as far as the bytes go: an item needs at least one byte to start.
  for (int32_t k = 0; k < header.n && !header.cursor.AtEnd(); ++k) {
    if (!items) items = root.Member(1);
    const int32_t at = items.Append();
    RecordRef item = at >= 0 ? items.Member(at) : RecordRef();
    if (!item || item.Append(member_count) < 0) return {};
    for (const FieldRule& rule : layout) {
      switch (rule.field) {
        case Field::kBytes: item.SetBin(rule.member, ReadBytesAt(header.cursor)); break;
        case Field::kText: item.SetText(rule.member, ReadBytesAt(header.cursor)); break;
        case Field::kInt32: item.SetInt(rule.member, ReadInt32At(header.cursor)); break;
        case Field::kByte: item.SetInt(rule.member, ReadByteAt(header.cursor)); break;
      }
    }
  }
  return root.Pack();
}

}  // namespace

std::vector<uint8_t> UpgradeListData(std::span<const uint8_t> old_bytes) {
  return Upgrade(old_bytes, 2800, 5,
                 {{Field::kBytes, 1}, {Field::kText, 2}, {Field::kInt32, 0}, {Field::kInt32, 4}, {Field::kInt32, 3}});
}

std::vector<uint8_t> UpgradeControlButtons(std::span<const uint8_t> old_bytes) {
  return Upgrade(old_bytes, 1000, 6,
                 {{Field::kBytes, 2}, {Field::kInt32, 1}, {Field::kInt32, 0}, {Field::kByte, 3}, {Field::kByte, 4},
                  {Field::kByte, 5}});
}

std::vector<uint8_t> UpgradeTabData(std::span<const uint8_t> old_bytes) {
  return Upgrade(old_bytes, 1300, 6,
                 {{Field::kBytes, 5}, {Field::kBytes, 1}, {Field::kText, 2}, {Field::kInt32, 0}, {Field::kInt32, 4},
                  {Field::kInt32, 3}});
}

std::vector<uint8_t> UpgradeToolbarButtons(std::span<const uint8_t> old_bytes) {
  return Upgrade(old_bytes, 2700, 9,
                 {{Field::kBytes, 1}, {Field::kText, 2}, {Field::kInt32, 0}, {Field::kInt32, 4}, {Field::kInt32, 5},
                  {Field::kInt32, 6}, {Field::kInt32, 3}, {Field::kByte, -1}, {Field::kByte, 7}, {Field::kByte, 8}});
}

void UpgradeLegacyData(std::vector<uint8_t>& data, int32_t edit_type) {
  if (data.empty()) return;
  if (Int32FromPrefix(data) == kPackedMark) return;
  std::vector<uint8_t> upgraded;
  switch (edit_type) {
    case 9:
    case 26: upgraded = UpgradeListData(data); break;
    case 5: upgraded = UpgradeControlButtons(data); break;
    case 6: upgraded = UpgradeTabData(data); break;
    case 7: upgraded = UpgradeToolbarButtons(data); break;
    default: return;
  }
  // An upgrade the engine could not build leaves the data as it came.
  if (!upgraded.empty()) data = std::move(upgraded);
}

}  // namespace lumo::itemdata
