/*
 * Reads and writes the one-line forms of the test dialog script. Lines are taken one at a time
 * from the front of the script text. Each line is split into "|" fields to give a path list or a
 * font. Each request is also turned into a tab-separated log line with flags as 0 or 1.
 */
#include "common/dialogs/dialog_script.h"

#include <initializer_list>
#include <vector>

#include "common/text/decimal_numbers.h"

namespace lumo {
namespace {

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t bar = line.find('|', start);
    // A line without "|" gives one field, and "" gives one empty field, so callers always get at
    // least one.
    fields.push_back(line.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

std::string Line(std::initializer_list<std::string_view> fields) {
  std::string line;
  for (std::string_view field : fields) {
    if (!line.empty()) line += '\t';
    line += field;
  }
  return line;
}

std::string_view Flag(bool value) { return value ? "1" : "0"; }

}  // namespace

std::optional<std::string> TakeScriptLine(std::string& script) {
  // Answers nothing only when no text is left, so a script ending in "\n" yields no extra empty
  // line after its last one.
  if (script.empty()) return std::nullopt;
  const size_t end = script.find('\n');
  std::string line = script.substr(0, end);
  script.erase(0, end == std::string::npos ? script.size() : end + 1);
  // Drops the CR of a CR LF end, so both kinds of line end give the same answer.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string PathsFromScriptLine(std::string_view line) {
  std::string paths;
  for (std::string_view path : SplitFields(line)) {
    // Empty fields, as in "a|" or an empty line, add nothing, so an empty line gives "", which is
    // the cancel answer.
    if (path.empty()) continue;
    if (!paths.empty()) paths += "\r\n";
    paths += path;
  }
  return paths;
}

std::optional<FontChoice> FontFromScriptLine(std::string_view line) {
  const auto fields = SplitFields(line);
  // Exactly six fields and a non-empty face are required; "cancel", a five-field line or a
  // seven-field line give nothing, which the caller takes as cancelled.
  if (fields.size() != 6 || fields[0].empty()) return std::nullopt;
  std::optional<int32_t> values[5];
  for (int i = 0; i < 5; ++i) {
    values[i] = ParseDecimalInt32(fields[i + 1]);
    if (!values[i]) return std::nullopt;
  }
  FontChoice choice;
  choice.face = std::string(fields[0]);
  choice.size = *values[0];
  // Any nonzero number sets a flag, so "2" counts the same as "1".
  choice.bold = *values[1] != 0;
  choice.italic = *values[2] != 0;
  choice.strikeout = *values[3] != 0;
  choice.underline = *values[4] != 0;
  return choice;
}

std::string DescribeRequest(const OpenFileRequest& r) {
  return Line({"open", Flag(r.preview), r.title, r.initial_file, r.filter, r.initial_folder, r.default_extension,
               Flag(r.create_prompt), Flag(r.file_must_exist), Flag(r.path_must_exist), Flag(r.keep_folder)});
}

std::string DescribeRequest(const SaveFileRequest& r) {
  return Line({"save", Flag(r.preview), r.title, r.initial_file, r.filter, r.initial_folder, r.default_extension,
               Flag(r.overwrite_prompt), Flag(r.path_must_exist), Flag(r.keep_folder)});
}

std::string DescribeRequest(const OpenFilesRequest& r) {
  return Line({"files", Flag(r.preview), r.title, r.filter, r.initial_folder});
}

std::string DescribeRequest(const FontRequest& r) {
  const std::string size = std::to_string(r.point_size);
  // The colour is logged as its decimal value, so 0x00FF0000 appears as 16711680.
  const std::string colour = std::to_string(r.colour);
  return Line({"font", r.face, size, colour, Flag(r.bold), Flag(r.italic), Flag(r.strikeout), Flag(r.underline)});
}

}  // namespace lumo
