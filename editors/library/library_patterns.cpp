/*
 * Reads the panel's wildcard text into separate patterns and takes the last component of code page
 * 936 paths, stepping over each two-byte character whole so that its trail byte never ends a
 * component.
 */
#include "editors/library/library_patterns.h"

#include "common/text/text_helpers.h"

namespace lumo::editors {

std::vector<std::string> SplitWildcards(std::string_view text) {
  if (text.empty()) return {"*.*"};
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(';', start);
    // Empty parts are kept: "*.jpg;" gives "*.jpg" and "".
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string WithTrailingBackslash(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || out.back() != '\\') out += '\\';
  return out;
}

std::string FileNameOfPath(std::string_view path) {
  // Code page 936 trail bytes can equal '\\', so the path is walked by characters.
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    // Both separators count: "a/b\c.png" gives "c.png".
    if (path[i] == '\\' || path[i] == '/') start = i + 1;
  }
  return std::string(path.substr(start));
}

}  // namespace lumo::editors
