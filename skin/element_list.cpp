#include "skin/element_list.h"

#include <algorithm>
#include <iterator>

#include "common/json/json_document.h"
#include "common/text/decimal_numbers.h"
#include "common/text/text_helpers.h"
#include "common/base64/base64.h"
#include "skin/skin_engine_calls.h"

namespace lumo::skin {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Whether a path names a file of this machine by its whole path: from a drive ("C:\...") or from
// the root ("\..."). Network and device paths ("\\host\share", "\\?\", "\\.\") do not: a file that
// named one would make the program reach another machine or open a device. A relative path names
// no place either.
bool IsLocalFullPath(std::string_view path) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (path.size() >= 3 && letter(path[0]) && path[1] == ':' && IsSeparator(path[2])) return true;
  return !path.empty() && IsSeparator(path[0]) && (path.size() == 1 || !IsSeparator(path[1]));
}

// A material file names its picture wherever it lies: reading the files it names is its job.
ByteBlock ReadNamedPicture(const std::string& path, const PictureFiles& files) {
  if (!files.read_file || !IsLocalFullPath(path)) return {};
  // A file that cannot be read whole (missing, locked, too large) is read as no picture.
  return files.read_file(path).value_or(ByteBlock{});
}

// A number read as text, as older files store them: its leading integer, 0 when there is none,
// held to the int32 range.
int32_t NumberAt(const JsonDocument& document, const std::string& path) {
  return LeadingInt32(document.GetText(path));
}

void ReadOlderJson(const JsonDocument& document, bool input_empty, int32_t max_count, const PictureFiles& files,
                   std::vector<ByteBlock>& pictures, std::vector<ElementRecord>& records) {
  int32_t count = NumberAt(document, "Num");
  if (count == 0 && !input_empty) {
    // One element with its keys at the root; here the crop keys come first.
    ElementRecord record{};
    const char* keys[] = {"type", "config.cropX", "config.cropY", "config.cropW", "config.cropH",
                          "config.jiugongX", "config.jiugongY", "config.jiugongR", "config.jiugongB"};
    for (size_t f = 0; f < std::size(keys); ++f) record[f] = NumberAt(document, keys[f]);
    ByteBlock picture;
    if (record[0] == 0) picture = ReadNamedPicture(UnescapeUnicodeText(document.GetText("path")), files);
    records.push_back(record);
    pictures.push_back(std::move(picture));
    return;
  }
  if (count <= 0) return;
  // The count is bounded by the elements the text really holds.
  count = std::min(count, std::max(document.GetCount("data"), 0));
  if (max_count > 0) count = std::min(count, max_count);
  const char* keys[] = {"type", "config.jiugongX", "config.jiugongY", "config.jiugongR", "config.jiugongB",
                        "config.cropX", "config.cropY", "config.cropW", "config.cropH"};
  for (int32_t i = 0; i < count; ++i) {
    const std::string prefix = "data[" + std::to_string(i) + "].";
    ElementRecord record{};
    for (size_t f = 0; f < std::size(keys); ++f) record[f] = NumberAt(document, prefix + keys[f]);
    ByteBlock picture;
    if (record[0] == 0) {
      if (document.GetText(prefix + "rctype") == "BASE64")
        picture = DecodeBase64Text(document.GetText(prefix + "data"));
      else
        picture = ReadNamedPicture(UnescapeUnicodeText(document.GetText(prefix + "path")), files);
    }
    records.push_back(record);
    pictures.push_back(std::move(picture));
  }
}

}  // namespace

ByteBlock PackElementList(const std::vector<ByteBlock>& pictures, const std::vector<ElementRecord>& records,
                          int32_t /*mode*/) {
  return PackElementRecords(pictures, records);
}

void UnpackElementList(std::span<const uint8_t> bytes, std::vector<ByteBlock>& pictures,
                       std::vector<ElementRecord>& records, int32_t max_count, const PictureFiles& files) {
  pictures.clear();
  records.clear();
  std::vector<StoredElement> stored;
  if (ReadElementRecords(bytes, max_count, stored)) {
    for (auto& element : stored) {
      records.push_back(element.fields);
      pictures.push_back(element.picture_is_path ? ReadNamedPicture(element.path, files)
                                                 : std::move(element.picture));
    }
    return;
  }
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  text = text.substr(0, text.find('\0'));
  JsonDocument document;
  bool is_json = text.empty() ? document.Load() : document.Load(text, 1);
  if (!is_json) {
    records.push_back(ElementRecord{});
    pictures.emplace_back(bytes.begin(), bytes.end());
    return;
  }
  ReadOlderJson(document, bytes.empty(), max_count, files, pictures, records);
}

}  // namespace lumo::skin
