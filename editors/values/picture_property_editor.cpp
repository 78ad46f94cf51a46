/*
 * Builds the picture editor window, whose value is kept as raw picture bytes. The constructor
 * gives the base window its layout and registers a receiver, so pictures coming back from the web
 * picture editor reach DeliverEditedPicture. DeliverEditedPicture shows them only while the window
 * is loaded. ShowBytes puts the bytes into the picture box. RunCommand handles clearing, the text
 * picture generator and the icon library itself, and passes every other command to the base
 * window.
 */
#include "editors/values/picture_property_editor.h"

#include "editors/web_picture/web_picture_editor.h"
#include "engine/abi/control_properties.h"
#include "editors/font_colour/text_picture_generator.h"
#include "forms/picture_property_editor.h"
#include "platform/framework/framework.h"

namespace lumo::editors {

PicturePropertyEditor::PicturePropertyEditor()
    : PropertyEditorWindow({.kind = EditorKind::kPicture,
                            .layout = &forms::kPictureEditorLayout,
                            .buttons = forms::kPictureEditorButtons,
                            .command_bar = forms::PicturePropertyEditorIds::kCommandBar,
                            .library_tree = forms::PicturePropertyEditorIds::kLibraryTree,
                            .library_toolbar = forms::PicturePropertyEditorIds::kLibraryToolbar,
                            .save_with_extension = false}) {
  // The web picture editor delivers the pictures it makes for this window here.
  SetPictureReceiver(PictureTarget::kPictureEditor,
                     [this](std::span<const uint8_t> picture) { DeliverEditedPicture(picture); });
}

void PicturePropertyEditor::DeliverEditedPicture(std::span<const uint8_t> picture) {
  // A picture that arrives when the window is not loaded is dropped instead of becoming the value.
  if (!Loaded()) return;
  ShowValue({picture.begin(), picture.end()});
}

void PicturePropertyEditor::ShowBytes(std::span<const uint8_t> bytes) {
  SetBytesProperty(forms::PicturePropertyEditorIds::kPictureBox, props::PictureBoxEx::kPicture, bytes);
}

void PicturePropertyEditor::RunCommand(EditorCommand command) {
  switch (command) {
    case EditorCommand::kClear:
      ShowValue({});
      return;
    case EditorCommand::kTextPicture: {
      std::vector<uint8_t> picture;
      // Only a result of 1 from the generator takes the filled vector as the new value; any other
      // result leaves the current value alone.
      if (OpenTextPictureGenerator(framework::WindowHandle(window_id()), picture) == 1) ShowValue(std::move(picture));
      return;
    }
    // Not modal: the edited picture comes back later through DeliverEditedPicture.
    case EditorCommand::kIconLibrary:
      // The kept value is passed as the starting picture, and the result is routed through the
      // receiver that the constructor registered for PictureTarget::kPictureEditor.
      OpenWebPictureEditor(Handoff().bytes, PictureTarget::kPictureEditor);
      return;
    default:
      // Every command not handled above goes to the base window's handling.
      PropertyEditorWindow::RunCommand(command);
  }
}

}  // namespace lumo::editors
