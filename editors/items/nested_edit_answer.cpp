/*
 * Builds the second copy's command-line arguments and reads its clipboard answer. The kind is
 * decided by a tag that is exactly "ok:" or "cancel:" plus the data file's path. A confirmed
 * answer carries bytes only when its type name matches.
 */
#include "editors/items/nested_edit_answer.h"

#include "dispatch/clipboard_data.h"

namespace lumo::editors {

std::vector<std::string> NestedEditArguments(std::string_view data_file, int32_t edit_type) {
  return {std::string(data_file), "EditMode", std::to_string(edit_type)};
}

NestedAnswer ReadNestedAnswer(std::optional<std::string_view> clipboard, std::string_view data_file,
                              std::string_view type_name) {
  // With no clipboard text or an empty data file, the result is kNone, so a bare "ok:" tag never
  // matches.
  if (!clipboard || data_file.empty()) return {};
  const std::optional<ClipboardDataFields> fields = ReadClipboardDataFields(*clipboard);
  if (!fields) return {};
  const std::string path(data_file);
  if (fields->tag == "ok:" + path) {
    NestedAnswer answer{NestedAnswerKind::kConfirmed, std::nullopt};
    if (fields->type_name == type_name) answer.value = TypedClipboardValue(*clipboard, type_name);
    return answer;
  }
  if (fields->tag == "cancel:" + path) return {NestedAnswerKind::kCancelled, std::nullopt};
  return {};
}

}  // namespace lumo::editors
