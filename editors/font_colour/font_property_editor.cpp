/*
 * Ties the skeleton property editor window to one set of font controls. The base window gets the
 * editor kind, layout, buttons and save settings, and each override hands its work to
 * `FontControls` or to the font blob check. Bytes come in through ShowBytes, are checked by
 * CheckBytes, and go out through CollectBytes as the blob the controls build. Both copy commands
 * read that same build and turn it into clipboard text.
 */
#include "editors/font_colour/font_property_editor.h"

#include "editors/font_colour/font_code_texts.h"
#include "itemdata/font_description.h"
#include "forms/font_property_editor.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo::editors {

using Ids = forms::FontPropertyEditorIds;

FontPropertyEditor::FontPropertyEditor()
    : PropertyEditorWindow({.kind = EditorKind::kFont,
                            .layout = &forms::kFontEditorLayout,
                            .buttons = forms::kFontEditorButtons,
                            .command_bar = Ids::kCommandBar,
                            .library_tree = Ids::kLibraryTree,
                            .library_toolbar = Ids::kLibraryToolbar,
                            .save_with_extension = true,
                            .first_control = Ids::kNameBox}),
      font_(FontControlIdsOf<Ids>()) {}

void FontPropertyEditor::AddHandlers(framework::HandlerMap& handlers) { font_.AddHandlers(handlers); }

void FontPropertyEditor::PrepareControls() { font_.PrepareControls(window_id()); }

// The preview shows the value itself, whatever the controls make of it.
void FontPropertyEditor::ShowBytes(std::span<const uint8_t> bytes) {
  font_.ShowFontDescription(bytes);
  font_.ShowPreview(bytes);
}

ReadFailure FontPropertyEditor::CheckBytes(std::span<const uint8_t> bytes) const {
  return itemdata::CheckFontBlob(bytes);
}

std::vector<uint8_t> FontPropertyEditor::CollectBytes() { return font_.ReadFontControls(); }

void FontPropertyEditor::RunCommand(EditorCommand command) {
  switch (command) {
    case EditorCommand::kCopyStructCode:
      CopyText(font_.BuildStructCode());
      return;
    case EditorCommand::kCopyByteCode:
      // The byte code is rebuilt from the controls, so it holds what the typed values make of the
      // font, not the bytes last loaded.
      CopyText(BytesAsListText(font_.ReadFontControls()));
      return;
    default:
      PropertyEditorWindow::RunCommand(command);
  }
}

void FontPropertyEditor::CopyText(const std::string& text) const {
  // When the clipboard cannot be set, a warning box owned by the editor window shows
  // kClipboardBusyText.
  if (!framework::SetClipboardText(text)) {
    framework::ShowMessageBox(framework::WindowHandle(window_id()), kClipboardBusyText, "提示", MB_OK | MB_ICONWARNING);
  }
}

}  // namespace lumo::editors
