/*
 * Turns a list of text fields into the channel's byte form and back. Decoding stops at the
 * reader's first failure and returns that failure with no fields.
 */
#include "platform/framework/standin/automation_protocol.h"

#include <utility>

#include "common/bytes/byte_writer.h"

namespace lumo::framework {

std::vector<uint8_t> EncodeAutomationFields(std::span<const std::string> fields) {
  // The size is counted first so the writer is sized once. For example, fields "ab" and "" need 4
  // + (4+2) + (4+0) = 14 bytes.
  size_t size = 4;
  for (const auto& field : fields) size += 4 + field.size();
  ByteWriter out(size);
  out.WriteUint32(static_cast<uint32_t>(fields.size()));
  for (const auto& field : fields) {
    out.WriteUint32(static_cast<uint32_t>(field.size()));
    out.WriteText(field);
  }
  return out.Take();
}

ReadResult<std::vector<std::string>> DecodeAutomationFields(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  // Each field needs at least its 4-byte length: a count beyond that is damage.
  const size_t count = reader.ReadCount(4);
  if (count > kAutomationMaxFields) reader.Fail(ReadError::kCountTooLarge, 0);
  std::vector<std::string> fields;
  if (reader.ok()) fields.reserve(count);
  for (size_t i = 0; i < count && reader.ok(); ++i) {
    const auto text = reader.ReadSpan(reader.ReadUint32());
    fields.emplace_back(text.begin(), text.end());
  }
  // Bytes left over after the last field fail here, as does any earlier read failure.
  if (!reader.ExpectEnd()) return {{}, reader.failure()};
  return {std::move(fields), {}};
}

}  // namespace lumo::framework
