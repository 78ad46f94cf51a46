#pragma once
// One bounded little-endian reader for every reader of outside bytes (records, packed skins,
// element lists, cursor sets, older layouts, command files). Every read checks what remains; a
// failed read leaves the reader failed and answers zero/empty, so a parser can read a whole header
// and test ok() once. Counts are compared with the bytes remaining before anything is allocated.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace lumo {

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  ByteReader(const void* data, size_t size)
      : bytes_(static_cast<const uint8_t*>(data), data ? size : 0) {}

  bool ok() const { return ok_; }
  size_t offset() const { return offset_; }
  size_t size() const { return bytes_.size(); }
  size_t remaining() const { return ok_ ? bytes_.size() - offset_ : 0; }
  bool at_end() const { return remaining() == 0; }
  std::span<const uint8_t> bytes() const { return bytes_; }

  // Marks the reader failed (for a value that is present but invalid).
  void fail() { ok_ = false; }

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
    ByteReader sub(ReadSpan(count));
    sub.ok_ = ok_;
    return sub;
  }
  // A count of items of `item_size` bytes each that must still fit in what remains; fails (and
  // answers 0) for a negative count or one that claims more bytes than there are.
  size_t ReadCount(size_t item_size) { return CheckCount(ReadInt32(), item_size); }
  size_t CheckCount(int64_t count, size_t item_size) {
    if (!ok_ || count < 0) {
      ok_ = false;
      return 0;
    }
    if (item_size != 0 && static_cast<uint64_t>(count) > remaining() / item_size) {
      ok_ = false;
      return 0;
    }
    return static_cast<size_t>(count);
  }
  bool Skip(size_t count) {
    ReadSpan(count);
    return ok_;
  }
  bool Seek(size_t offset) {
    if (!ok_ || offset > bytes_.size()) {
      ok_ = false;
      return false;
    }
    offset_ = offset;
    return true;
  }

 private:
  bool Have(size_t count) {
    if (!ok_ || count > bytes_.size() - offset_) {
      ok_ = false;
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
  bool ok_ = true;
};

}  // namespace lumo
