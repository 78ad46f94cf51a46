#pragma once
// One bounded little-endian reader for every reader of outside bytes (records, packed skins,
// element lists, cursor sets, older layouts, command files, the automation channel). Every read
// checks what remains; a failed read leaves the reader failed and answers zero/empty, so a parser
// can read a whole header and test ok() once. Counts are compared with the bytes remaining before
// anything is allocated. The first failure is kept with its reason and the offset where it
// happened (counted from the start of the outermost input, also inside a sub-reader), so a
// damaged file or a fuzz finding names the spot.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace lumo {

enum class ReadError : uint8_t {
  kNone,
  kTruncated,      // fewer bytes remain than the read needs
  kCountTooLarge,  // a count or length claims more bytes than remain (or is negative)
  kBadMagic,       // the input does not start with its form's mark
  kTooDeep,        // nesting deeper than the form allows
  kBadValue,       // a value is present but invalid for its field
  kTrailingBytes,  // bytes remain after a form that must fill its input
};

struct ReadFailure {
  ReadError reason = ReadError::kNone;
  size_t offset = 0;
  bool operator==(const ReadFailure&) const = default;
};

// What a reader of outside bytes answers: the value and the first failure (reason kNone for bytes
// read whole). Each reader documents what `value` holds after a failure: its empty answer, or what
// could be read of a damaged value, which an editor shows. The caller decides what the failure
// means to it, so the answer cannot be dropped unlooked at.
template <class T>
struct [[nodiscard]] ReadResult {
  T value{};
  ReadFailure failure;
  [[nodiscard]] bool ok() const { return failure.reason == ReadError::kNone; }
};

// A short English name of the reason ("truncated"), for messages and test output.
constexpr const char* ReadErrorName(ReadError reason) {
  switch (reason) {
    case ReadError::kNone: return "none";
    case ReadError::kTruncated: return "truncated";
    case ReadError::kCountTooLarge: return "count too large";
    case ReadError::kBadMagic: return "bad magic";
    case ReadError::kTooDeep: return "too deep";
    case ReadError::kBadValue: return "bad value";
    case ReadError::kTrailingBytes: return "trailing bytes";
  }
  return "?";
}

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  ByteReader(const void* data, size_t size)
      : bytes_(static_cast<const uint8_t*>(data), data ? size : 0) {}

  [[nodiscard]] bool ok() const { return failure_.reason == ReadError::kNone; }
  // The first failure (reason kNone while the reader is ok).
  [[nodiscard]] const ReadFailure& failure() const { return failure_; }
  size_t offset() const { return offset_; }
  size_t size() const { return bytes_.size(); }
  size_t remaining() const { return ok() ? bytes_.size() - offset_ : 0; }
  bool at_end() const { return remaining() == 0; }
  std::span<const uint8_t> bytes() const { return bytes_; }

  // Marks the reader failed at the current offset, or at `at` (an offset in this reader, e.g. where
  // an invalid value began); a reader that already failed keeps its first failure.
  void Fail(ReadError reason) { Fail(reason, offset_); }
  void Fail(ReadError reason, size_t at) {
    if (ok()) failure_ = {reason, base_ + at};
  }
  // Takes over a sub-reader's failure, so the outer answer names the inner spot.
  void Fail(const ReadFailure& failure) {
    if (ok() && failure.reason != ReadError::kNone) failure_ = failure;
  }
  // Fails with kTrailingBytes when bytes remain; answers ok().
  [[nodiscard]] bool ExpectEnd() {
    if (ok() && offset_ != bytes_.size()) Fail(ReadError::kTrailingBytes);
    return ok();
  }

  int32_t ReadInt32() { return static_cast<int32_t>(ReadLittle<uint32_t>()); }
  uint32_t ReadUint32() { return ReadLittle<uint32_t>(); }
  int64_t ReadInt64() { return static_cast<int64_t>(ReadLittle<uint64_t>()); }
  uint16_t ReadUint16() { return ReadLittle<uint16_t>(); }
  uint8_t ReadUint8() { return ReadLittle<uint8_t>(); }
  float ReadFloat() {
    uint32_t bits = ReadLittle<uint32_t>();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  double ReadDouble() {
    uint64_t bits = ReadLittle<uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // The next `count` bytes as a view into the input; empty and failed when fewer remain.
  std::span<const uint8_t> ReadSpan(size_t count) {
    if (!Have(count)) return {};
    auto view = bytes_.subspan(offset_, count);
    offset_ += count;
    return view;
  }
  std::vector<uint8_t> ReadBytes(size_t count) {
    auto view = ReadSpan(count);
    return std::vector<uint8_t>(view.begin(), view.end());
  }
  // A reader limited to the next `count` bytes (for a nested value with its own length).
  ByteReader ReadSub(size_t count) {
    const size_t start = offset_;
    ByteReader sub(ReadSpan(count));
    sub.base_ = base_ + start;
    sub.failure_ = failure_;
    return sub;
  }
  // A count of items of `item_size` bytes each that must still fit in what remains; fails with
  // kCountTooLarge at the count (and answers 0) for a negative count or one that claims more
  // bytes than there are.
  size_t ReadCount(size_t item_size) {
    const size_t at = offset_;
    const int32_t count = ReadInt32();
    return CheckCount(count, item_size, at);
  }
  // The same for a count already read; a failure names `at`, where the count was read from.
  size_t CheckCount(int64_t count, size_t item_size) { return CheckCount(count, item_size, offset_); }
  size_t CheckCount(int64_t count, size_t item_size, size_t at) {
    if (!ok()) return 0;
    if (count < 0 || (item_size != 0 && static_cast<uint64_t>(count) > remaining() / item_size)) {
      Fail(ReadError::kCountTooLarge, at);
      return 0;
    }
    return static_cast<size_t>(count);
  }
  bool Skip(size_t count) {
    ReadSpan(count);
    return ok();
  }
  bool Seek(size_t offset) {
    if (!ok()) return false;
    if (offset > bytes_.size()) {
      Fail(ReadError::kTruncated, offset);
      return false;
    }
    offset_ = offset;
    return true;
  }

 private:
  bool Have(size_t count) {
    if (!ok()) return false;
    if (count > bytes_.size() - offset_) {
      Fail(ReadError::kTruncated);
      return false;
    }
    return true;
  }
  template <typename T>
  T ReadLittle() {
    if (!Have(sizeof(T))) return 0;
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(bytes_[offset_ + i]) << (8 * i));
    offset_ += sizeof(T);
    return value;
  }

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
  size_t base_ = 0;  // where bytes_ starts in the outermost input
  ReadFailure failure_;
};

// A form of one fixed size: reason kNone for exactly `whole` bytes (or none at all, an empty
// value); kTruncated where shorter bytes end, kTrailingBytes where longer ones go past the form.
[[nodiscard]] inline ReadFailure FixedSizeFailure(std::span<const uint8_t> bytes, size_t whole) {
  if (bytes.empty() || bytes.size() == whole) return {};
  if (bytes.size() < whole) return {ReadError::kTruncated, bytes.size()};
  return {ReadError::kTrailingBytes, whole};
}

}  // namespace lumo
