/*
 * Builds the rich-text format editor around one edit box. ShowBytes turns the stored record into
 * JSON text for the box, and CollectBytes turns the box's text back into a record. CheckBytes
 * tests a value's size against the handed-off edit type. RunCommand holds back OK, copy and
 * save-to-file with a warning while the text is not a JSON object, so only other commands reach
 * the base window with such text.
 */
#include "editors/values/rich_format_config_editor.h"

#include "common/text/text_convert.h"
#include "editors/values/rich_format_record.h"
#include "engine/abi/control_properties.h"
#include "forms/rich_format_config_editor.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo::editors {

using Ids = forms::RichFormatConfigEditorIds;

RichFormatConfigEditor::RichFormatConfigEditor()
    : PropertyEditorWindow({.kind = EditorKind::kRichFormat,
                            .layout = &forms::kRichFormatEditorLayout,
                            .buttons = forms::kRichFormatEditorButtons,
                            .command_bar = Ids::kCommandBar,
                            .library_tree = Ids::kLibraryTree,
                            .library_toolbar = Ids::kLibraryToolbar,
                            .save_with_extension = true,
                            .first_control = Ids::kTextBox}) {}

void RichFormatConfigEditor::ShowBytes(std::span<const uint8_t> bytes) {
  // An edit type other than 13 or 14 gives empty text, so the box shows nothing.
  SetBytesProperty(Ids::kTextBox, props::EditboxEx::kContent,
                   Utf16ToBytes(RichFormatToText(bytes, Handoff().edit_type)));
}

ReadFailure RichFormatConfigEditor::CheckBytes(std::span<const uint8_t> bytes) const {
  return CheckRichFormat(bytes, Handoff().edit_type);
}

std::vector<uint8_t> RichFormatConfigEditor::CollectBytes() {
  const std::u16string text = BytesToUtf16(GetBytesProperty(Ids::kTextBox, props::EditboxEx::kContent));
  // Even a text that is no JSON still yields a record here, with its fields read as 0; only the
  // check in RunCommand keeps such text from being handed back.
  return TextToRichFormat(text, Handoff().edit_type);
}

void RichFormatConfigEditor::RunCommand(EditorCommand command) {
  if (command == EditorCommand::kOk || command == EditorCommand::kCopy || command == EditorCommand::kSaveToFile) {
    const std::u16string text = BytesToUtf16(GetBytesProperty(Ids::kTextBox, props::EditboxEx::kContent));
    // The text is read again from the box so the check sees exactly what is typed now, not the
    // last collected value.
    if (const auto fault = FindRichFormatTextFault(text)) {
      framework::ShowMessageBox(framework::WindowHandle(window_id()), RichFormatTextFaultMessage(*fault), "提示",
                                MB_OK | MB_ICONWARNING);
      // Returning skips the base command, so nothing is copied, saved or handed back and the text
      // stays as typed.
      return;
    }
  }
  PropertyEditorWindow::RunCommand(command);
}

}  // namespace lumo::editors
