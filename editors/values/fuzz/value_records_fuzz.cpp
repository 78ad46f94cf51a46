// Web-content values and rich-format texts are outside input: reading stays inside the bytes, a
// written web-content record reads back the same, and a format block stays within its bound.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editors/values/rich_format_record.h"
#include "editors/values/web_content_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::editors;
  const lumo::ReadResult<WebContentRecord> read = UnpackWebContentRecord({data, size});
  if (read.failure.offset > size) std::abort();
  // What was read, of a damaged value too, packs to a value that reads back whole and the same.
  const WebContentRecord& record = read.value;
  const lumo::ReadResult<WebContentRecord> again = UnpackWebContentRecord(PackWebContentRecord(record));
  if (!again.ok() || again.value.address != record.address || again.value.base_url != record.base_url ||
      again.value.mode != record.mode)
    std::abort();

  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  for (int32_t edit_type : {kEditTypeCharFormat, kEditTypeParaFormat}) {
    const auto format = TextToRichFormat(text, edit_type);
    if (format.size() > static_cast<size_t>(kLargestFormatBlock)) std::abort();
    (void)RichFormatToText({data, size}, edit_type);
  }
  return 0;
}
