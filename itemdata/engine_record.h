#pragma once
// The item editor's records are the engine's own records (`StructEx`), reached through the
// binding's record commands. `RecordRef` names one record node by its handle (a top-level record
// or a member the engine gave a handle for); `EngineRecord` owns a top-level record and destroys
// it. Nested lists are built and read in place through member handles, so a conversion packs its
// one top-level record once at the end.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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

// The first int32 of packed record bytes.
constexpr int32_t kPackedMark = 999999999;

class RecordRef {
 public:
  RecordRef() = default;
  explicit RecordRef(int32_t handle) : handle_(handle) {}

  int32_t handle() const { return handle_; }
  explicit operator bool() const { return handle_ != 0; }

  int32_t MemberCount() const;
  int32_t Kind(int32_t index) const;

  // Getters with the engine's conversions; a bad index answers 0 or empty.
  int32_t GetInt(int32_t index) const;
  // Kinds 10 and 11: the stored bytes; every other kind: empty.
  Bytes GetText(int32_t index) const;
  // Kinds 10 and 11: the bytes; numbers: their little-endian bytes; others: empty.
  Bytes GetBin(int32_t index) const;
  // Picture bytes: only a bytes member (kind 11) holds a picture; a number is never one.
  Bytes GetIcon(int32_t index) const;

  // The member node itself, whatever its kind (the engine keeps its handle until it dies).
  RecordRef Member(int32_t index) const;
  // The member when it is a record; none otherwise. Reading lists this way asks no handle for an
  // empty member.
  RecordRef Nested(int32_t index) const;

  // Appends `count` empty members (turning this node into a record first); answers the index of
  // the first, or -1 when the engine refuses (too deep, too many members, no record).
  int32_t Append(int32_t count = 1) const;
  // Removes `count` members from `index` on (index -1: all of them).
  void Remove(int32_t index, int32_t count) const;

  void SetInt(int32_t index, int32_t value) const;
  void SetBool(int32_t index, int32_t flag) const;
  // An engine text of 3 bytes or less is an empty text: the member holds no text.
  void SetText(int32_t index, std::span<const uint8_t> text) const;
  void SetBin(int32_t index, std::span<const uint8_t> bytes) const;
  // Member `index` becomes a copy of `record`; false when it could not be.
  [[nodiscard]] bool SetRecord(int32_t index, const RecordRef& record) const;

  // Replaces the node's content by what the bytes hold (Load_StructEx); false, and an empty
  // record, for bytes the engine does not accept.
  [[nodiscard]] bool Load(std::span<const uint8_t> bytes) const;
  // The packed bytes (`PackedStruct`); empty for no record or when the engine cannot pack.
  [[nodiscard]] Bytes Pack() const;

 protected:
  int32_t handle_ = 0;
};

// A top-level engine record that lives as long as this object.
class EngineRecord : public RecordRef {
 public:
  EngineRecord();
  ~EngineRecord();
  EngineRecord(EngineRecord&& other) noexcept;
  EngineRecord& operator=(EngineRecord&& other) noexcept;
  EngineRecord(const EngineRecord&) = delete;
  EngineRecord& operator=(const EngineRecord&) = delete;
};

// A record loaded from bytes; an empty record when they do not load.
EngineRecord RecordFromBytes(std::span<const uint8_t> bytes);
[[nodiscard]] inline Bytes PackRecord(const RecordRef& record) { return record.Pack(); }

// Engine text helpers: UTF-16LE with a 2-byte zero terminator.
Bytes EngineText(std::u16string_view text);
std::u16string EngineTextToUtf16(std::span<const uint8_t> bytes);
Bytes Int32Bytes(int32_t value);
int32_t Int32FromPrefix(std::span<const uint8_t> bytes);  // first 4 bytes, zero-padded

}  // namespace lumo::itemdata
