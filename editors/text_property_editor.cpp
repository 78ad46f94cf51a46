/*
 * A text editor window whose value is the content property of its text box; saving proposes the
 * edit type's extension. CurrentValue refreshes the handoff from the shown text and returns a copy
 * of it. TextEditorWindow gives one static instance for the whole process.
 */
#include "editors/text_property_editor.h"

#include "engine/abi/control_properties.h"
#include "forms/text_editor_window.h"

namespace lumo::editors {

TextPropertyEditor::TextPropertyEditor()
    : PropertyEditorWindow({.kind = EditorKind::kText,
                            .layout = &forms::kTextEditorLayout,
                            .buttons = forms::kTextEditorButtons,
                            .value_control = forms::TextEditorIds::kTextBox,
                            .value_property = props::EditboxEx::kContent,
                            .command_bar = forms::TextEditorIds::kCommandBar,
                            .library_tree = forms::TextEditorIds::kLibraryTree,
                            .save_with_extension = true}) {}

std::vector<uint8_t> TextPropertyEditor::CurrentValue() {
  // The handoff is updated so later steps see the shown text; the caller receives a copy, not a
  // reference into the handoff.
  Handoff().bytes = ShownValue();
  return Handoff().bytes;
}

TextPropertyEditor& TextEditorWindow() {
  static TextPropertyEditor window;
  return window;
}

}  // namespace lumo::editors
