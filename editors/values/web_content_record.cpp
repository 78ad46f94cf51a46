#include "editors/values/web_content_record.h"

#include <string>

#include "common/bytes/byte_reader.h"
#include "common/text/decimal_numbers.h"
#include "common/text/plain_text.h"
#include "common/text/text_convert.h"
#include "common/bytes/byte_writer.h"
#include "itemdata/legacy_upgrade.h"

namespace lumo::editors {
namespace {

constexpr int32_t kFormatMark = 1;
constexpr size_t kOlderFormLines = 3;

bool IsCurrentForm(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  return bytes.size() >= 12 && reader.ReadInt32() == kFormatMark && reader.ReadInt32() == kFormatMark;
}

// Whether the bytes can be the older form: UTF-16LE text as an edit box hands it over, that is
// plain text up to its first zero unit and nothing but zero bytes after it. Any other bytes would
// lose everything after a stray zero, or show noise as the address.
bool IsOlderForm(std::span<const uint8_t> bytes) {
  const std::u16string text = BytesToUtf16(bytes);
  for (size_t i = text.size() * 2; i < bytes.size(); ++i)
    if (bytes[i] != 0) return false;
  return IsPlainText(text);
}

// The older text split at CR LF; the text ends at its first zero unit.
std::vector<std::u16string> OlderFormLines(std::span<const uint8_t> bytes) {
  const std::u16string text = BytesToUtf16(bytes);
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (lines.size() < kOlderFormLines) {
    const size_t end = text.find(u"\r\n", start);
    lines.push_back(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
    if (end == std::u16string::npos) break;
    start = end + 2;
  }
  lines.resize(kOlderFormLines);
  return lines;
}

}  // namespace

ReadResult<WebContentRecord> UnpackWebContentRecord(std::span<const uint8_t> bytes) {
  ReadResult<WebContentRecord> read;
  WebContentRecord& record = read.value;
  if (IsCurrentForm(bytes)) {
    ByteReader reader(bytes);
    (void)reader.Seek(8);
    record.address = itemdata::ReadBytesField(reader);
    record.base_url = itemdata::ReadBytesField(reader);
    record.mode = reader.ReadInt32();  // 0 once the bytes have run out
    static_cast<void>(reader.ExpectEnd());  // the failure is the answer
    read.failure = reader.failure();
    return read;
  }
  if (!IsOlderForm(bytes)) {
    // Neither form: no text, and the bytes are said to be damaged.
    read.failure = {ReadError::kBadMagic, 0};
    return read;
  }
  const std::vector<std::u16string> lines = OlderFormLines(bytes);
  record.address = Utf16ToBytes(lines[0]);
  record.base_url = Utf16ToBytes(lines[1]);
  record.mode = LeadingDecimalInt32(Utf16ToText(lines[2]));
  return read;
}

std::vector<uint8_t> PackWebContentRecord(const WebContentRecord& record) {
  ByteWriter bytes(20 + record.address.size() + record.base_url.size());
  bytes.WriteInt32(kFormatMark);
  bytes.WriteInt32(kFormatMark);
  for (const std::vector<uint8_t>* block : {&record.address, &record.base_url}) {
    bytes.WriteInt32(static_cast<int32_t>(block->size()));  // its byte length, then the block
    bytes.WriteBytes(*block);
  }
  bytes.WriteInt32(record.mode);
  return bytes.Take();
}

}  // namespace lumo::editors
