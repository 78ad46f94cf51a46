/*
 * Wraps the engine's StructEx record commands in two types. RecordRef holds only a handle and
 * passes each read, write, insert, delete, load and pack to the binding command for that handle.
 * EngineRecord creates a top-level record when it is built and destroys it when it dies. A move
 * hands the handle over and leaves 0 behind, so each handle is destroyed once. The free helpers
 * convert UTF-16 text to and from the engine's zero-terminated UTF-16LE bytes, and int32 values to
 * and from 4 little-endian bytes.
 */
#include "itemdata/engine_record.h"

#include <utility>

#include "common/bytes/byte_writer.h"
#include "binding/commands.h"

namespace lumo::itemdata {

int32_t RecordRef::MemberCount() const { return GetMemberCount_StructEx(handle_); }

int32_t RecordRef::Kind(int32_t index) const { return GetMemberType_StructEx(handle_, index); }

int32_t RecordRef::GetInt(int32_t index) const { return GetMemberInt_StructEx(handle_, index); }

Bytes RecordRef::GetText(int32_t index) const { return GetMemberText_StructEx(handle_, index); }

Bytes RecordRef::GetBin(int32_t index) const { return GetMemberBin_StructEx(handle_, index); }

// The kind is checked first because GetBin would answer a number member's little-endian bytes, and
// those are never picture bytes.
Bytes RecordRef::GetIcon(int32_t index) const { return Kind(index) == kKindBin ? GetBin(index) : Bytes(); }

RecordRef RecordRef::Member(int32_t index) const { return RecordRef(GetMemberStruct_StructEx(handle_, index)); }

RecordRef RecordRef::Nested(int32_t index) const {
  // Kind is asked before Member, so no member handle is requested for a member that is not a
  // record.
  return Kind(index) == kKindRecord ? Member(index) : RecordRef();
}

// A record with handle 0 answers -1 without reaching the engine; position -1 places the new
// members after the last one.
int32_t RecordRef::Append(int32_t count) const {
  // The engine answers the position of the first new member, or -1 when it inserted none.
  return handle_ == 0 ? -1 : InsertMember_StructEx(handle_, -1, count);
}

void RecordRef::Remove(int32_t index, int32_t count) const { DeleteMember_StructEx(handle_, index, count); }

void RecordRef::SetInt(int32_t index, int32_t value) const { SetMemberInt_StructEx(handle_, index, value); }

void RecordRef::SetBool(int32_t index, int32_t flag) const { SetMemberBool_StructEx(handle_, index, flag); }

void RecordRef::SetText(int32_t index, std::span<const uint8_t> text) const {
  SetMemberText_StructEx(handle_, index, text);
}

void RecordRef::SetBin(int32_t index, std::span<const uint8_t> bytes) const {
  SetMemberBin_StructEx(handle_, index, bytes);
}

bool RecordRef::SetRecord(int32_t index, const RecordRef& record) const {
  RecordRef member = Member(index);
  // The copy goes through bytes: `record` is packed and the member's node loads them. A member
  // with no handle, or bytes the engine refuses, answer false.
  return member && member.Load(record.Pack());
}

bool RecordRef::Load(std::span<const uint8_t> bytes) const { return Load_StructEx(handle_, bytes) != 0; }

Bytes RecordRef::Pack() const { return Pack_StructEx(handle_); }

EngineRecord::EngineRecord() : RecordRef(Create_StructEx()) {}

EngineRecord::~EngineRecord() {
  if (handle_) Destroy_StructEx(handle_);
}

EngineRecord::EngineRecord(EngineRecord&& other) noexcept : RecordRef(std::exchange(other.handle_, 0)) {}

EngineRecord& EngineRecord::operator=(EngineRecord&& other) noexcept {
  if (this != &other) {
    // The self-move check stops the handle that is about to be kept from being destroyed first.
    if (handle_) Destroy_StructEx(handle_);
    handle_ = std::exchange(other.handle_, 0);
  }
  return *this;
}

EngineRecord RecordFromBytes(std::span<const uint8_t> bytes) {
  EngineRecord record;
  // Bytes that do not load leave the record empty, which is the answer for them.
  static_cast<void>(record.Load(bytes));
  return record;
}

Bytes EngineText(std::u16string_view text) {
  Bytes out;
  // Two bytes per code unit plus the two-byte terminator: u"Ab" gives 41 00 62 00 00 00.
  out.reserve(text.size() * 2 + 2);
  for (char16_t c : text) {
    out.push_back(static_cast<uint8_t>(c & 0xFF));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
  return out;
}

std::u16string EngineTextToUtf16(std::span<const uint8_t> bytes) {
  std::u16string out;
  // A trailing odd byte is never read, and decoding stops at the first zero unit or at the end, so
  // bytes without a terminator still decode.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char16_t c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (c == 0) break;
    out.push_back(c);
  }
  return out;
}

Bytes Int32Bytes(int32_t value) {
  ByteWriter out(4);
  out.WriteInt32(value);
  return out.Take();
}

int32_t Int32FromPrefix(std::span<const uint8_t> bytes) {
  uint32_t value = 0;
  // Missing bytes stay zero: {0x01, 0x02} gives 0x0201 = 513, and no bytes give 0.
  for (size_t i = 0; i < 4 && i < bytes.size(); ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  return static_cast<int32_t>(value);
}

}  // namespace lumo::itemdata
