/*
 * Connects the extended-attribute window to its four-member record through the
 * PropertyEditorWindow overrides: PrepareControls fills the mode list, ShowBytes spreads a read
 * record over the controls, CheckBytes reports whether the value read whole, and CollectBytes
 * packs the controls back into a record. ShowBytes and CheckBytes each read the same bytes on
 * their own, so a damaged value still fills the window while its failure is reported separately.
 */
#include "editors/values/extended_attribute_editor.h"

#include "editors/values/edit_box_text.h"
#include "editors/values/extended_attribute_record.h"
#include "editors/values/value_choice_list.h"
#include "engine/abi/control_properties.h"
#include "forms/extended_attribute_editor.h"

namespace lumo::editors {

using Ids = forms::ExtendedAttributeEditorIds;

ExtendedAttributeEditor::ExtendedAttributeEditor()
    : PropertyEditorWindow({.kind = EditorKind::kAttribute,
                            .layout = &forms::kAttributeEditorLayout,
                            .buttons = forms::kAttributeEditorButtons,
                            .command_bar = Ids::kCommandBar,
                            .library_tree = Ids::kLibraryTree,
                            .library_toolbar = Ids::kLibraryToolbar,
                            .save_with_extension = true,
                            .first_control = Ids::kModeList}) {}

// The mode list's items come from kExtensionModes, the same table that ShowBytes and CollectBytes
// map the mode through.
void ExtendedAttributeEditor::PrepareControls() { FillChoiceList({window_id(), Ids::kModeList}, kExtensionModes); }

void ExtendedAttributeEditor::ShowBytes(std::span<const uint8_t> bytes) {
  // A damaged value is shown with what could be read of it (CheckBytes reports the damage and the
  // editor keeps its bytes); a mode no item carries in a whole value is written back as the first
  // item's, 0.
  const ExtendedAttributes attributes = ReadExtendedAttributes(bytes).value;
  SetBytesProperty(Ids::kAddressBox, props::EditboxEx::kContent, attributes.address);
  SetBytesProperty(Ids::kBaseUrlBox, props::EditboxEx::kContent, attributes.base_url);
  SetBytesProperty(Ids::kParametersBox, props::EditboxEx::kContent, attributes.parameters);
  ShowChoice({window_id(), Ids::kModeList}, kExtensionModes, attributes.mode);
}

ReadFailure ExtendedAttributeEditor::CheckBytes(std::span<const uint8_t> bytes) const {
  return ReadExtendedAttributes(bytes).failure;
}

// Each box's content passes through StoredBoxText, so a box with empty text packs as an empty
// member rather than as a bare terminator.
std::vector<uint8_t> ExtendedAttributeEditor::CollectBytes() {
  return PackExtendedAttributes(
      {.mode = ChosenValue({window_id(), Ids::kModeList}),
       .address = StoredBoxText(GetBytesProperty(Ids::kAddressBox, props::EditboxEx::kContent)),
       .base_url = StoredBoxText(GetBytesProperty(Ids::kBaseUrlBox, props::EditboxEx::kContent)),
       .parameters = StoredBoxText(GetBytesProperty(Ids::kParametersBox, props::EditboxEx::kContent))});
}

}  // namespace lumo::editors
