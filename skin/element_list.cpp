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

// Splits a path into its parts; false for UNC and device paths ("\\host\share", "\\?\", "\\.\")
// and for any ".." part.
bool PathParts(std::string_view path, std::vector<std::string>& parts) {
  parts.clear();
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return false;
  std::string part;
  bool first = true;
  auto flush = [&]() -> bool {
    if (part == "..") return false;
    // "name:stream" and device-like parts; only a drive ("c:") at the very start may hold a colon.
    if (part.find(':') != std::string::npos && !(first && part.size() == 2 && part[1] == ':')) return false;
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
    first = false;
    return true;
  };
  for (size_t i = 0; i < path.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    if (IsLeadByte(c) && i + 1 < path.size()) {
      // A double-byte character: its trail byte may look like a separator or a letter.
      part += path[i];
      part += path[++i];
      continue;
    }
    if (IsSeparator(path[i])) {
      if (!flush()) return false;
    } else {
      part += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);  // Windows names ignore case
    }
  }
  return flush();
}

ByteBlock ReadAllowedPicture(const std::string& path, const PictureFolders& folders) {
  if (path.empty() || !folders.read_file) return {};
  bool allowed = (!folders.temporary.empty() && PathInsideFolder(path, folders.temporary)) ||
                 (!folders.library.empty() && PathInsideFolder(path, folders.library));
  if (!allowed) return {};
  // A file that cannot be read whole (missing, locked, too large) is read as no picture.
  return folders.read_file(path).value_or(ByteBlock{});
}

// A number read as text, as older files store them: its leading integer, 0 when there is none,
// held to the int32 range.
int32_t NumberAt(const JsonDocument& document, const std::string& path) {
  return LeadingInt32(document.GetText(path));
}

void ReadOlderJson(const JsonDocument& document, bool input_empty, int32_t max_count, const PictureFolders& folders,
                   std::vector<ByteBlock>& pictures, std::vector<ElementRecord>& records) {
  int32_t count = NumberAt(document, "Num");
  if (count == 0 && !input_empty) {
    // One element with its keys at the root; here the crop keys come first.
    ElementRecord record{};
    const char* keys[] = {"type", "config.cropX", "config.cropY", "config.cropW", "config.cropH",
                          "config.jiugongX", "config.jiugongY", "config.jiugongR", "config.jiugongB"};
    for (size_t f = 0; f < std::size(keys); ++f) record[f] = NumberAt(document, keys[f]);
    ByteBlock picture;
    if (record[0] == 0) picture = ReadAllowedPicture(UnescapeUnicodeText(document.GetText("path")), folders);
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
        picture = ReadAllowedPicture(UnescapeUnicodeText(document.GetText(prefix + "path")), folders);
    }
    records.push_back(record);
    pictures.push_back(std::move(picture));
  }
}

}  // namespace

bool PathInsideFolder(std::string_view path, std::string_view folder) {
  std::vector<std::string> path_parts, folder_parts;
  if (!PathParts(path, path_parts) || !PathParts(folder, folder_parts) || folder_parts.empty()) return false;
  // Both absolute or both relative the same way.
  if (IsSeparator(path.empty() ? 0 : path[0]) != IsSeparator(folder.empty() ? 0 : folder[0])) return false;
  if (path_parts.size() <= folder_parts.size()) return false;
  return std::equal(folder_parts.begin(), folder_parts.end(), path_parts.begin());
}

ByteBlock PackElementList(const std::vector<ByteBlock>& pictures, const std::vector<ElementRecord>& records,
                          int32_t /*mode*/) {
  return PackElementRecords(pictures, records);
}

void UnpackElementList(std::span<const uint8_t> bytes, std::vector<ByteBlock>& pictures,
                       std::vector<ElementRecord>& records, int32_t max_count, const PictureFolders& folders) {
  pictures.clear();
  records.clear();
  std::vector<StoredElement> stored;
  if (ReadElementRecords(bytes, max_count, stored)) {
    for (auto& element : stored) {
      records.push_back(element.fields);
      pictures.push_back(element.picture_is_path ? ReadAllowedPicture(element.path, folders)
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
  ReadOlderJson(document, bytes.empty(), max_count, folders, pictures, records);
}

}  // namespace lumo::skin
