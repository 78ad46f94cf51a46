#include "platform/framework/standin/automation_protocol.h"

#include <charconv>
#include <limits>

namespace lumo::framework {
namespace {

void PutInt32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Reads little-endian int32 values and byte runs from a span, never past its end.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  std::optional<uint32_t> ReadUInt32() {
    if (Remaining() < 4) return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes_[offset_ + i]) << (8 * i);
    offset_ += 4;
    return value;
  }
  std::optional<std::string> ReadText(uint32_t length) {
    if (length > Remaining()) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
  }
  size_t Remaining() const { return bytes_.size() - offset_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

}  // namespace

std::vector<uint8_t> EncodeAutomationFields(std::span<const std::string> fields) {
  size_t size = 4;
  for (const auto& field : fields) size += 4 + field.size();
  std::vector<uint8_t> out;
  out.reserve(size);
  PutInt32(out, static_cast<uint32_t>(fields.size()));
  for (const auto& field : fields) {
    PutInt32(out, static_cast<uint32_t>(field.size()));
    out.insert(out.end(), field.begin(), field.end());
  }
  return out;
}

std::optional<std::vector<std::string>> DecodeAutomationFields(std::span<const uint8_t> bytes) {
  Reader reader(bytes);
  auto count = reader.ReadUInt32();
  // Each field needs at least its 4-byte length: a count beyond that is damage.
  if (!count || *count > kAutomationMaxFields || *count > reader.Remaining() / 4) return std::nullopt;
  std::vector<std::string> fields;
  fields.reserve(*count);
  for (uint32_t i = 0; i < *count; ++i) {
    auto length = reader.ReadUInt32();
    if (!length) return std::nullopt;
    auto text = reader.ReadText(*length);
    if (!text) return std::nullopt;
    fields.push_back(std::move(*text));
  }
  if (reader.Remaining() != 0) return std::nullopt;
  return fields;
}

std::optional<int32_t> ParseDecimalInt32(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace lumo::framework
