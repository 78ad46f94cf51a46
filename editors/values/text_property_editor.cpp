/*
 * The text property editor shows its value in one edit box. ShowBytes writes the value bytes into
 * the box's content property, and CollectBytes reads them back unchanged. Everything else,
 * including the library tree, the command bar and saving, comes from the PropertyEditorWindow
 * settings passed in the constructor.
 */
#include "editors/values/text_property_editor.h"

#include "engine/abi/control_properties.h"
#include "forms/text_property_editor.h"

namespace lumo::editors {
namespace {
// The box is the only value box and also the first control.
constexpr int32_t kValueBoxes[] = {forms::TextPropertyEditorIds::kTextBox};
}  // namespace

TextPropertyEditor::TextPropertyEditor()
    : PropertyEditorWindow({.kind = EditorKind::kText,
                            .layout = &forms::kTextEditorLayout,
                            .buttons = forms::kTextEditorButtons,
                            .command_bar = forms::TextPropertyEditorIds::kCommandBar,
                            .library_tree = forms::TextPropertyEditorIds::kLibraryTree,
                            .library_toolbar = forms::TextPropertyEditorIds::kLibraryToolbar,
                            .save_with_extension = true,
                            .value_boxes = kValueBoxes,
                            .first_control = forms::TextPropertyEditorIds::kTextBox}) {}

void TextPropertyEditor::ShowBytes(std::span<const uint8_t> bytes) {
  // The bytes go in without any conversion, so CollectBytes returns whatever the engine holds for
  // the box.
  SetBytesProperty(forms::TextPropertyEditorIds::kTextBox, props::EditboxEx::kContent, bytes);
}

// The value is the box's content, as the engine hands it over.
std::vector<uint8_t> TextPropertyEditor::CollectBytes() {
  return GetBytesProperty(forms::TextPropertyEditorIds::kTextBox, props::EditboxEx::kContent);
}

}  // namespace lumo::editors
