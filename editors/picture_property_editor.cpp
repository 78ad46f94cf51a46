/*
 * A picture editor window built on the shared property editor window. Its value is shown by
 * writing the bytes into a picture box's picture property. The toolbar adds three commands: clear,
 * an icon-library command that hands the current bytes to the web picture editor, and a
 * text-to-picture command that only shows the pending notice; every other command falls through to
 * the base class. Because saving proposes no extension, the suggested file name is the date-time
 * name alone.
 */
#include "editors/picture_property_editor.h"

#include "editors/web_picture_editor.h"
#include "engine/abi/control_properties.h"
#include "forms/picture_editor_window.h"

namespace lumo::editors {

PicturePropertyEditor::PicturePropertyEditor()
    : PropertyEditorWindow({.kind = EditorKind::kPicture,
                            .layout = &forms::kPictureEditorLayout,
                            .buttons = forms::kPictureEditorButtons,
                            .command_bar = forms::PictureEditorIds::kCommandBar,
                            .library_tree = forms::PictureEditorIds::kLibraryTree,
                            .save_with_extension = false}) {}

void PicturePropertyEditor::DeliverEditedPicture(std::span<const uint8_t> picture) {
  // A picture that arrives after this window has closed is dropped, so it cannot replace the
  // handoff's value.
  if (!Loaded()) return;
  ShowValue({picture.begin(), picture.end()});
}

void PicturePropertyEditor::ShowBytes(std::span<const uint8_t> bytes) {
  SetBytesProperty(forms::PictureEditorIds::kPictureBox, props::PictureBoxEx::kPicture, bytes);
}

void PicturePropertyEditor::RunCommand(EditorCommand command) {
  switch (command) {
    case EditorCommand::kClear:
      ShowValue({});
      return;
    // Not modal: the edited picture comes back later through DeliverEditedPicture.
    case EditorCommand::kIconLibrary:
      OpenWebPictureEditor(Handoff().bytes, PictureTarget::kPictureEditor);
      return;
    // The text-to-picture generator is not there yet.
    case EditorCommand::kTextPicture:
      ShowEditorPending(window_id());
      return;
    default:
      PropertyEditorWindow::RunCommand(command);
  }
}

// There is one window object per process, made on the first call; it is static, so it outlives the
// plug lambdas that capture it.
PicturePropertyEditor& PictureEditorWindow() {
  static PicturePropertyEditor window;
  return window;
}

}  // namespace lumo::editors
