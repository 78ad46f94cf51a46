/*
 * Reads and rewrites the editor's INI-style settings text. PreviewOffIn compares one looked-up
 * value with the off value. WithIniValue copies the text line by line, replacing the first
 * matching key inside a section of the given name, then adds the key or the whole section when
 * none matched.
 */
#include "skineditor/preview_setting.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "dispatch/edit_request.h"

namespace lumo::skineditor {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool PreviewOffIn(std::string_view settings_text) {
  return IniValue(settings_text, kSettingsSection, kPreviewKey) == kPreviewOff;
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
  std::vector<std::string_view> lines;
  // Splitting runs while start equals the size, so a text ending in a line break yields a trailing
  // empty piece, dropped below: "a\nb\n" gives "a" and "b".
  for (size_t start = 0; start <= text.size();) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the text's final line break
  // One CRLF anywhere makes every added line end in "\r"; copied lines keep their own endings.
  const bool crlf = text.find("\r\n") != std::string_view::npos;
  const std::string entry = std::string(key) + "=" + std::string(value);

  bool in_section = false;
  bool written = false;
  size_t section_end = lines.size();  // where a missing key of the section goes
  bool section_found = false;
  std::vector<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trim(lines[i]);
    if (!line.empty() && line.front() == '[') {
      // Leaving the section before the key was found marks where its lines end in the output.
      if (in_section && !written) section_end = out.size();
      in_section = line.back() == ']' && Trim(line.substr(1, line.size() - 2)) == section;
      if (in_section && !section_found) {
        section_found = true;
        section_end = lines.size();
      }
    } else if (in_section && !written && !line.empty() && line.front() != ';') {
      const size_t equals = line.find('=');
      if (equals != std::string_view::npos && Trim(line.substr(0, equals)) == key) {
        out.push_back(entry + (crlf ? "\r" : ""));
        written = true;
        continue;
      }
    }
    out.emplace_back(lines[i]);
  }
  if (!written) {
    if (!section_found) {
      out.push_back("[" + std::string(section) + "]" + (crlf ? "\r" : ""));
      out.push_back(entry + (crlf ? "\r" : ""));
    } else {
      // After the section's last non-blank line.
      size_t at = std::min(section_end, out.size());
      while (at > 0 && Trim(out[at - 1]).empty()) --at;
      // Trailing blank lines of the section stay after the new entry: for "[S]", "a=1", "" the
      // entry goes between "a=1" and the blank line.
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), entry + (crlf ? "\r" : ""));
    }
  }
  std::string result;
  // Every line, the last included, ends in "\n".
  for (const std::string& line : out) result += line + "\n";
  return result;
}

}  // namespace lumo::skineditor
