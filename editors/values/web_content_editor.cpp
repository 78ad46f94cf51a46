#include "editors/values/web_content_editor.h"

#include "editors/values/edit_box_text.h"
#include "editors/values/value_choice_list.h"
#include "editors/values/web_content_record.h"
#include "engine/abi/control_properties.h"
#include "forms/web_content_editor.h"

namespace lumo::editors {

using Ids = forms::WebContentEditorIds;
constexpr int32_t kValueBoxes[] = {Ids::kAddressBox, Ids::kBaseUrlBox};

WebContentEditor::WebContentEditor()
    : PropertyEditorWindow({.kind = EditorKind::kWebContent,
                            .layout = &forms::kWebContentEditorLayout,
                            .buttons = forms::kWebContentEditorButtons,
                            .command_bar = Ids::kCommandBar,
                            .library_tree = Ids::kLibraryTree,
                            .library_toolbar = Ids::kLibraryToolbar,
                            .save_with_extension = true,
                            .value_boxes = kValueBoxes,
                            .first_control = Ids::kModeList}) {}

void WebContentEditor::PrepareControls() { FillChoiceList({window_id(), Ids::kModeList}, kWebContentModes); }

void WebContentEditor::ShowBytes(std::span<const uint8_t> bytes) {
  // A damaged value is shown with what could be read of it (CheckBytes reports the damage and the
  // editor keeps its bytes). A value read whole in the older text form, or with a mode no item
  // carries, is written in the current form on 确定: the editor always writes the current form.
  const WebContentRecord record = UnpackWebContentRecord(bytes).value;
  SetBytesProperty(Ids::kBaseUrlBox, props::EditboxEx::kContent, record.base_url);
  SetBytesProperty(Ids::kAddressBox, props::EditboxEx::kContent, record.address);
  ShowChoice({window_id(), Ids::kModeList}, kWebContentModes, record.mode);
}

ReadFailure WebContentEditor::CheckBytes(std::span<const uint8_t> bytes) const {
  return UnpackWebContentRecord(bytes).failure;
}

std::vector<uint8_t> WebContentEditor::CollectBytes() {
  WebContentRecord record;
  record.base_url = StoredBoxText(GetBytesProperty(Ids::kBaseUrlBox, props::EditboxEx::kContent));
  record.address = StoredBoxText(GetBytesProperty(Ids::kAddressBox, props::EditboxEx::kContent));
  record.mode = ChosenValue({window_id(), Ids::kModeList});
  return PackWebContentRecord(record);
}

}  // namespace lumo::editors
