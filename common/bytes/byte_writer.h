#pragma once
// The writing side of ByteReader: little-endian values appended to one byte vector. Packers
// measure first and Reserve once where the size is known.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace lumo {

class ByteWriter {
 public:
  ByteWriter() = default;
  explicit ByteWriter(size_t reserve) { bytes_.reserve(reserve); }

  void Reserve(size_t size) { bytes_.reserve(size); }
  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

  void WriteInt32(int32_t value) { WriteLittle(static_cast<uint32_t>(value)); }
  void WriteUint32(uint32_t value) { WriteLittle(value); }
  void WriteInt64(int64_t value) { WriteLittle(static_cast<uint64_t>(value)); }
  void WriteUint16(uint16_t value) { WriteLittle(value); }
  void WriteUint8(uint8_t value) { bytes_.push_back(value); }
  void WriteFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteLittle(bits);
  }
  void WriteDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteLittle(bits);
  }
  void WriteBytes(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
  void WriteBytes(const void* data, size_t size) {
    auto p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  void WriteText(std::string_view text) { WriteBytes(text.data(), text.size()); }
  void WriteZeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  // Overwrites an int32 written earlier (a length known only after its value was written).
  void PatchInt32(size_t offset, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
  }

 private:
  template <typename T>
  void WriteLittle(T value) {
    for (size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  std::vector<uint8_t> bytes_;
};

}  // namespace lumo
