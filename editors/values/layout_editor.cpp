/*
 * Binds the layout editor window to a layout record. PrepareControls fills the flex drop-downs and
 * the information box once; ShowLayoutRecord spreads a record over the parameter boxes, position
 * check boxes, design-hidden box and drop-downs; CollectLayoutRecord reads them back into a fresh
 * record. The four parameter boxes are also held by parameters_, a NumberBoxes that is told the
 * window and puts a box back to its stored number when typing ends.
 */
#include "editors/values/layout_editor.h"

#include <optional>
#include <variant>

#include "common/text/decimal_numbers.h"
#include "editors/values/edited_component_rect.h"
#include "editors/values/layout_choices.h"
#include "editors/values/layout_information_text.h"
#include "editors/values/position_box_controls.h"
#include "editors/values/value_choice_list.h"
#include "engine/abi/control_properties.h"
#include "forms/layout_editor.h"
#include "platform/framework/framework.h"

namespace lumo::editors {
namespace {

using Ids = forms::LayoutEditorIds;
using forms::kFlexLists;

// The order matters: left, top, width, height, matching record fields 1 to 4 in
// CollectLayoutRecord and the parameters array in ShowLayoutRecord.
constexpr std::array<int32_t, 4> kParameterBoxes{Ids::kLeftBox, Ids::kTopBox, Ids::kWidthBox, Ids::kHeightBox};

// The flex drop-downs have consecutive IDs in kFlexLists order, so list i is kFirstFlexList + i.
int32_t FlexListId(size_t index) { return Ids::kFirstFlexList + static_cast<int32_t>(index); }

}  // namespace

LayoutEditor::LayoutEditor()
    : PropertyEditorWindow({.kind = EditorKind::kLayout,
                            .layout = &forms::kLayoutEditorLayout,
                            .buttons = forms::kLayoutEditorButtons,
                            .command_bar = Ids::kCommandBar,
                            .library_tree = Ids::kLibraryTree,
                            .library_toolbar = Ids::kLibraryToolbar,
                            .save_with_extension = true,
                            .default_library_colours = true,
                            .first_control = Ids::kLeftBox}) {
  // The boxes are registered before any window exists; the window is given later through
  // SetWindow.
  for (int32_t box : kParameterBoxes) parameters_.Add(box);
}

void LayoutEditor::AddHandlers(framework::HandlerMap& handlers) {
  handlers.emplace("OnParameterBoxChanged", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
    parameters_.OnChanged(args.control_id);
    return std::nullopt;
  });
  // The typing ends with Enter or as the focus leaves: the box shows the number it stores.
  handlers.emplace("OnParameterBoxKey", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
    // A key-down message (256) whose key code, in the third argument, is Enter (13).
    constexpr int32_t kKeyDown = 256, kEnter = 13;
    if (args.args[0] == kKeyDown && args.args[2] == kEnter)
      parameters_.ShowStored(args.control_id, StoredParameter(args.control_id));
    return std::nullopt;
  });
  handlers.emplace("OnParameterBoxFocus", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
    // A first argument of 0 is taken as the focus leaving the box.
    if (args.args[0] == 0) parameters_.ShowStored(args.control_id, StoredParameter(args.control_id));
    return std::nullopt;
  });
}

int32_t LayoutEditor::StoredParameter(int32_t box) const {
  // The stored value is the leading decimal integer of the box's CP936 text, not the whole text; a
  // box whose property is not a string reads as empty text.
  return LeadingDecimalInt32(ControlText(box, props::EditboxEx::kContentCp936));
}

void LayoutEditor::PrepareControls() {
  parameters_.SetWindow(window_id());
  for (size_t i = 0; i < kFlexLists.size(); ++i) {
    // Each list is filled from its field's table; a field without a table gets an empty list.
    FillChoiceList({window_id(), FlexListId(i)}, LayoutFieldChoices(kFlexLists[i].field));
  }
  // The flex panel is enabled here so its drop-downs can be used.
  framework::SetProperty(window_id(), Ids::kFlexPanel, props::ScrollLayoutBoxEx::kDisabled, false);
  framework::SetProperty(window_id(), Ids::kFlexLabel, props::LabelEx::kText,
                         std::string("以下布局功能,参数可参考css的弹性布局器"));
  // Where the component and its parent are does not change with the value: the box is filled once,
  // before the window shows. Its text is taller than the box; a shown box given it again scrolls to
  // the text's end and back, and under Wine that scroll never returns while the window sits in the
  // designer's (another process's) window.
  framework::SetProperty(window_id(), Ids::kInformationBox, props::EditboxEx::kContentCp936,
                         LayoutInformationText(GetEditedComponentRect(), GetEditedParentRect()));
}

void LayoutEditor::ShowLayoutRecord(std::span<const uint8_t> bytes) {
  LayoutRecord record;
  UnpackLayoutRecord(bytes, record);
  // An absolute component shows where it is now, and that is its value.
  if (record.positionMode == 0) {
    // When no component is named this is kNoComponentRect, so the boxes show 0, 0, 600, 600.
    const LayoutRect component = GetEditedComponentRect();
    record.left = component.left;
    record.top = component.top;
    record.width = component.width;
    record.height = component.height;
  }
  const int32_t id = window_id();
  const std::array<int32_t, 4> parameters{record.left, record.top, record.width, record.height};
  for (size_t i = 0; i < kParameterBoxes.size(); ++i) {
    framework::SetProperty(id, kParameterBoxes[i], props::EditboxEx::kContentCp936, std::to_string(parameters[i]));
  }
  parameters_.SetWindow(id);  // what the boxes show now is what a refused typing goes back to
  ShowPositionMode(id, forms::kLayoutEditorPositionBoxes, record.positionMode);
  framework::SetProperty(id, Ids::kDesignHiddenBox, props::ChoiceboxEx::kTicked, record.designHidden != 0);
  // Fields are indexed by field number, the same numbering that LayoutFieldChoices and
  // CollectLayoutRecord use.
  const auto fields = record.Fields();
  for (size_t i = 0; i < kFlexLists.size(); ++i) {
    const int32_t field = kFlexLists[i].field;
    framework::SetProperty(id, FlexListId(i), props::ComboboxEx::kContentCp936,
                           LayoutFieldText(field, fields[static_cast<size_t>(field)]));
  }
}

std::vector<uint8_t> LayoutEditor::CollectLayoutRecord() {
  // Zero-initialised, so every field no control fills, the reserved ones included, packs as 0.
  std::array<int32_t, kLayoutRecordFieldCount> fields{};
  for (size_t i = 0; i < kParameterBoxes.size(); ++i) {
    fields[1 + i] = StoredParameter(kParameterBoxes[i]);
  }
  // Field 0 is the position word built from the ticked boxes; bits that no box carries are
  // dropped.
  fields[0] = ModeOfTicks(ReadPositionTicks(window_id(), forms::kLayoutEditorPositionBoxes));
  const framework::PropertyValue hidden =
      framework::GetProperty(window_id(), Ids::kDesignHiddenBox, props::ChoiceboxEx::kTicked);
  // Only a bool true counts as hidden; any other property type stores 0.
  fields[5] = std::holds_alternative<bool>(hidden) && std::get<bool>(hidden) ? 1 : 0;
  for (size_t i = 0; i < kFlexLists.size(); ++i) {
    const int32_t field = kFlexLists[i].field;
    fields[static_cast<size_t>(field)] =
        LayoutFieldValue(field, ControlText(FlexListId(i), props::ComboboxEx::kContentCp936));
  }
  LayoutRecord record;
  record.SetFields(fields);
  return PackLayoutRecord(record);
}

std::string LayoutEditor::ControlText(int32_t control, int32_t number) const {
  // Answers the property only when it is a string, and empty text otherwise.
  const framework::PropertyValue value = framework::GetProperty(window_id(), control, number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

}  // namespace lumo::editors
