#pragma once
// The item editor's working records: the in-memory form of a `PackedStruct` (kind, members,
// attributes and names kept so a loaded record packs back to the same bytes) with the getters and
// setters the item-data conversions use. This is the program side's one place that touches
// records; it reads and writes exactly the engine's packed form, so it can later be routed to the
// engine's own records through the binding without changing its callers.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumo::itemdata {

using Bytes = std::vector<uint8_t>;

// `StructMemberType` codes.
enum MemberKind : int32_t {
  kKindEmpty = 0,
  kKindInt = 3,
  kKindLongInt = 4,
  kKindFloat = 5,
  kKindDouble = 6,
  kKindBool = 7,
  kKindText = 10,
  kKindBin = 11,
  kKindRecord = 12,
};

constexpr int32_t kPackedMark = 999999999;

struct ItemRecord {
  int32_t kind = kKindRecord;
  Bytes name;                          // engine text of the node's name; empty: none
  int64_t number = 0;                  // int32 (sign-extended), int64, float/double bits, flag
  Bytes block;                         // kinds 10 and 11; empty: holds no block
  std::vector<ItemRecord> members;     // kind 12
  std::vector<ItemRecord> attributes;  // kind 12

  static ItemRecord Member() {
    ItemRecord m;
    m.kind = kKindEmpty;
    return m;
  }

  int32_t MemberCount() const { return kind == kKindRecord ? static_cast<int32_t>(members.size()) : 0; }
  // Appends `count` empty members (turning this node into a record first) and answers the first.
  ItemRecord& Append(size_t count = 1);
  const ItemRecord* At(int32_t index) const;
  ItemRecord* At(int32_t index);

  // Getters by member index with the engine's conversions; a bad index answers 0 or empty.
  int32_t GetInt(int32_t index) const;
  // Kinds 10 and 11 only: the stored bytes.
  Bytes GetText(int32_t index) const;
  // Kinds 10 and 11: the bytes; numbers as their little-endian bytes; others empty.
  Bytes GetBin(int32_t index) const;
  // Picture bytes: only a bytes member (kind 11) holds a picture; a number is never one.
  Bytes GetIcon(int32_t index) const;

  // Setters; a bad index does nothing.
  void SetInt(int32_t index, int32_t value);
  void SetBool(int32_t index, int32_t flag);
  // An engine text of 3 bytes or less is an empty text: the member holds no text.
  void SetText(int32_t index, std::span<const uint8_t> text);
  void SetBin(int32_t index, std::span<const uint8_t> bytes);
  // Replaces member `index` by a copy of `record` (a nested record entry).
  void SetRecord(int32_t index, const ItemRecord& record);
};

// Loads `PackedStruct` bytes. Any damage (wrong mark, counts or lengths beyond the bytes, nesting
// deeper than 64) answers false and leaves `out` an empty record.
bool LoadRecord(std::span<const uint8_t> bytes, ItemRecord& out);
// A record loaded from bytes; an empty record when they do not load.
ItemRecord RecordFromBytes(std::span<const uint8_t> bytes);
Bytes PackRecord(const ItemRecord& record);

// Engine text helpers: UTF-16LE with a 2-byte zero terminator.
Bytes EngineText(std::u16string_view text);
std::u16string EngineTextToUtf16(std::span<const uint8_t> bytes);
Bytes Int32Bytes(int32_t value);
int32_t Int32FromPrefix(std::span<const uint8_t> bytes);  // first 4 bytes, zero-padded

}  // namespace lumo::itemdata
